/* global Pecas, el, escreverTexto, formatarNumero */
/* exported PlacarDaUrna, emPontos */

/** The stage speaks of points, never of coins. */
function emPontos(votos) {
  return `${formatarNumero(votos)} ${votos === 1 ? "ponto" : "pontos"}`;
}

/** One side's card: its share, its votes and its biggest supporters. */
class Cartao {
  static PULO = { transform: ["none", "scale(1.025)", "none"] };
  static PULO_MS = 260;

  #votos = 0;
  #mostrados = 0;
  #ranking = null;
  #pulouEm = -Infinity;

  constructor(lado, candidato) {
    this.porcento = el("p", "porcento");
    this.numeroDeVotos = el("b", "", "0");
    this.top = el("div", "top");
    this.elemento = Pecas.doLado(
      lado,
      "cartao",
      Pecas.arte(candidato),
      el("p", "na-frente", "NA FRENTE"),
      Pecas.selo(lado, candidato),
      el("p", "nome", candidato.nome),
      this.porcento,
      el("p", "votos", this.numeroDeVotos, el("small", "", "pontos")),
      this.top,
    );
  }

  mostrar({ votos, porcento, lidera, top }) {
    this.#votos = votos;
    escreverTexto(this.porcento, `${porcento}%`);
    this.elemento.classList.toggle("lidera", lidera);
    const ranking = JSON.stringify(top.map(({ id, votos }) => [id, Math.round(votos)]));
    if (ranking === this.#ranking) return;
    this.#ranking = ranking;
    const linhas = top.map((doador, i) =>
      el(
        "p",
        "",
        el("i", "", `${i + 1}º`),
        Pecas.pessoa(doador),
        el("b", "", formatarNumero(doador.votos)),
      ),
    );
    if (linhas.length === 0) linhas.push(el("p", "vazio", "Maiores apoiadores aqui"));
    this.top.replaceChildren(...linhas);
  }

  pular() {
    if (performance.now() - this.#pulouEm < Cartao.PULO_MS) return;
    this.#pulouEm = performance.now();
    this.elemento.animate(Cartao.PULO, Cartao.PULO_MS);
  }

  /** The big number rolls up to the count, and drops at once for a new round. */
  quadro(dt) {
    const falta = this.#votos - this.#mostrados;
    if (falta === 0) return;
    this.#mostrados = falta < 0.5 ? this.#votos : this.#mostrados + falta * Math.min(1, 7 * dt);
    escreverTexto(this.numeroDeVotos, formatarNumero(this.#mostrados));
  }
}

/** The scoreboard: both cards, the tug bar, the lead line and the series. */
class PlacarDaUrna {
  constructor(palco, candidatos) {
    const parte = (seletor) => palco.querySelector(seletor);
    this.candidatos = candidatos;
    this.cartoes = candidatos.map((candidato, lado) => new Cartao(lado, candidato));
    this.metades = candidatos.map(({ numero }, lado) => Pecas.doLado(lado, "metade", numero));
    this.vitorias = candidatos.map(() => el("b"));
    this.total = parte(".total");
    this.lider = parte(".lideranca b");
    this.vantagem = parte(".lideranca span");
    parte(".cartoes").append(...this.cartoes.map(({ elemento }) => elemento));
    parte(".barra").append(...this.metades);
    const [a, b] = candidatos.map((candidato, lado) => Pecas.selo(lado, candidato));
    parte(".serie").append(
      el("div", "", a, this.vitorias[0], el("i", "", "×"), this.vitorias[1], b),
    );
  }

  mostrar(urna) {
    const porcentagens = urna.porcentagens();
    const lider = urna.liderAgora();
    this.cartoes.forEach((cartao, lado) => {
      const porcento = porcentagens[lado];
      cartao.mostrar({
        votos: urna.votos[lado],
        porcento,
        lidera: lado === lider,
        top: urna.top(lado),
      });
      this.metades[lado].style.width = `${porcento}%`;
      escreverTexto(this.vitorias[lado], urna.serie[lado]);
    });
    escreverTexto(this.total, emPontos(urna.total()));
    const diferenca = formatarNumero(Math.abs(urna.votos[0] - urna.votos[1]));
    const semLider = urna.total() > 0 ? "EMPATE" : "VOTAÇÃO ABERTA";
    escreverTexto(this.lider, lider < 0 ? semLider : `${this.candidatos[lider].numero} NA FRENTE`);
    escreverTexto(this.vantagem, lider < 0 ? "" : `+${diferenca} de vantagem`);
  }

  quadro(dt) {
    for (const cartao of this.cartoes) cartao.quadro(dt);
  }
}
