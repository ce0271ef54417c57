/* global Pincel */
/* exported Estadio */

/** What stands behind the track: the sky, the floodlights, the stand and the LED boards. */
class Estadio {
  /** The sky reaches this far above the stage, for when the camera rises. */
  static FOLGA = 80;
  static ANUNCIOS = [
    "QUEM VAI GANHAR?",
    "DISPUTA AO VIVO",
    "CORRIDA DA LIVE",
    "A TORCIDA DECIDE",
    "CHEGUE AO FINAL",
  ];
  static CORES_DOS_ANUNCIOS = ["#FFD400", "#FFFFFF", "#5BE1FF", "#FF9A3D", "#B9FF66"];
  static TELHADO = 54;
  static VAO = 720;

  constructor(L) {
    this.L = L;
    this.ceu = this.#carimbarCeu();
    this.nuvens = this.#carimbarNuvens();
    this.arquibancada = this.#carimbarArquibancada();
    this.paineis = this.#carimbarPaineis();
  }

  desenharFundo(c, t, odometro) {
    c.drawImage(this.ceu, 0, -Estadio.FOLGA);
    this.#repetir(c, this.nuvens, 8 * t + 0.04 * odometro, 0);
    this.#repetir(c, this.arquibancada, 0.18 * odometro, 0);
  }

  desenharPaineis(c, t, odometro) {
    this.#repetir(c, this.paineis, 40 * t + 0.6 * odometro, this.L.arquibancadaBase);
  }

  #repetir(c, carimbo, rolagem, y) {
    const { width } = carimbo;
    for (let x = -(Math.round(rolagem) % width); x < this.L.W; x += width)
      c.drawImage(carimbo, x, y);
  }

  #carimbarCeu() {
    const { W, arquibancadaTopo } = this.L;
    const altura = arquibancadaTopo + Estadio.FOLGA;
    return Pincel.carimbo(W, altura, (c) => {
      Pincel.faixa(
        c,
        0,
        0,
        W,
        altura,
        Pincel.degrade(c, 0, altura, ["#1668D8", "#4FB0F5", "#C4EBFF"]),
      );
      const [x, y] = [W * 0.93, Estadio.FOLGA + 44];
      Pincel.luz(c, x, y, 190, "#FFF2B0", 0.15);
      Pincel.disco(c, x, y, 46, "#FFFBE2");
    });
  }

  #carimbarNuvens() {
    const altura = this.L.arquibancadaTopo;
    return Pincel.carimbo(1500, altura, (c) => {
      [0.2, 0.52, 0.32, 0.6].forEach((nivel, i) => {
        const tamanho = i % 2 === 0 ? 1 : 0.7;
        c.setTransform(tamanho, 0, 0, tamanho, 170 + i * 370, 20 + nivel * (altura - 60));
        Pincel.caixa(c, -110, 0, 220, 40, 20, "#EAF6FF");
        Pincel.disco(c, -48, 2, 34, Pincel.BRANCO);
        Pincel.disco(c, 6, -10, 44, Pincel.BRANCO);
        Pincel.disco(c, 58, 8, 27, Pincel.BRANCO);
      });
    });
  }

  /** One bay of the stand, which repeats along it. */
  #carimbarArquibancada() {
    const { VAO, TELHADO } = Estadio;
    const { arquibancadaTopo: topo, arquibancadaBase: base } = this.L;
    return Pincel.carimbo(VAO, base, (c) => {
      Estadio.#desenharRefletor(c, VAO / 2, Math.max(14, topo - 230), topo);
      Pincel.faixa(
        c,
        0,
        topo,
        VAO,
        base - topo,
        Pincel.degrade(c, topo, base, ["#141B3C", "#3C4A84"]),
      );
      // Dim figures further back, so that no gap shows between the fans.
      for (let y = topo + 20, desvio = 0; y < base; y += 44, desvio = 15 - desvio) {
        for (let x = desvio; x <= VAO; x += 30) {
          Pincel.disco(c, x, y, 9, "#8493CF30");
          Pincel.caixa(c, x - 12, y + 10, 24, 22, 8, "#8493CF24");
        }
      }
      const lona = Pincel.degrade(c, topo - TELHADO, topo, ["#FFFFFF", "#C5D0E6"]);
      for (let x = 0; x < VAO; x += 120) {
        Pincel.caixa(c, x, topo - TELHADO, 120, TELHADO, [46, 46, 0, 0], lona, "#8E9CC0", 2);
      }
      Pincel.faixa(c, 0, topo - 12, VAO, 14, "#232C58");
    });
  }

  static #desenharRefletor(c, x, topo, base) {
    for (const lado of [-1, 1])
      Pincel.linha(c, x + 6 * lado, topo, x + 15 * lado, base, "#56638F", 5);
    for (let y = topo + 60; y < base; y += 24)
      Pincel.linha(c, x - 10, y, x + 10, y + 20, "#56638F", 3);
    Pincel.caixa(c, x - 66, topo, 132, 62, 10, "#2C3866", "#8E9CC0", 3);
    for (let i = 0; i < 8; i++) {
      Pincel.luz(c, x - 45 + (i % 4) * 30, topo + 17 + Math.floor(i / 4) * 28, 17, "#FFFBE2", 0.55);
    }
  }

  #carimbarPaineis() {
    const { ANUNCIOS, CORES_DOS_ANUNCIOS } = Estadio;
    const altura = this.L.pistaTopo - this.L.arquibancadaBase;
    const largura = altura * 7;
    const total = largura * ANUNCIOS.length;
    return Pincel.carimbo(total, altura, (c) => {
      Pincel.faixa(c, 0, 0, total, altura, "#AEB9D6");
      ANUNCIOS.forEach((texto, i) => {
        const fonte = Pincel.fonteDeCartaz(altura * 0.62);
        Pincel.caixa(c, i * largura + 4, 6, largura - 8, altura - 12, 5, "#0A0E26");
        Pincel.texto(c, texto, (i + 0.5) * largura, altura * 0.54, fonte, CORES_DOS_ANUNCIOS[i]);
      });
      for (let y = 8; y < altura - 8; y += 4) Pincel.faixa(c, 0, y, total, 1, "#0A0E2655");
    });
  }
}
