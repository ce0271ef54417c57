/* global Corredor, Pecas, Pincel, el, escreverTexto, formatarRelogio */
/* exported Podio */

/** The podium. A side without a picture of its own is stood for by its runner. */
class Podio {
  static QUADRO = { largura: 400, altura: 540, chao: 524 };
  static LUGARES = [
    { classe: "primeiro", estado: { pose: "comemora" } },
    { classe: "segundo", estado: { pose: "espera", escala: 0.86 } },
  ];

  #atletas = [];

  constructor(elemento, candidatos) {
    this.elemento = elemento;
    this.candidatos = candidatos;
    this.segundos = el("b");
  }

  /** `escala` is the stage's, for the runners' canvases. */
  abrir({ vencedor, corrida, tempo, segundos }, escala) {
    const { nome } = this.candidatos[vencedor];
    const mvp = corrida.mvp(vencedor);
    const titulo = el(
      "header",
      "",
      el("p", "etapa", `Corrida ${corrida.numero}`),
      el("h2", "", `${nome} `, el("b", "", "venceu!")),
    );
    const ficha = el(
      "div",
      "ficha",
      el("p", "", "tempo ", el("b", "", formatarRelogio(Math.floor(tempo)))),
      el("p", "", "Série ", el("b", "", corrida.serie.join(" × "))),
      mvp && el("p", "mvp", el("small", "", `Maior torcedor de ${nome}`), Pecas.pessoa(mvp)),
      el("p", "proxima", "Próxima largada em ", this.segundos),
    );
    this.#atletas = [];
    const degraus = [vencedor, 1 - vencedor].map((lado, lugar) =>
      this.#degrau(lado, lugar, escala),
    );
    const partes = [el("div", "raios"), titulo, el("div", "degraus", ...degraus), ficha];
    this.proxima(segundos);
    this.elemento.replaceChildren(Pecas.doLado(vencedor, "festa", ...partes));
    this.elemento.hidden = false;
  }

  proxima(segundos) {
    escreverTexto(this.segundos, Math.ceil(segundos));
  }

  fechar() {
    this.#atletas = [];
    this.elemento.replaceChildren();
    this.elemento.hidden = true;
  }

  quadro(dt) {
    const { largura, altura, chao } = Podio.QUADRO;
    for (const { c, corredor, estado } of this.#atletas) {
      corredor.atualizar(dt, estado);
      c.clearRect(0, 0, largura, altura);
      corredor.desenhar(c, largura / 2, chao, estado);
    }
  }

  #degrau(lado, lugar, escala) {
    const candidato = this.candidatos[lado];
    const { classe, estado } = Podio.LUGARES[lugar];
    const figura = Pecas.arte(candidato) ?? this.#atleta(candidato, estado, escala);
    const bloco = el("div", "bloco", el("b", "", `${lugar + 1}º`), el("p", "", candidato.nome));
    return Pecas.doLado(lado, `degrau ${classe}`, figura, bloco);
  }

  #atleta(candidato, estado, escala) {
    const canvas = el("canvas");
    Pincel.dimensionar(canvas, Podio.QUADRO.largura, Podio.QUADRO.altura, escala);
    this.#atletas.push({ c: canvas.getContext("2d"), corredor: new Corredor(candidato), estado });
    return canvas;
  }
}
