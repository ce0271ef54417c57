/* global Pincel */
/* exported Cabeca */

/** A runner's head, with the origin at the chin: cut out of the side's art, or a cartoon. */
const Cabeca = {
  /** 1.6 trunks and 20 units. */
  ALTURA: 199.2,
  ALTURA_DO_RECORTE: 360,
  CONTORNO_DO_RECORTE: 9,
  CARIMBOS_DO_CONTORNO: 16,
  CABELO: "#3A2418",

  /** The cartoon's features, around the centre of a disc of radius 96. */
  TOPETE: new Path2D(`M-88 22C-118-30-84-92-34-98l-8-16 40 12 8-16 30 22 26-8 2 22C80-72 90-58 90-44
    C40-60-20-50-50-24L-56 14z`),
  FITA: new Path2D("M-98-6C-50-46 30-58 90-38L78-64C20-82-56-70-94-34z"),
  PONTAS: new Path2D(
    "M0 0c-18-22-40-8-62-24l2 26C-38 12-20 0 0 0c-16 2-28 22-52 20l12 20C-18 34-14 12 0 0z",
  ),
  SOBRANCELHAS: new Path2D("M0-28l30 5M58-22l22-7"),
  NARIZ: new Path2D("M50 14c18 2 18 20 0 20"),
  BOCA: new Path2D("M2 46c22 8 44 8 62 2-4 36-52 40-62-2z"),
  DENTES: new Path2D("M7 50c18 6 36 6 54 1l-4 10c-14 4-32 3-45-2z"),
  OLHOS_TONTOS: new Path2D("M4-10l26 26M30-10L4 16M56-10l22 26M78-10L56 16"),
  OLHOS_FELIZES: new Path2D("M2 10q15-26 30 0M54 10q13-26 26 0"),

  /**
   * Clips a head from a picture. `recorte` is `{ contorno: [[x, y], …], queixo: [x, y], pele }` in
   * the picture's pixels. The canvas returned knows its own `queixo`.
   */
  recortar(arte, { contorno, queixo }) {
    const [xs, ys] = [0, 1].map((eixo) => contorno.map((ponto) => ponto[eixo]));
    const [esquerda, topo] = [Math.min(...xs), Math.min(...ys)];
    const escala = this.ALTURA_DO_RECORTE / (Math.max(...ys) - topo);
    const borda = this.CONTORNO_DO_RECORTE;
    const largura = (Math.max(...xs) - esquerda) * escala + 2 * borda;
    const rosto = Pincel.carimbo(largura, this.ALTURA_DO_RECORTE + 2 * borda, (c) => {
      c.setTransform(escala, 0, 0, escala, borda - esquerda * escala, borda - topo * escala);
      for (const [x, y] of contorno) c.lineTo(x, y);
      c.clip();
      c.drawImage(arte, 0, 0);
    });
    const x = borda + (queixo[0] - esquerda) * escala;
    const y = borda + (queixo[1] - topo) * escala;
    return Object.assign(this.contornar(rosto), { queixo: { x, y } });
  },

  contornar(rosto) {
    const { CARIMBOS_DO_CONTORNO: carimbos, CONTORNO_DO_RECORTE: borda } = this;
    return Pincel.carimbo(rosto.width, rosto.height, (c) => {
      for (let i = 0; i < carimbos; i++) {
        const angulo = (2 * Math.PI * i) / carimbos;
        c.drawImage(rosto, Math.cos(angulo) * borda, Math.sin(angulo) * borda);
      }
      c.globalCompositeOperation = "source-in";
      Pincel.faixa(c, 0, 0, rosto.width, rosto.height, Pincel.TINTA);
      c.globalCompositeOperation = "source-over";
      c.drawImage(rosto, 0, 0);
    });
  },

  desenharRecorte(c, recorte) {
    const escala = this.ALTURA / recorte.height;
    c.scale(escala, escala);
    c.drawImage(recorte, -recorte.queixo.x, -recorte.queixo.y);
  },

  /** `olhos` replaces the open eyes; `vento` (-1 to 1) flutters the headband's ends. */
  desenharCartum(c, { pele, peleEscura, fita }, olhos, vento) {
    const { TINTA, BRANCO } = Pincel;
    const raio = this.ALTURA / 2 - 3;
    c.translate(0, -raio);
    c.save();
    c.translate(-92, -20);
    c.rotate(0.25 * vento);
    Pincel.forma(c, this.PONTAS, fita, TINTA, 6);
    c.restore();
    Pincel.disco(c, 0, 0, raio, pele, TINTA, 6);
    Pincel.forma(c, this.TOPETE, this.CABELO, TINTA, 6);
    Pincel.forma(c, this.FITA, fita, TINTA, 6);
    Pincel.elipse(c, -54, 26, 15, 19, pele, TINTA, 5);
    Pincel.elipse(c, -53, 27, 6, 9, peleEscura);
    Pincel.elipse(c, -12, 36, 16, 11, "#F2665555");
    Pincel.forma(c, this.BOCA, "#6B1420", TINTA, 5);
    Pincel.forma(c, this.DENTES, BRANCO);
    if (olhos) Pincel.risco(c, olhos, TINTA, 7);
    else this.olhosAbertos(c);
    Pincel.forma(c, this.NARIZ, pele, TINTA, 5);
  },

  olhosAbertos(c) {
    for (let x = 18; x < 80; x += 49) {
      Pincel.elipse(c, x, 2, 15, 19, Pincel.BRANCO, Pincel.TINTA, 4);
      Pincel.elipse(c, x + 5, 3, 8, 11, Pincel.TINTA);
      Pincel.disco(c, x + 8, -2, 3, Pincel.BRANCO);
    }
    Pincel.risco(c, this.SOBRANCELHAS, this.CABELO, 8);
  },
};
