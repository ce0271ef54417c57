/* global entre */
/* exported Efeitos */

/** Everything that flies about the towers and counts for nothing: particles, rings and rubble. */
class Efeitos {
  static GRAVIDADE = 2200;
  static MAXIMO_DE_PARTICULAS = 1100;
  static MAXIMO_DE_SOLTAS = 300;
  static VIDA_DO_ANEL = 0.55;
  static COR_DA_POEIRA = "#EDE6DA";

  particulas = [];
  aneis = [];
  /** Chips and ruins: `{ peca, x, y, w, h, vx, vy, giro, vida, atraso }`. */
  soltas = [];
  flash = 0;

  explodir(x, y, cores, n, forca) {
    for (let i = 0; i < n; i++) {
      const direcao = entre(0, 2 * Math.PI);
      const rapidez = forca * 60 * entre(0.35, 1);
      const vx = Math.cos(direcao) * rapidez;
      const vy = Math.sin(direcao) * rapidez - forca * 20;
      const forma = Math.random() < 0.6 ? "papel" : "ponto";
      this.#particula(forma, Efeitos.#corDe(cores, i / n), x, y, vx, vy, 1100, entre(0.8, 1.6));
    }
  }

  /** Puffs that leave both ends of something `largura` wide. */
  poeira(x, y, largura, n) {
    for (let i = 0; i < n; i++) {
      const sentido = i % 2 ? 1 : -1;
      const origem = x + sentido * largura * entre(0.3, 0.5);
      const [vx, vy] = [sentido * entre(40, 220), entre(-50, 0)];
      this.#particula("poeira", Efeitos.COR_DA_POEIRA, origem, y, vx, vy, -30, entre(0.45, 0.95));
    }
  }

  chuva(cores, n, { W, H }) {
    for (let i = 0; i < n; i++) {
      const [x, y] = [entre(0, W), -entre(20, H * 0.25)];
      const [vx, vy] = [entre(-90, 90), H * entre(0.1, 0.3)];
      this.#particula("papel", Efeitos.#corDe(cores, i / n), x, y, vx, vy, 110, 3.6);
    }
  }

  anel(x, y, raio) {
    this.aneis.push({ x, y, raio, t: 0 });
  }

  soltar(parte) {
    this.soltas.push({ angulo: 0, quiques: 0, atraso: 0, vida: 4, ...parte });
  }

  avancar(dt, L) {
    for (const particula of this.particulas) {
      particula.vy += particula.gravidade * dt;
      particula.x += particula.vx * dt;
      particula.y += particula.vy * dt;
      particula.angulo += particula.giro * dt;
      particula.vida -= dt;
    }
    for (const anel of this.aneis) anel.t += dt;
    for (const parte of this.soltas) Efeitos.#moverSolta(parte, dt, L.chao + 40);
    const noPalco = ({ vida, y }) => vida > 0 && y < L.H + 200;
    this.particulas = this.particulas.filter(noPalco).slice(-Efeitos.MAXIMO_DE_PARTICULAS);
    this.soltas = this.soltas.filter(noPalco).slice(-Efeitos.MAXIMO_DE_SOLTAS);
    this.aneis = this.aneis.filter(({ t }) => t < Efeitos.VIDA_DO_ANEL);
    this.flash *= 0.004 ** dt;
  }

  desenharParticulas(c) {
    let [cor, alfa] = [];
    for (const particula of this.particulas) {
      const { forma, x, y, tamanho, vida } = particula;
      if (y < -tamanho) continue;
      // With a thousand particles, each change of the context's state that is spared counts.
      const opacidade = forma === "poeira" ? 0.45 * vida : Math.min(1, vida / 0.4);
      if (particula.cor !== cor) c.fillStyle = cor = particula.cor;
      if (opacidade !== alfa) c.globalAlpha = alfa = opacidade;
      if (forma === "papel") {
        // Paper flips over as it falls: its two sides shrink out of step.
        const w = 2 * tamanho * Math.cos(particula.angulo * 0.37);
        const h = 2.6 * tamanho * Math.sin(particula.angulo);
        c.fillRect(x - w / 2, y - h / 2, w, h);
      } else {
        c.beginPath();
        c.arc(x, y, tamanho * (forma === "poeira" ? 3.4 - 2.4 * vida : 0.65), 0, 2 * Math.PI);
        c.fill();
      }
    }
    c.globalAlpha = 1;
  }

  desenharAneis(c) {
    c.strokeStyle = "#fff";
    for (const { x, y, raio, t } of this.aneis) {
      const resta = 1 - t / Efeitos.VIDA_DO_ANEL;
      const r = raio * (1.2 - resta * resta);
      c.globalAlpha = resta;
      c.lineWidth = 2 + 12 * resta;
      c.beginPath();
      c.ellipse(x, y, r, r * 0.32, 0, 0, 2 * Math.PI);
      c.stroke();
    }
    c.globalAlpha = 1;
  }

  #particula(forma, cor, x, y, vx, vy, gravidade, vida) {
    const [tamanho, angulo, giro] = [entre(5, 10), entre(0, 17), entre(-12, 12)];
    this.particulas.push({ forma, cor, x, y, vx, vy, gravidade, vida, tamanho, angulo, giro });
  }

  /** Colours come in runs, which are cheaper to draw than a shuffle and look the same. */
  static #corDe(cores, fracao) {
    return cores[Math.floor(fracao * cores.length)];
  }

  static #moverSolta(parte, dt, piso) {
    parte.atraso -= dt;
    if (parte.atraso > 0) return;
    parte.vida -= dt;
    parte.vy += Efeitos.GRAVIDADE * dt;
    parte.x += parte.vx * dt;
    parte.y += parte.vy * dt;
    parte.angulo += parte.giro * dt;
    if (parte.y < piso || parte.vy < 0 || parte.quiques === 2) return;
    parte.quiques++;
    parte.y = piso;
    parte.vy *= -0.32;
    parte.vx *= 0.6;
    parte.giro *= 0.5;
  }
}
