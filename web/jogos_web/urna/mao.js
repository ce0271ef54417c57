/* global Pincel */
/* exported Mao */

/** A cartoon glove that points up, with the origin at its fingertip. */
const Mao = {
  ESCALA: 0.55,
  INCLINACAO: 0.1,
  LUVA: new Path2D(`M-28 26a28 28 0 0 1 56 0v92c8-22 42-18 42 10c10-16 38-10 36 16c14-10 34 0 32 22
    v70c0 44-18 72-38 92H-14c-30-24-52-62-72-108c-14-36 24-50 42-20l16 26z`),
  SOMBRA: new Path2D("M138 190v46c0 44-18 72-38 92H40c50-24 88-70 98-138z"),
  DOBRAS: new Path2D("M28 118v52M70 128v48M106 144v40M18 232l4 54M52 228v58M86 232l-4 54"),
  MANGA: new Path2D("M-20 350H106l26 700H-46z"),

  /** `aperto` (0 to 1) pushes the hand into the key. The sleeve wears the side's colours. */
  desenhar(c, x, y, aperto, { cor, corEscura }) {
    const { TINTA, BRANCO } = Pincel;
    const escala = this.ESCALA * (1 - 0.07 * aperto);
    c.save();
    c.translate(x, y + 3 * aperto);
    c.rotate(this.INCLINACAO);
    c.scale(escala, escala);
    c.lineJoin = c.lineCap = "round";
    Pincel.forma(c, this.MANGA, cor, TINTA, 9);
    Pincel.linha(c, 82, 380, 102, 1040, `${corEscura}88`, 36);
    Pincel.forma(c, this.LUVA, BRANCO);
    Pincel.forma(c, this.SOMBRA, "#D5DAE6");
    Pincel.risco(c, this.LUVA, TINTA, 9);
    Pincel.risco(c, this.DOBRAS, TINTA, 6);
    Pincel.caixa(c, -34, 318, 154, 48, 24, BRANCO, TINTA, 9);
    c.restore();
  },
};
