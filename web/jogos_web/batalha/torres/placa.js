/* global OURO, Pincel, corComAlfa, el, textoMetros */
/* exported Placa */

/** What a side shows on its tower: the plaque on the top, and the invitation while it is empty. */
class Placa {
  static LARGURA = 150;
  static ALTURA = 192;
  static FOTO = 124;
  static FAIXA = 50;
  static HASTE = 30;
  static QUADRO = { width: 600, height: 800 };
  static ALTURA_DO_FANTASMA = 176;

  #foto = null;
  #presente = null;

  constructor(pincel, lado, seguro) {
    Object.assign(this, { pincel, lado, c: pincel.c });
    this.convite = seguro ? `Comente ${lado.comandos[0] ?? ""}` : `Mande ${lado.presente.nome}`;
    Placa.#carregar(
      lado.foto,
      (imagem) => (this.#foto = Placa.#recortar(Placa.#emoldurar(imagem))),
    );
    Placa.#carregar(lado.presente.imagem, (imagem) => (this.#presente = imagem));
  }

  /** The plaque, with the foot of its pole on the origin. */
  desenhar(metros, { dobro, t }) {
    const { pincel, lado } = this;
    const { LARGURA, ALTURA, FOTO, FAIXA, HASTE } = Placa;
    const [x, y] = [-LARGURA / 2, -HASTE - ALTURA];
    pincel.retangulo(-5, -HASTE, 10, HASTE, "#dfe4ee");
    pincel.caixa(-18, -6, 36, 6, 3, "#fff");
    pincel.caixa(x - 3, y + 7, LARGURA + 6, ALTURA + 2, 22, "rgba(4, 10, 30, 0.35)");
    pincel.caixa(x, y, LARGURA, ALTURA, 20, "#fff");
    pincel.caixa(x + 9, y + 9, LARGURA - 18, FOTO, [13, 13, 0, 0], lado.cor);
    this.#retrato(y + 9);
    pincel.caixa(x + 9, y + 9 + FOTO, LARGURA - 18, FAIXA, [0, 0, 13, 13], lado.corEscura);
    const letra = { fonte: Pincel.fonteDeNumero(42), largura: LARGURA - 28 };
    pincel.texto(textoMetros(metros), 0, y + 11 + FOTO + FAIXA / 2, letra);
    if (!dobro) return;
    const raio = 36 + 4 * Math.sin(8 * t);
    pincel.caixa(-x - raio - 4, y - raio + 4, 2 * raio, 2 * raio, raio, OURO);
    pincel.texto("2×", -x - 4, y + 6, { fonte: Pincel.fonteDeNumero(48), cor: "#4A2C00" });
  }

  /** The dashed outline above the plaque of an empty tower, whose foot is on the origin. */
  desenharFantasma(larg, t) {
    const { pincel, lado, c } = this;
    const w = 0.86 * larg;
    const y = -Placa.HASTE - Placa.ALTURA - 22 - Placa.ALTURA_DO_FANTASMA;
    c.globalAlpha = 0.85 + 0.15 * Math.sin(3 * t);
    pincel.caixa(-w / 2, y, w, Placa.ALTURA_DO_FANTASMA, 20, corComAlfa(lado.corEscura, 0.72));
    c.setLineDash([14, 12]);
    Object.assign(c, { strokeStyle: "#fff", lineWidth: 4 });
    c.stroke();
    c.setLineDash([]);
    if (this.#presente) c.drawImage(this.#presente, -35, y + 14, 70, 70);
    else pincel.texto(lado.presente.icone, 0, y + 54, { fonte: Pincel.fonteDeTexto(58) });
    pincel.texto(this.convite, 0, y + 112, { fonte: Pincel.fonteDeTexto(32), largura: w - 22 });
    pincel.texto("pra começar", 0, y + 146, { fonte: Pincel.fonteDeTexto(25) });
    c.globalAlpha = 1;
  }

  /** A side that has no picture wears its command instead. */
  #retrato(y) {
    const largura = Placa.LARGURA - 18;
    if (this.#foto) {
      this.c.drawImage(this.#foto, -largura / 2, y, largura, Placa.FOTO);
    } else if (!this.lado.foto) {
      const letra = { fonte: Pincel.fonteDeNumero(92), largura: largura - 36 };
      this.pincel.caixa(-52, y + 10, 104, 104, 52, "rgba(255, 255, 255, 0.2)");
      this.pincel.texto(this.lado.comandos[0] ?? "", 0, y + 66, letra);
    }
  }

  static #carregar(src, aoCarregar) {
    if (!src) return;
    const imagem = Object.assign(new Image(), { referrerPolicy: "no-referrer", src });
    imagem.onload = () => aoCarregar(imagem);
  }

  /** A vector picture may have no size of its own, so every picture is first painted to 3:4. */
  static #emoldurar(imagem) {
    const { width, height } = Placa.QUADRO;
    const quadro = Object.assign(el("canvas"), Placa.QUADRO);
    const proporcao = imagem.naturalWidth / imagem.naturalHeight || width / height;
    const w = Math.max(width, height * proporcao);
    quadro.getContext("2d").drawImage(imagem, (width - w) / 2, 0, w, w / proporcao);
    return quadro;
  }

  /** The face of a framed picture, cut once to the shape of the plaque's field. */
  static #recortar(quadro) {
    const NITIDEZ = 2;
    const [width, height] = [(Placa.LARGURA - 18) * NITIDEZ, Placa.FOTO * NITIDEZ];
    const c = Object.assign(el("canvas"), { width, height }).getContext("2d");
    c.roundRect(0, 0, width, height, [13 * NITIDEZ, 13 * NITIDEZ, 0, 0]);
    c.clip();
    c.imageSmoothingQuality = "high";
    c.drawImage(quadro, 30, 20, 540, 540, 0, 0, width, width);
    return c.canvas;
  }
}
