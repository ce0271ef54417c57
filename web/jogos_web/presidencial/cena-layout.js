/* exported LayoutDaCena */

/** Where the stands, the track and the runners lie on the stage. Pairs are [back, front]. */
const LayoutDaCena = {
  vertical: {
    W: 1080,
    H: 1920,
    arquibancadaTopo: 318,
    arquibancadaBase: 900,
    pistaTopo: 984,
    divisa: 1212,
    pistaBase: 1470,
    pes: [1180, 1438],
    escalas: [0.97, 1.06],
    perspectiva: [0.86, 1.03],
    fileiras: 6,
    pxPorMetro: 22,
    margem: 60,
    afastamento: 130,
  },
  horizontal: {
    W: 1920,
    H: 1080,
    arquibancadaTopo: 150,
    arquibancadaBase: 468,
    pistaTopo: 528,
    divisa: 718,
    pistaBase: 936,
    pes: [702, 912],
    escalas: [0.72, 0.8],
    perspectiva: [0.9, 1.03],
    fileiras: 4,
    pxPorMetro: 36,
    margem: 60,
    afastamento: 160,
  },

  /** The layout of a format, for a stage of height `H`. */
  de(formato, H) {
    const base = this[formato];
    const sobra = H - base.H;
    if (!(sobra > 0)) return base;
    const aumento = 1 + (0.25 * sobra) / 600;
    // On a phone the platform's comments cover the bottom, and the front lane must stay above.
    const pistaBase = Math.round(H - 450 - 0.45 * sobra);
    const pistaTopo = Math.round(pistaBase - (600 + 0.55 * sobra));
    const arquibancadaBase = pistaTopo - 80;
    const pesDoFundo = pistaTopo + 300 * aumento;
    return {
      ...base,
      H,
      arquibancadaBase,
      pistaTopo,
      divisa: pesDoFundo + 30,
      pistaBase,
      pes: [pesDoFundo, pistaBase - 30],
      escalas: base.escalas.map((escala) => escala * aumento),
      fileiras: Math.round((arquibancadaBase - base.arquibancadaTopo) / 95),
    };
  },
};
