/* global Curva, Disputa, FilaDeFaixas, Pecas, Vozes, el, emPontos, formatarNumero, limitar */
/* exported Apoios */

/** What a viewer sees of their own support: the list of last votes, bubbles and banners. */
class Apoios {
  static MAXIMO_NA_LISTA = 12;
  static BOLHA = { ms: 1600, maximo: 7, grandeDesde: 10, meiaLargura: 240 };
  static FAIXA_MS = { massa: 2600, virada: 2400 };
  static CHANCE_DO_LADO_FALAR = 0.5;

  /** The width of the stage, which bubbles stay inside. */
  largura = 0;

  /** `coberto()` tells whether the results or the winner hide the stage. */
  constructor(palco, candidatos, coberto) {
    this.candidatos = candidatos;
    this.coberto = coberto;
    this.lista = palco.querySelector(".ultimos");
    this.bolhas = palco.querySelector(".bolhas");
    this.faixas = palco.querySelector(".faixas");
    this.fila = new FilaDeFaixas({ vezMs: 2300, atrasoMaximoMs: 5000 });
  }

  voto({ lado, quem, votos, massa }) {
    const soma = el("b", "", `+${emPontos(votos)} para`);
    const selo = Pecas.selo(lado, this.candidatos[lado]);
    this.#listar(Pecas.doLado(lado, massa ? "massa" : "", Pecas.pessoa(quem), soma, selo));
    if (massa) this.#anunciar(() => this.#superApoio(lado, quem, votos));
  }

  pendente({ quem }) {
    const [a, b] = this.candidatos.map(({ numero }) => numero);
    this.#listar(el("div", "recado", Pecas.nick(quem), `, comente ${a} ou ${b}`));
  }

  comentouPresente({ lado, quem }) {
    const escolha = ` escolheu o ${this.candidatos[lado].numero}`;
    this.#listar(Pecas.doLado(lado, "recado", Pecas.nick(quem), escolha));
  }

  virada({ lado }) {
    this.#anunciar(() => {
      const candidato = this.candidatos[lado];
      const frase = `${candidato.nome.toUpperCase()} PASSOU NA FRENTE`.trim();
      const texto = el("div", "", el("h2", "", "VIROU!"), el("p", "", frase));
      const faixa = Pecas.doLado(lado, "faixa virada", Pecas.selo(lado, candidato), texto);
      Pecas.exibir(this.faixas, faixa, Apoios.FAIXA_MS.virada);
      Disputa.falarPeloLado("virada", lado);
    });
  }

  /** A vote flies from the point `de` to the point `para`, both on the stage. */
  bolha({ lado, quem, votos }, de, para) {
    const { ms, maximo, grandeDesde, meiaLargura } = Apoios.BOLHA;
    const classe = votos >= grandeDesde ? "bolha grande" : "bolha";
    const bolha = Pecas.doLado(
      lado,
      classe,
      Pecas.pessoa(quem),
      el("b", "", `+${emPontos(votos)}`),
    );
    const perto = ({ x, y }, desvio) => {
      const centro = limitar(
        x + Curva.entre(-desvio, desvio),
        meiaLargura,
        this.largura - meiaLargura,
      );
      return `${centro}px, ${y}px`;
    };
    bolha.style.setProperty("--de", `translate(${perto(de, 60)})`);
    bolha.style.setProperty("--para", `translate(${perto(para, 40)})`);
    Pecas.exibir(this.bolhas, bolha, ms, maximo);
  }

  #listar(linha) {
    this.lista.prepend(linha);
    this.lista.children[Apoios.MAXIMO_NA_LISTA]?.remove();
  }

  #anunciar(mostrar) {
    this.fila.pedir(() => this.coberto() || mostrar());
  }

  #superApoio(lado, quem, votos) {
    const candidato = this.candidatos[lado];
    const soma = el(
      "p",
      "soma",
      `+${formatarNumero(votos)} pontos para `,
      Pecas.selo(lado, candidato),
    );
    const texto = el("div", "", el("h2", "", "SUPER APOIO!"), Pecas.pessoa(quem), soma);
    const faixa = Pecas.doLado(lado, "faixa super-apoio", Pecas.arte(candidato), texto);
    Pecas.exibir(this.faixas, faixa, Apoios.FAIXA_MS.massa);
    Vozes.efeito("confete");
    Vozes.falar("massa", "narrador");
    if (Math.random() < Apoios.CHANCE_DO_LADO_FALAR) Vozes.falar("entrada", lado);
  }
}
