/* global Pincel, TECLADO */
/* exported CorpoDaMaquina */

/** The body and keys of a voting machine, in its own units. */
const CorpoDaMaquina = {
  LARGURA: 1000,
  ALTURA: 760,
  /** How far a key stands out from the keypad, and how far a press sinks it. */
  RELEVO: 9,
  CURSO: 6,
  DIGITO: { face: "#34373F", borda: "#08090C", texto: "#FFFFFF" },
  COMANDOS: {
    BRANCO: { face: "#F4F4F0", borda: "#D9D9D2", texto: "#1B1B1B" },
    CORRIGE: { face: "#F28C28", borda: "#C76A12", texto: "#1B1B1B" },
    CONFIRMA: { face: "#2BA84A", borda: "#1B7C33", texto: "#0E2A15" },
  },

  /** Everything about a side's machine that never moves. */
  carimbar({ cor, numero }) {
    const { LARGURA, ALTURA } = this;
    return Pincel.carimbo(LARGURA, ALTURA, (c) => {
      const plastico = Pincel.degrade(c, 0, ALTURA, ["#FBF8EE", "#E7E2D2", "#D2CCB9"]);
      for (const x of [70, 790]) Pincel.caixa(c, x, 720, 140, 40, 12, "#1A1C24");
      Pincel.caixa(c, 0, 20, LARGURA, 726, 40, "#9C9684");
      Pincel.caixa(c, 2, 2, LARGURA - 4, 718, 40, plastico, "#FFFFFF", 4);
      Pincel.caixa(c, 26, 88, 596, 590, 24, Pincel.degrade(c, 88, 678, ["#0B0C10", "#2B2E37"]));
      Pincel.caixa(c, 636, 88, 348, 590, 24, Pincel.degrade(c, 88, 678, ["#131419", "#23252D"]));
      Pincel.disco(c, 62, 47, 27, cor);
      Pincel.texto(c, numero, 62, 49, Pincel.fonteDeCartaz(38), Pincel.BRANCO, "center", 44);
      Pincel.texto(
        c,
        "DISPUTA FICCIONAL",
        106,
        48,
        Pincel.fonteDeTexto(44, 800),
        "#3A3A40",
        "left",
      );
      for (let x = 760; x < 910; x += 18) Pincel.caixa(c, x, 28, 8, 40, 4, "#A8A28F");
      Pincel.disco(c, 944, 48, 11, "#35E06A", "#1B7C33", 3);
      Pincel.caixa(c, 40, 692, 920, 12, 6, cor);
      for (const rotulo of TECLADO.keys()) this.tecla(c, rotulo, this.coresDe(rotulo), 0);
    });
  },

  coresDe(rotulo) {
    return this.COMANDOS[rotulo] ?? this.DIGITO;
  },

  /** The key under the finger: sunk by `aperto` (0 to 1) and lit, a digit in the side's colour. */
  teclaAcesa(c, rotulo, aperto, { cor, corEscura }) {
    const { x, y, w, h } = TECLADO.get(rotulo);
    const cores = this.COMANDOS[rotulo] ?? { ...this.DIGITO, face: cor, borda: corEscura };
    Pincel.luz(c, x + w / 2, y + h / 2, w * 1.4, cores.face, 0.3);
    this.tecla(c, rotulo, cores, aperto * this.CURSO);
  },

  tecla(c, rotulo, { face, borda, texto }, afundada) {
    const { x, y, w, h } = TECLADO.get(rotulo);
    const topo = y + afundada;
    const altura = h - this.RELEVO;
    const fonte = Pincel.fonteDeTexto(rotulo in this.COMANDOS ? 23 : 56);
    Pincel.caixa(c, x, topo, w, h - afundada, 14, borda);
    Pincel.caixa(c, x, topo, w, altura, 14, face);
    Pincel.caixa(c, x + 5, topo + 4, w - 10, altura * 0.42, 10, "#FFFFFF22");
    Pincel.texto(c, rotulo, x + w / 2, topo + altura / 2 + 2, fonte, texto, "center", w - 10);
  },
};
