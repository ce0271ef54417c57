/* global Curva */
/* exported Pose */

/**
 * The angles of a runner's body, in radians. Limbs hang straight down at 0 and swing forwards with
 * positive angles; index 0 is the near limb and 1 the far one. A pose is rewritten, never remade.
 */
class Pose {
  /** The start: crouched, with both hands on the ground. */
  static LARGADA = Object.assign(new Pose(), {
    inclinacao: 1.3,
    quadril: [1.3, 0.35],
    joelho: [1.75, 1.5],
    ombro: [0.05, 0.22],
    cotovelo: [0.05, 0.05],
  });

  inclinacao = 0;
  aceno = 0;
  /** How far the body is off the ground, in the runner's units. */
  salto = 0;
  quadril = [0, 0];
  joelho = [0, 0];
  ombro = [0, 0];
  cotovelo = [0, 0];

  /** `fase` is the stride's angle; a faster runner leans and reaches further. */
  correr(fase, vel) {
    const forca = Math.min(1, 0.6 + 0.08 * Math.sqrt(vel));
    this.inclinacao = 0.16 + 0.12 * forca;
    this.aceno = 0.06 * Math.sin(2 * fase);
    this.salto = 5 * Math.max(0, Math.sin(2 * fase));
    for (let i = 0; i < 2; i++) {
      const f = fase + i * Math.PI;
      const recolhida = 1.85 * forca * Math.max(0, Math.cos(f + 0.3)) ** 1.5;
      this.quadril[i] = 0.12 + (0.5 + 0.16 * forca) * Math.sin(f);
      this.joelho[i] = 0.22 + 0.16 * Math.max(0, -Math.cos(f)) + recolhida;
      this.ombro[i] = -(0.7 + 0.2 * forca) * Math.sin(f);
      this.cotovelo[i] = 1.3 + 0.25 * Math.cos(f);
    }
  }

  /** Standing at ease and breathing. */
  esperar(t) {
    this.inclinacao = 0.04;
    this.aceno = 0.1 + 0.03 * Math.sin(2 * t);
    this.salto = 0;
    for (let i = 0; i < 2; i++) {
      const sentido = i === 0 ? -1 : 1;
      this.quadril[i] = 0.2 * sentido;
      this.joelho[i] = 0.08;
      this.ombro[i] = 0.45 * sentido;
      this.cotovelo[i] = 0.25;
    }
  }

  /** Hopping and waving both arms. */
  comemorar(t) {
    const pulo = Math.abs(Math.sin(5 * t));
    this.inclinacao = 0;
    this.aceno = 0.1 * Math.sin(5 * t);
    this.salto = 34 * pulo;
    for (let i = 0; i < 2; i++) {
      const sentido = i === 0 ? -1 : 1;
      this.quadril[i] = 0.3 * sentido + 0.3 * (1 - pulo);
      this.joelho[i] = 0.6 * (1 - pulo);
      this.ombro[i] = sentido * (1.7 + 0.2 * Math.sin(10 * t));
      this.cotovelo[i] = sentido * (0.45 + 0.25 * Math.sin(10 * t));
    }
  }

  /** Kicking at the air after a fall. */
  espernear(t) {
    for (let i = 0; i < 2; i++) {
      const f = 13 * t + i * Math.PI;
      this.quadril[i] = 0.75 + 0.45 * Math.sin(f);
      this.joelho[i] = 0.8 + 0.5 * Math.cos(f);
      this.ombro[i] = 1.1 + 0.6 * Math.cos(f);
    }
  }

  misturar(outra, parte) {
    this.inclinacao = Curva.misturar(this.inclinacao, outra.inclinacao, parte);
    this.aceno = Curva.misturar(this.aceno, outra.aceno, parte);
    this.salto = Curva.misturar(this.salto, outra.salto, parte);
    for (let i = 0; i < 2; i++) {
      this.quadril[i] = Curva.misturar(this.quadril[i], outra.quadril[i], parte);
      this.joelho[i] = Curva.misturar(this.joelho[i], outra.joelho[i], parte);
      this.ombro[i] = Curva.misturar(this.ombro[i], outra.ombro[i], parte);
      this.cotovelo[i] = Curva.misturar(this.cotovelo[i], outra.cotovelo[i], parte);
    }
  }
}
