/* global THREE, fracao, janela, suave */
/* exported Poses */

/**
 * The poses of a player. Each takes the joints of a figure at rest (its `userData`) and bends them;
 * those that leave the ground or spin also take the figure.
 */
const Poses = (() => {
  function dobrarPerna(perna, frente, joelho) {
    perna.rotation.x = -frente;
    perna.joelho.rotation.x = joelho;
  }

  function abrirBracos({ bracoE, bracoD }, esquerdo, direito = esquerdo) {
    bracoE.rotation.z = -esquerdo;
    bracoD.rotation.z = direito;
  }

  function esperando(juntas) {
    dobrarPerna(juntas.pernaD, 0.3, 0.35);
    abrirBracos(juntas, 0.3);
  }

  function correndo(juntas, t, forca) {
    const passada = Math.sin(12 * t) * forca;
    juntas.pernaE.rotation.x += passada;
    juntas.pernaD.rotation.x -= passada;
  }

  /** `f` runs from 0 to 1 as the hands go to the head. */
  function lamentando(juntas, f) {
    juntas.entristecer();
    // Straight arms reach the head only by swinging up in front and closing in a little; raised
    // out to the sides they would never touch it, and would look like the winners' cheer.
    abrirBracos(juntas, THREE.MathUtils.lerp(0.18, -0.1, f));
    juntas.bracoE.rotation.x = juntas.bracoD.rotation.x = -2.5 * f;
    juntas.cabeca.rotation.x = 0.35 * f;
    juntas.tronco.rotation.x = -0.12 * f;
  }

  function vencendo(figura, f, t, jogador) {
    figura.position.y += Math.abs(Math.sin(6 * t + jogador)) * 0.35 * f;
    abrirBracos(figura.userData, THREE.MathUtils.lerp(0.18, 2.7 + 0.2 * Math.sin(12 * t), f));
  }

  function perdendo(juntas, f) {
    juntas.entristecer();
    juntas.cabeca.rotation.x = 0.45 * f;
    juntas.tronco.rotation.x = 0.15 * f;
    abrirBracos(juntas, 0.18 - 0.1 * f);
  }

  /** The player number `jogador` meets the ball, or lets it go, at progress `f` of a flight. */
  function tocando(juntas, jogador, { salto, f, folego, altura }, t) {
    const pronto = (parte) =>
      Math.max(
        salto.para === parte && salto.j1 === jogador ? suave(f, 0.5, 1) : 0,
        salto.de === parte && salto.j0 === jogador ? 1 - suave(f, 0, 0.3) : 0,
      );
    const [peE, peD, coxaE, coxaD, cabeca] = ["peE", "peD", "coxaE", "coxaD", "cabeca"].map(pronto);
    const levantar = (perna, pe, coxa) =>
      dobrarPerna(
        perna,
        0.95 * pe + 1.5 * coxa + 0.18 * cabeca,
        0.85 * pe + 1.45 * coxa + 0.3 * cabeca,
      );
    levantar(juntas.pernaE, peE, coxaE);
    levantar(juntas.pernaD, peD, coxaD);
    juntas.corpo.position.y -= 0.06 * cabeca;

    const olhar = 0.25 * fracao(altura, 1.5, 4.5) + 0.35 * cabeca;
    juntas.cabeca.rotation.x = -olhar;
    juntas.tronco.rotation.x = 0.12 * (peE + peD) - 0.2 * olhar;

    const aflicao = fracao(1 - 1.6 * folego);
    abrirBracos(
      juntas,
      0.35 + 0.45 * (peD + coxaD) + aflicao * (0.6 + 0.5 * Math.sin(9 * t)),
      0.35 + 0.45 * (peE + coxaE) + aflicao * (0.6 + 0.5 * Math.cos(8 * t)),
    );
    juntas.bracoE.rotation.x = 0.2 * coxaD;
    juntas.bracoD.rotation.x = 0.2 * coxaE;
  }

  const TRUQUES = {
    lambreta(juntas, f) {
      const w = janela(f, 0.05, 0.42);
      dobrarPerna(juntas.pernaD, -0.35 * w, 2 * w);
      juntas.tronco.rotation.x = 0.3 * w;
      juntas.cabeca.rotation.x = -0.5 * janela(f, 0.35, 0.8);
    },

    chapeu(juntas, f, figura) {
      const w = janela(f, 0, 0.25);
      dobrarPerna(juntas.pernaD, w, 0.6 * w);
      figura.rotation.y += 2 * Math.PI * suave(f, 0.25, 0.75);
      juntas.cabeca.rotation.x = -0.6 * janela(f, 0.15, 0.9);
      abrirBracos(juntas, 1.2);
    },

    bicicleta(juntas, f, figura) {
      const voo = janela(f, 0.1, 0.65);
      const w = janela(f, 0.2, 0.5);
      figura.position.y += 1.1 * voo;
      juntas.corpo.rotation.x = -2 * Math.PI * suave(f, 0.12, 0.6);
      dobrarPerna(juntas.pernaD, 2.2 * w, 0);
      dobrarPerna(juntas.pernaE, 0.6 * w, 1.2 * w);
      abrirBracos(juntas, Math.max(0.18, 1.4 * voo));
    },

    calcanhar(juntas, f) {
      const w = janela(f, 0.15, 0.48);
      dobrarPerna(juntas.pernaD, -0.5 * w, 1.6 * w);
      juntas.pernaD.rotation.z = 0.25 * w;
      juntas.tronco.rotation.x = 0.22 * w;
      juntas.cabeca.rotation.y = 0.6 * w;
    },

    ombro(juntas, f, figura) {
      const w = janela(f, 0.12, 0.62);
      juntas.tronco.rotation.z = 0.25 * w;
      juntas.bracoD.rotation.z = 0.18 + 0.9 * w;
      juntas.cabeca.rotation.z = 0.3 * w;
      figura.position.y += 0.1 * janela(f, 0.58, 0.72);
    },
  };

  const truque = (figura, nome, f) => TRUQUES[nome](figura.userData, f, figura);

  return { esperando, correndo, lamentando, vencendo, perdendo, tocando, truque };
})();
