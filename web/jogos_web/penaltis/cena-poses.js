/* global fracao */
/* exported Poses */

/**
 * The poses of the kicker and the keeper. Each adds its bend, weighted by `f` from 0 to 1, to the
 * joints of a figure at rest (its `userData`), so that two poses blend by their weights. A negative
 * turn about x swings a limb forward; a positive one leans the trunk forward.
 */
const Poses = (() => {
  function dobrar(perna, frente, joelho) {
    perna.rotation.x -= frente;
    perna.joelho.rotation.x += joelho;
  }

  function abrirBracos({ bracoE, bracoD }, esquerdo, direito = esquerdo) {
    bracoE.rotation.z -= esquerdo;
    bracoD.rotation.z += direito;
  }

  function balancarBracos({ bracoE, bracoD }, frenteE, frenteD = frenteE) {
    bracoE.rotation.x -= frenteE;
    bracoD.rotation.x -= frenteD;
  }

  /** A stride at `fase` radians of its cycle; `f` is how hard he runs. */
  function correr(juntas, fase, f) {
    const passada = Math.sin(fase) * 0.85 * f;
    dobrar(juntas.pernaE, passada, f * (0.35 + 0.7 * Math.max(0, -Math.sin(fase))));
    dobrar(juntas.pernaD, -passada, f * (0.35 + 0.7 * Math.max(0, Math.sin(fase))));
    balancarBracos(juntas, -0.9 * passada, 0.9 * passada);
    juntas.tronco.rotation.x += 0.14 * f;
    juntas.corpo.position.y += 0.05 * f * Math.abs(Math.cos(fase));
  }

  function respirar(juntas, t, f = 1) {
    juntas.corpo.position.y += 0.012 * f * Math.sin(2.4 * t);
    juntas.tronco.rotation.x += 0.03 * f * Math.sin(2.4 * t);
    abrirBracos(juntas, 0.06 * f);
  }

  /** Bent over the ball to set it on the spot. */
  function ajeitar(juntas, f) {
    juntas.corpo.position.y -= 0.1 * f;
    dobrar(juntas.pernaE, 0.45 * f, 0.7 * f);
    dobrar(juntas.pernaD, 0.2 * f, 0.4 * f);
    juntas.tronco.rotation.x += 0.95 * f;
    juntas.cabeca.rotation.x -= 0.3 * f;
    balancarBracos(juntas, 0.75 * f);
  }

  /** The keeper's stance on his line: knees bent, trunk forward, arms out. */
  function agachar(juntas, f) {
    juntas.corpo.position.y -= 0.17 * f;
    for (const [perna, lado] of [
      [juntas.pernaE, -1],
      [juntas.pernaD, 1],
    ]) {
      dobrar(perna, 0.55 * f, 0.95 * f);
      perna.rotation.z += lado * 0.16 * f;
    }
    juntas.tronco.rotation.x += 0.3 * f;
    juntas.cabeca.rotation.x -= 0.3 * f;
    abrirBracos(juntas, 0.75 * f);
    balancarBracos(juntas, 0.55 * f);
  }

  /** The kicking leg, `perna`, at `angulo` of its swing: back below 0, through the ball above. */
  function chutar(juntas, perna, apoio, angulo, f = 1) {
    const a = angulo * f;
    dobrar(perna, a, Math.max(0, -a) * 1.1 + Math.max(0, 0.45 - Math.abs(a - 0.6) * 0.5) * f);
    dobrar(apoio, -0.12 * f, 0.25 * f);
    juntas.corpo.position.y -= 0.04 * f;
    juntas.tronco.rotation.x -= 0.22 * fracao(a, 0, 1.5);
    abrirBracos(juntas, 0.9 * f, 0.55 * f);
    balancarBracos(juntas, 0.4 * f * fracao(a, -1, 1.5), -0.3 * f);
  }

  /** After a miss: hands on the knees and the head down. */
  function lamentar(juntas, f) {
    if (f > 0.2) juntas.entristecer();
    juntas.corpo.position.y -= 0.08 * f;
    dobrar(juntas.pernaE, 0.25 * f, 0.45 * f);
    dobrar(juntas.pernaD, 0.25 * f, 0.45 * f);
    juntas.tronco.rotation.x += 0.75 * f;
    juntas.cabeca.rotation.x += 0.35 * f;
    balancarBracos(juntas, 0.85 * f);
    abrirBracos(juntas, -0.05 * f);
  }

  /** On his knees, leaning back with the arms spread, waving at the stand. */
  function ajoelhar(juntas, f, t) {
    juntas.corpo.position.y -= 0.36 * f;
    dobrar(juntas.pernaE, -0.15 * f, 1.65 * f);
    dobrar(juntas.pernaD, -0.15 * f, 1.65 * f);
    juntas.tronco.rotation.x -= 0.32 * f;
    juntas.cabeca.rotation.x -= 0.3 * f;
    abrirBracos(
      juntas,
      f * (1.35 + 0.25 * Math.sin(9 * t)),
      f * (1.35 + 0.25 * Math.sin(9 * t + 1)),
    );
    balancarBracos(juntas, f * 0.3 * Math.sin(7 * t), -f * 0.3 * Math.sin(7 * t));
  }

  /** Arms up, as a keeper who saved it or a kicker who scored; the jump is the caller's. */
  function vibrar(juntas, f, t) {
    abrirBracos(juntas, f * (2.6 + 0.25 * Math.sin(12 * t)));
    juntas.cabeca.rotation.x -= 0.25 * f;
  }

  /** Stretched out in a dive, arms towards the ball: over the head for a low one, up for a high one. */
  function mergulhar(juntas, f, lado, alto) {
    const acima = alto ? 1.55 : 2.85;
    const [esquerdo, direito] =
      lado < 0 ? [acima + 0.25, acima - 0.25] : [acima - 0.25, acima + 0.25];
    abrirBracos(juntas, esquerdo * f, direito * f);
    balancarBracos(juntas, 0.25 * f);
    juntas.pernaE.rotation.z -= 0.12 * f;
    juntas.pernaD.rotation.z += 0.12 * f;
    juntas.pernaE.joelho.rotation.x += 0.35 * f;
    juntas.cabeca.rotation.z -= lado * 0.25 * f;
  }

  /** Up in the middle of the goal, arms high. */
  function saltar(juntas, f) {
    abrirBracos(juntas, 2.7 * f);
    dobrar(juntas.pernaE, 0.3 * f, 0.6 * f);
    dobrar(juntas.pernaD, 0.1 * f, 0.3 * f);
  }

  /** Slipped and sat down, legs out, leaning back on his hands. */
  function sentar(juntas, f, t) {
    if (f > 0.5) juntas.entristecer();
    juntas.corpo.position.y -= 0.56 * f;
    dobrar(juntas.pernaE, 1.45 * f, 0.1 * f);
    dobrar(juntas.pernaD, 1.3 * f, 0.2 * f);
    juntas.tronco.rotation.x -= 0.45 * f;
    abrirBracos(juntas, 0.45 * f);
    balancarBracos(juntas, -0.9 * f);
    juntas.cabeca.rotation.z += 0.22 * f * Math.sin(5 * t);
  }

  /** A keeper about to let one in: he cannot stand still. */
  function cambalear(juntas, t, f) {
    juntas.entristecer();
    juntas.tronco.rotation.z += 0.16 * f * Math.sin(7 * t);
    juntas.cabeca.rotation.z -= 0.2 * f * Math.sin(7 * t + 0.6);
    abrirBracos(juntas, f * 0.5 * Math.sin(11 * t), -f * 0.5 * Math.sin(11 * t));
  }

  /** Knees that knock: the nervous keeper. */
  function tremer(juntas, t, f) {
    juntas.entristecer();
    const tremido = Math.sin(55 * t) * f;
    juntas.pernaE.rotation.z += 0.06 * tremido;
    juntas.pernaD.rotation.z -= 0.06 * tremido;
    juntas.tronco.rotation.z += 0.025 * tremido;
    juntas.cabeca.rotation.z += 0.04 * tremido;
  }

  /** Lying beaten on the grass: the face down and one fist on the ground. */
  function derrotado(juntas, f, t) {
    if (f > 0.2) juntas.entristecer();
    juntas.cabeca.rotation.x += 0.35 * f;
    juntas.bracoD.rotation.x -= f * (0.6 + 0.3 * Math.abs(Math.sin(6 * t)));
  }

  return {
    dobrar,
    abrirBracos,
    correr,
    respirar,
    ajeitar,
    agachar,
    chutar,
    lamentar,
    ajoelhar,
    vibrar,
    mergulhar,
    saltar,
    sentar,
    cambalear,
    tremer,
    derrotado,
  };
})();
