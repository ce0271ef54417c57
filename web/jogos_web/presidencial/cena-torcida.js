/* global Curva, Pincel, sorteador */
/* exported Torcida */

/** The crowd. Each row is drawn once; a seat is a slice of it that can be lifted by itself. */
class Torcida {
  static ASSENTO = 40;
  /** Even, so that the sides still alternate where a row repeats. */
  static ASSENTOS = 50;
  static ALTURA = 124;
  static SEMENTE = 2026;
  static CAMISAS = [
    ["#D8141F", "#FFFFFF", "#A30E17", "#F2F2F2"],
    ["#00873F", "#FFD400", "#0B6B35", "#1E4FB0"],
  ];
  static PELES = ["#F6CBA8", "#E9A27C", "#C98255", "#96582F", "#68391D"];
  static CABELOS = ["#1C1410", "#3A2418", "#6B3E1C", "#C9983F", "#B9B9BE"];
  static ANIMO = { maximo: 1.4, queda: 0.45, pulo: 17 };
  static OLA = { velocidade: 900, largura: 190, altura: 32, de: 9, ate: 15 };
  static PARALAXE = 0.22;

  animo = [0, 0];
  #t = 0;
  /** The x of the wave's crest; past the stage when there is no wave. */
  #ola = Infinity;
  #ateAProximaOla = Torcida.OLA.de;

  constructor(candidatos) {
    this.candidatos = candidatos;
  }

  /** Seats the crowd for a layout, always the same people. */
  formato(L) {
    const { ASSENTO, ASSENTOS, ALTURA } = Torcida;
    const sortear = sorteador(Torcida.SEMENTE);
    this.L = L;
    this.passo = (L.arquibancadaBase - L.arquibancadaTopo) / L.fileiras;
    this.fileiras = Array.from({ length: L.fileiras }, (_, fileira) =>
      Pincel.carimbo(ASSENTO * ASSENTOS, ALTURA, (c) => {
        c.lineCap = "round";
        for (let assento = 0; assento < ASSENTOS; assento++) {
          c.setTransform(1, 0, 0, 1, (assento + 0.5) * ASSENTO, 48 + sortear() * 14);
          this.#desenharTorcedor(c, (assento + fileira) % 2, sortear);
        }
        // Haze, thicker further up, keeps the crowd from competing with the runners.
        c.resetTransform();
        c.globalCompositeOperation = "source-atop";
        c.globalAlpha = Curva.misturar(0.52, 0.2, fileira / (L.fileiras - 1));
        Pincel.faixa(c, 0, 0, c.canvas.width, ALTURA, "#2B3A7A");
      }),
    );
  }

  empolgar(lado, forca) {
    this.animo[lado] = Math.min(Torcida.ANIMO.maximo, this.animo[lado] + forca);
  }

  fazerOla() {
    const { largura, de, ate } = Torcida.OLA;
    if (!this.#temOla()) this.#ola = -largura;
    this.#ateAProximaOla = Curva.entre(de, ate);
  }

  quadro(c, dt, odometro) {
    this.#t += dt;
    this.#ola += Torcida.OLA.velocidade * dt;
    this.#ateAProximaOla -= dt;
    if (this.#ateAProximaOla <= 0) this.fazerOla();
    for (let lado = 0; lado < 2; lado++) {
      this.animo[lado] = Math.max(0, this.animo[lado] - Torcida.ANIMO.queda * dt);
    }
    const { L, passo } = this;
    const agitada = this.animo[0] > 0 || this.animo[1] > 0 || this.#temOla();
    for (let fileira = 0; fileira < L.fileiras; fileira++) {
      const chao = Math.round(L.arquibancadaTopo + (fileira + 1) * passo);
      const rolagem = Math.round(odometro * Torcida.PARALAXE * (1 + 0.06 * fileira));
      const y = chao - Torcida.ALTURA + 12;
      if (agitada) this.#desenharAssentos(c, fileira, rolagem, y);
      else this.#desenharFileira(c, fileira, rolagem, y);
      Pincel.faixa(c, 0, chao - 8, L.W, 20, "#2C3866");
      Pincel.faixa(c, 0, chao - 8, L.W, 4, "#56649F");
    }
  }

  #temOla() {
    return this.#ola < this.L.W + Torcida.OLA.largura;
  }

  #desenharFileira(c, fileira, rolagem, y) {
    const tira = this.fileiras[fileira];
    for (let x = -(rolagem % tira.width); x < this.L.W; x += tira.width) c.drawImage(tira, x, y);
  }

  #desenharAssentos(c, fileira, rolagem, y) {
    const { ASSENTO, ASSENTOS, ALTURA, ANIMO, OLA } = Torcida;
    const tira = this.fileiras[fileira];
    let assento = Math.floor(rolagem / ASSENTO);
    for (let x = -(rolagem % ASSENTO); x < this.L.W; x += ASSENTO, assento++) {
      const animo = this.animo[(assento + fileira) % 2];
      const pulo = ANIMO.pulo * animo * Math.abs(Math.sin(7 * this.#t + assento * 1.7 + fileira));
      const naOla = Curva.fracao(1 - Math.abs(x - this.#ola) / OLA.largura);
      const alto = Math.round(Math.max(pulo, OLA.altura * Math.sin((naOla * Math.PI) / 2)));
      const origem = (assento % ASSENTOS) * ASSENTO;
      c.drawImage(tira, origem, 0, ASSENTO, ALTURA, x, y - alto, ASSENTO, ALTURA);
    }
  }

  /** One fan, no wider than a seat, with the origin at the middle of the head. */
  #desenharTorcedor(c, lado, sortear) {
    const qualquer = (lista) => lista[Math.floor(sortear() * lista.length)];
    const { numero, cor } = this.candidatos[lado];
    const camisa = qualquer(Torcida.CAMISAS[lado]);
    const pele = qualquer(Torcida.PELES);
    const bracosNoAlto = sortear() < 0.5;
    for (const x of [-15, 15]) {
      Pincel.linha(c, x * 0.85, 19, x * 1.08, bracosNoAlto ? -17 : 42, pele, 6.5);
    }
    Pincel.caixa(c, -12, 44, 24, 40, 4, "#1C2140");
    Pincel.caixa(c, -15, 12, 30, 38, [11, 11, 3, 3], camisa, "#14121C55", 1.5);
    Pincel.disco(c, 0, -2, 13, qualquer(Torcida.CABELOS));
    Pincel.elipse(c, 0, 2, 11.5, 11, pele);
    for (const x of [-4.5, 4.5]) Pincel.disco(c, x, 0, 1.6, Pincel.TINTA);
    Pincel.elipse(c, 0, 7, 3.5, bracosNoAlto ? 3.2 : 1.3, "#5A1018");
    if (sortear() < 0.35) {
      const clara = /^#F/.test(camisa);
      Pincel.texto(c, numero, 0, 31, Pincel.fonteDeCartaz(24), clara ? cor : Pincel.BRANCO);
    }
    if (sortear() < 0.18) {
      Pincel.caixa(c, -12, -17, 24, 12, [12, 12, 0, 0], cor);
      Pincel.linha(c, -11, -5, 15, -5, cor, 3.5);
    }
    if (bracosNoAlto && sortear() < 0.16) {
      Pincel.linha(c, -17, -14, -17, -46, "#E8E8EE", 2.5);
      Pincel.caixa(c, -16, -46, 34, 25, 3, cor, Pincel.BRANCO, 1.5);
      Pincel.texto(c, numero, 1, -32, Pincel.fonteDeCartaz(22), Pincel.BRANCO);
    }
  }
}
