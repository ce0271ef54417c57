/* global THREE, CONTATO, GRAVIDADE, Pecas, alturaNoSalto, conforme, entre, fracao, janela, suave,
   vetor */
/* exported BolaDaCena */

const BOLA = 0.15;
const VOLTA_DA_BOLA = 0.4;

/** Where the ball really meets a standing figure that faces +z. */
const PONTO = {
  peE: [-0.13, 0.31, 0.36],
  peD: [0.13, 0.31, 0.36],
  coxaE: [-0.13, 0.97, 0.27],
  coxaD: [0.13, 0.97, 0.27],
  cabeca: [0, 2.17, 0.05],
};

/** The way of each trick around the player, between the contact it leaves and the right foot. */
// prettier-ignore
const CAMINHOS = {
  lambreta: [[0.13, 0.2, -0.25], [0.1, 0.9, -0.45], [0, 2.4, -0.3], [0, 2.9, 0.4], [0.1, 1.6, 0.8]],
  chapeu: [[0.1, 1.2, 0.6], [0, 2.8, 0.2], [-0.1, 2.6, -0.5], [0, 1.2, 0.2]],
  bicicleta: [[0.1, 1.5, 0.4], [0.05, 3, 0.1], [0.1, 2.3, 0], [0.2, 3.2, 0.9], [0.15, 1.4, 0.7]],
  calcanhar: [[0.15, 0.15, -0.3], [0.2, 1, -0.5], [0.15, 2.2, -0.1], [0.15, 1.5, 0.5]],
  ombro: [[0.2, 1.3, 0.4], [0.32, 1.75, 0.1], [0.35, 2.3, 0.1], [0.2, 1.6, 0.4]],
};

/** The ball of one side. It flies as the rules decided; only its fall is simulated here. */
class BolaDaCena {
  constructor(cena, lado) {
    this.cena = cena;
    this.lado = lado;
    this.malha = Pecas.bola(BOLA);
    this.sombra = Pecas.sombra(0.36);
    this.pos = this.malha.position.copy(this.repouso());
    this.anterior = this.pos.clone();
    this.vel = vetor();
    this.giro = 0;
    this.truque = { salto: null, curva: null };
    this.esquecerQueda();
    cena.tela.cena.add(this.malha, this.sombra);
  }

  esquecerQueda() {
    this.queda = null;
    this.volta = null;
  }

  repouso() {
    return vetor(this.lado.x + 0.13, BOLA, 0.42);
  }

  cair() {
    const empurrao = vetor(entre(-0.8, 0.8), 0, entre(0.4, 1.2));
    const vel = this.vel.clone().multiplyScalar(0.6).add(empurrao);
    if (vel.y > 0) vel.y *= 0.3;
    this.queda = { vel, quiques: 0 };
  }

  voltar() {
    this.queda = null;
    this.volta = { de: this.pos.clone(), desde: this.cena.t };
  }

  /** `voo` is the flight under way, or null while the ball rests. */
  posar(dt, voo) {
    if (this.queda) this.quicar(dt);
    else if (voo) this.voar(voo);
    else this.pos.lerp(this.repouso(), 1 - Math.exp(-7 * dt));

    // A paused frame has no speed to measure.
    if (dt > 0) this.vel.subVectors(this.pos, this.anterior).divideScalar(dt);
    this.anterior.copy(this.pos);
    // Only a ball in flight turns; a falling or resting one keeps the turn it had.
    if (voo && !this.queda) this.giro += dt * (6 + 2 * this.vel.length());
    this.malha.rotation.set(this.giro, 0.4 * this.giro, 0);
    this.sombra.position.set(this.pos.x, 0.015, this.pos.z);
    this.sombra.material.opacity = 0.55 / (1 + this.pos.y * 0.6);
  }

  quicar(dt) {
    const { vel } = this.queda;
    vel.y -= GRAVIDADE * dt;
    this.pos.addScaledVector(vel, dt);
    if (this.pos.y >= BOLA) return;
    this.pos.y = BOLA;
    const impacto = Math.abs(vel.y);
    if (impacto > 0.6 && this.queda.quiques++ === 0) this.levantarPoeira();
    vel.set(vel.x * 0.8, impacto / 2 < 0.4 ? 0 : impacto / 2, vel.z * 0.8);
  }

  levantarPoeira() {
    this.cena.efeitos.particulas.fumaca.estourar(conforme(10, 5), {
      pos: this.pos,
      cor: "#d8d2a8",
      rapidez: [0.5, 1.4],
      vida: [0.5, 0.9],
      tam: 0.25,
      tamFim: 0.8,
      alfa: 0.5,
      arrasto: 3,
    });
  }

  voar({ salto, f, vento }) {
    if (salto.truque) this.curvaDoTruque(salto).getPoint(f, this.pos);
    else this.seguirParabola(salto, f);
    if (vento > 0) this.balancar(vento);
    if (!this.volta) return;
    const progresso = fracao(this.cena.t - this.volta.desde, 0, VOLTA_DA_BOLA);
    this.pos.lerp(this.volta.de, 1 - suave(progresso));
    this.pos.y += 0.5 * janela(progresso);
    if (progresso === 1) this.volta = null;
  }

  curvaDoTruque(salto) {
    if (this.truque.salto !== salto) {
      const caminho = [PONTO[salto.de], ...CAMINHOS[salto.truque], PONTO.peD];
      const pontos = caminho.map((ponto) => this.lado.noJogador(salto.j0, ponto));
      this.truque = { salto, curva: new THREE.CatmullRomCurve3(pontos, false, "catmullrom", 0.5) };
    }
    return this.truque.curva;
  }

  /** The rules' parabola, with its two ends moved onto the real body points. */
  seguirParabola(salto, f) {
    const de = this.lado.noJogador(salto.j0, PONTO[salto.de]);
    const para = this.lado.noJogador(salto.j1, PONTO[salto.para]);
    const ajuste = THREE.MathUtils.lerp(de.y - CONTATO[salto.de], para.y - CONTATO[salto.para], f);
    this.pos.lerpVectors(de, para, salto.j0 === salto.j1 ? suave(f) : f);
    this.pos.y = alturaNoSalto(salto, f) + ajuste;
    // Between the head and the legs it bows forward, or it would pass through the face.
    if ((salto.de === "cabeca") !== (salto.para === "cabeca")) this.pos.z += 0.3 * janela(f);
  }

  /** `resta` is the wind's time left: it dies down instead of stopping. */
  balancar(resta) {
    const { t } = this.cena;
    const forca = fracao(resta, 0, 0.6) * fracao(this.pos.y - 0.3);
    this.pos.x += (0.38 * Math.sin(5.3 * t + this.lado.indice) - 0.15 * this.lado.fora) * forca;
    this.pos.z += 0.22 * Math.cos(3.7 * t) * forca;
  }
}
