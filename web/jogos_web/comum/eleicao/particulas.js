/* global Curva, Pincel */
/* exported Particulas */

/** A fixed pool of dust, smoke, sparks and confetti. When it is full, the oldest gives way. */
class Particulas {
  /** Seconds of life, gravity, air drag, growth per second and peak opacity of each kind. */
  static TIPOS = {
    poeira: { vida: 0.55, gravidade: -60, arrasto: 2.5, cresce: 30, opacidade: 0.5 },
    fumaca: { vida: 0.8, gravidade: -90, arrasto: 1.5, cresce: 55, opacidade: 0.6 },
    faisca: { vida: 0.55, gravidade: 700, arrasto: 1, cresce: -10, opacidade: 1 },
    confete: { vida: 2, gravidade: 800, arrasto: 1.8, cresce: 0, opacidade: 1, papel: true },
    chuva: { vida: 9, gravidade: 130, arrasto: 0.45, cresce: 0, opacidade: 1, papel: true },
  };
  static SEGUNDOS_SUMINDO = 0.5;
  /** A burst starts this many seconds into its flight, or its first frames would be one blot. */
  static AVANCO_DO_ESTOURO = 0.18;

  #todas;
  #proxima = 0;

  constructor(capacidade) {
    this.#todas = Array.from({ length: capacidade }, () => {
      return { tipo: null, resta: 0, x: 0, y: 0, vx: 0, vy: 0, tamanho: 0, giro: 0, cor: "" };
    });
  }

  get ativas() {
    return this.#todas.some(({ resta }) => resta > 0);
  }

  limpar() {
    for (const particula of this.#todas) particula.resta = 0;
  }

  emitir(tipo, x, y, vx, vy, tamanho, cor) {
    const particula = this.#todas[this.#proxima];
    this.#proxima = (this.#proxima + 1) % this.#todas.length;
    particula.tipo = Particulas.TIPOS[tipo];
    particula.resta = particula.tipo.vida * Curva.entre(0.7, 1);
    particula.giro = Curva.entre(-6, 6);
    particula.x = x;
    particula.y = y;
    particula.vx = vx;
    particula.vy = vy;
    particula.tamanho = tamanho;
    particula.cor = cor;
  }

  /** Throws `quantas` particles all around a point, and mostly upwards. */
  estourar(tipo, quantas, x, y, forca, cores) {
    const t = Particulas.AVANCO_DO_ESTOURO;
    for (let i = 0; i < quantas; i++) {
      const angulo = Curva.entre(0, 2 * Math.PI);
      const velocidade = forca * Curva.entre(0.3, 1);
      const vx = Math.cos(angulo) * velocidade;
      const vy = Math.sin(angulo) * velocidade - forca * 0.4;
      this.emitir(
        tipo,
        x + vx * t,
        y + vy * t,
        vx,
        vy,
        Curva.entre(7, 12),
        cores[i % cores.length],
      );
    }
  }

  /** Lets confetti fall from above a stage of this width. */
  chover(quantas, largura, cores) {
    for (let i = 0; i < quantas; i++) {
      const [x, y] = [Curva.entre(0, largura), Curva.entre(-900, -20)];
      const [vx, vy] = [Curva.entre(-90, 90), Curva.entre(150, 520)];
      this.emitir("chuva", x, y, vx, vy, Curva.entre(9, 16), cores[i % cores.length]);
    }
  }

  /** Moves every particle by `dt` seconds and draws it. */
  quadro(c, dt) {
    for (const particula of this.#todas) {
      if (particula.resta <= 0) continue;
      Particulas.#mover(particula, dt);
      const { tipo, resta, x, y, tamanho, cor } = particula;
      c.globalAlpha = tipo.opacidade * Curva.fracao(resta / Particulas.SEGUNDOS_SUMINDO);
      if (tipo.papel) Particulas.#desenharPapel(c, particula);
      else Pincel.disco(c, x, y, Math.max(0, tamanho), cor);
    }
    c.globalAlpha = 1;
  }

  static #mover(particula, dt) {
    const { gravidade, arrasto, cresce } = particula.tipo;
    particula.resta -= dt;
    particula.vx -= particula.vx * arrasto * dt;
    particula.vy += (gravidade - particula.vy * arrasto) * dt;
    particula.x += particula.vx * dt;
    particula.y += particula.vy * dt;
    particula.tamanho += cresce * dt;
  }

  /** A slip of paper that spins and flips as it falls. */
  static #desenharPapel(c, { x, y, tamanho, giro, resta, cor }) {
    const angulo = giro * resta;
    const dx = Math.cos(angulo) * tamanho;
    const dy = Math.sin(angulo) * tamanho;
    const largura = tamanho * (0.2 + Math.abs(Math.cos(angulo * 1.7)));
    c.lineCap = "butt";
    Pincel.linha(c, x - dx, y - dy, x + dx, y + dy, cor, largura);
  }
}
