/* global Curva, Particulas, Pincel */
/* exported Efeitos */

/** What support looks like on the track: particles, banana peels, speed lines, shake and flash. */
class Efeitos {
  static PARTICULAS = 500;
  static CASCA = { voo: 0.55, deslize: 0.8, arco: 300, adiante: 70, maximo: 4 };
  static FORMA_DA_CASCA = new Path2D(`M-6-50h12l2 14C20-20 34-8 58-6 44 10 18 2 8-12 14 0 8 12 0 16
    -8 12-14 0-8-12-18 2-44 10-58-6-34-8-20-20-8-36z`);
  static POEIRA = ["#F3D9C4"];
  static FAISCAS = ["#FFD400", "#FFFFFF", "#FFF3A6"];
  static LINHAS_DE_VELOCIDADE = 16;

  particulas = new Particulas(Efeitos.PARTICULAS);
  /** Seconds left of each side's ghost trail. */
  rastro = [0, 0];
  zoom = 1;
  tremor = 0;
  clarao = 0;

  #cascas = [];
  #zoomPor = 0;
  #linhas = 0;
  #t = 0;

  /** `cena` tells where the runners are, and has the camera and the crowd. */
  constructor(cena) {
    this.cena = cena;
  }

  disparar({ efeito, lado, alvo, metros }) {
    const { cena } = this;
    if (efeito === "passinho") {
      this.#faiscar(lado, 2);
    } else if (efeito === "impulso") {
      this.rastro[lado] = 0.6;
      cena.empolgar(lado, 0.35 + Math.min(0.5, metros / 60));
      this.#faiscar(lado, 5);
    } else if (efeito === "nitro") {
      cena.empolgar(lado, 0.8);
      this.#zoomPor = 1.4;
      this.#tremer(9);
    } else if (efeito === "banana") {
      cena.empolgar(lado, 1.1);
      if (this.#cascas.push({ lado, alvo, t: 0 }) > Efeitos.CASCA.maximo) this.#cascas.shift();
    } else {
      cena.empolgar(lado, 1.4);
      this.#tremer(22);
      this.confete(lado, 60);
    }
  }

  confete(lado, quantos) {
    const { x, pe, escala } = this.cena.telaDo(lado);
    const cores = [this.cena.candidatos[lado].cor, Pincel.OURO, Pincel.BRANCO];
    this.particulas.estourar("confete", quantos, x, pe - 240 * escala, 950, cores);
  }

  /** The rules trip the rival at once; the scene waits for the peel to arrive. */
  cascaACaminho(alvo) {
    for (const casca of this.#cascas) {
      if (casca.alvo === alvo && casca.t < Efeitos.CASCA.voo) return true;
    }
    return false;
  }

  pisada({ x, pe }, comNitro) {
    for (let i = comNitro ? 6 : 3; i > 0; i--) {
      const vx = Curva.entre(-380, -120);
      this.particulas.emitir("poeira", x, pe - 6, vx, Curva.entre(-90, 0), 8, Efeitos.POEIRA[0]);
    }
  }

  fumaca({ x, pe, escala }, alturaVoo) {
    const y = pe - (alturaVoo + 30) * escala;
    const vx = Curva.entre(-800, -400);
    this.particulas.emitir("fumaca", x - 170 * escala, y, vx, Curva.entre(-40, 140), 14, "#EEF1F7");
  }

  /** `dt` is real time and `passo` the scene's, which slow motion shortens. */
  atualizar(dt, passo, acelerando) {
    this.#t += passo;
    this.#zoomPor -= dt;
    this.zoom = Curva.aproximar(this.zoom, this.#zoomPor > 0 ? 1.07 : 1, 6, dt);
    this.#linhas = Curva.aproximar(this.#linhas, acelerando ? 1 : 0, 8, dt);
    this.tremor = Curva.aproximar(this.tremor, 0, 5, dt);
    this.clarao = Math.max(0, this.clarao - 3 * dt);
    for (let lado = 0; lado < 2; lado++) this.rastro[lado] -= passo;
    const { voo, deslize } = Efeitos.CASCA;
    for (const casca of this.#cascas) {
      if (casca.t < voo && casca.t + passo >= voo) this.#pousar(casca.alvo);
      casca.t += passo;
    }
    if (this.#cascas[0]?.t > voo + deslize) this.#cascas.shift();
  }

  desenhar(c, passo) {
    for (const casca of this.#cascas) this.#desenharCasca(c, casca);
    this.particulas.quadro(c, passo);
    if (this.#linhas > 0.02) this.#desenharLinhas(c);
  }

  #tremer(px) {
    this.tremor = Math.max(this.tremor, px);
  }

  #faiscar(lado, quantas) {
    const { x, pe } = this.cena.telaDo(lado);
    this.particulas.estourar("faisca", quantas, x - 30, pe - 50, 420, Efeitos.FAISCAS);
  }

  #pousar(alvo) {
    const { x, pe } = this.cena.telaDo(alvo);
    this.cena.camera.cameraLenta(0.3, 0.4);
    this.#tremer(14);
    this.particulas.estourar("poeira", 16, x, pe - 10, 320, Efeitos.POEIRA);
  }

  #desenharCasca(c, { lado, alvo, t }) {
    const { voo, deslize, arco, adiante } = Efeitos.CASCA;
    const origem = this.cena.telaDo(lado);
    const destino = this.cena.telaDo(alvo);
    const noAr = Math.min(1, t / voo);
    const noChao = Curva.fracao((t - voo) / deslize);
    const x = Curva.misturar(origem.x, destino.x + adiante, noAr) - 420 * Curva.frear(noChao);
    const y = Curva.misturar(origem.pe - 220 * origem.escala, destino.pe - 8, noAr);
    c.save();
    c.globalAlpha = 1 - noChao ** 2;
    c.translate(x, y - arco * Math.sin(noAr * Math.PI));
    c.rotate(noAr * 4 * Math.PI);
    c.scale(1.3 * destino.escala, 1.3 * destino.escala);
    c.lineJoin = "round";
    Pincel.forma(c, Efeitos.FORMA_DA_CASCA, "#FFDD33", Pincel.TINTA, 5);
    Pincel.caixa(c, -6, -56, 12, 12, 3, "#6B3E1C");
    c.restore();
  }

  #desenharLinhas(c) {
    const { W, arquibancadaBase, pistaBase } = this.cena.L;
    const quantas = Efeitos.LINHAS_DE_VELOCIDADE;
    c.globalAlpha = 0.5 * this.#linhas;
    for (let i = 0; i < quantas; i++) {
      const comprimento = 180 + ((i * 97) % 260);
      const corrido = this.#t * (2600 + ((i * 331) % 1400)) + i * 613;
      const x = W - Curva.resto(corrido, W + comprimento);
      const y = Curva.misturar(arquibancadaBase * 0.6, pistaBase, i / quantas);
      Pincel.elipse(c, x + comprimento / 2, y, comprimento / 2, 3, Pincel.BRANCO);
    }
    c.globalAlpha = 1;
  }
}
