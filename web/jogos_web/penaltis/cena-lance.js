/* global THREE, entre, fracao, suave, umDe, vetor */
/* exported GOL_X, GOL_Y, FUNDO_REDE, MARCA, GOLEIRO_Z, CONTATO, CHEGADA, LENTO, BOLA,
   CORES_GOLEIRO, corDoGoleiro, vooDe, tempoAteOResultado, Lance */

// A penalty in metres and seconds: the goal line is z = 0, the camera stands at +z behind the spot.
const GOL_X = 3.66;
const GOL_Y = 2.44;
const FUNDO_REDE = 2.0;
const MARCA = 11;
const GOLEIRO_Z = 0.35;
/** From the start of the run-up to the foot on the ball. */
const CONTATO = 0.42;
/** The ball's flight. */
const CHEGADA = { normal: 0.5, fogo: 0.36, cavadinha: 0.8 };
/** How much slower a "gol de placa" flies. */
const LENTO = 0.45;
const BOLA = 0.16;
const CORES_GOLEIRO = ["#39ff6a", "#ff7a1a", "#ff3fa4", "#18e0ff", "#ffe014", "#9b5cff"];

const QUEDA_LIVRE = 9.8;
const QUIQUE = 0.5;
const ATRITO = 1.5;
/** A goal runs into the back of the net in this time, then drops. */
const ENTRADA_NA_REDE = 0.22;
/** A ball sent over or wide vanishes into the dark of the stand. */
const SUMICO = 0.6;

/**
 * The keeper's shirt stands apart from the club he defends: of the list, the colour whose nearer
 * distance to the club's two colours is the largest, in the scene's linear RGB.
 */
function corDoGoleiro({ cor, cor2 }) {
  const distancia = (uma, outra) => {
    const [a, b] = [new THREE.Color(uma), new THREE.Color(outra)];
    return Math.hypot(a.r - b.r, a.g - b.g, a.b - b.b);
  };
  let melhor = CORES_GOLEIRO[0];
  let folga = -1;
  for (const candidata of CORES_GOLEIRO) {
    const perto = Math.min(distancia(candidata, cor), distancia(candidata, cor2));
    if (perto > folga) [melhor, folga] = [candidata, perto];
  }
  return melhor;
}

/** Seconds of the ball in the air, as the kick shows it. */
function vooDe({ efeito, cavadinha }) {
  if (cavadinha) return CHEGADA.cavadinha;
  return efeito === "fogo" || efeito === "placa" ? CHEGADA.fogo : CHEGADA.normal;
}

/** Seconds from a `chute` happening until its ball arrives, the slow flight of a "placa" included. */
function tempoAteOResultado(ev) {
  const voo = vooDe(ev);
  return CONTATO + (ev.efeito === "placa" ? voo / LENTO : voo);
}

/** Where the ball ends its flight: in the goal, in the keeper's hands, on the woodwork or past it. */
function fimDoChute({ resultado, alvo, mergulho }) {
  const lateral = alvo.col * 2.7 + entre(-0.2, 0.2);
  const alto = alvo.lin === 1;
  const altura = alto ? 1.85 + entre(-0.1, 0.12) : 0.42 + entre(-0.08, 0.1);
  const lado = Math.sign(alvo.col);
  if (resultado === "gol") return vetor(lateral, altura, 0);
  if (resultado === "defesa") {
    return vetor(mergulho.col === alvo.col ? lateral * 0.88 : lateral, altura, GOLEIRO_Z + 0.1);
  }
  if (resultado === "trave") {
    const travessao = lado === 0 || (alto && Math.random() < 0.5);
    return travessao
      ? vetor(alvo.col * 1.6 + entre(-0.4, 0.4), 2.42, 0)
      : vetor(lado * 3.63, altura, 0);
  }
  if (lado === 0 || alto) return vetor(alvo.col * 2.2 + entre(-0.6, 0.6), entre(3.34, 4.14), 0);
  return vetor(lado * entre(4.36, 4.96), altura, 0);
}

/** Where a ball thrown from `de` at `vel` is `s` seconds later, bouncing and rolling on the grass. */
function emVoo(de, vel, s, saida) {
  const p = saida.copy(de);
  const v = emVoo.vel.copy(vel);
  let resta = s;
  for (let quiques = 0; quiques < 8; quiques++) {
    const toque =
      (v.y + Math.sqrt(v.y * v.y + 2 * QUEDA_LIVRE * Math.max(0, p.y - BOLA))) / QUEDA_LIVRE;
    if (toque > resta) break;
    p.addScaledVector(v, toque).setY(BOLA);
    v.set(v.x * 0.8, (QUEDA_LIVRE * toque - v.y) * QUIQUE, v.z * 0.8);
    resta -= toque;
    if (v.y < 0.5) {
      // Too slow to bounce again: it rolls to a stop.
      return p.addScaledVector(v.setY(0), (1 - Math.exp(-ATRITO * resta)) / ATRITO);
    }
  }
  p.addScaledVector(v, resta);
  p.y -= (QUEDA_LIVRE / 2) * resta * resta;
  return p;
}
emVoo.vel = new THREE.Vector3();

/**
 * One kick, from a `chute` happening. The whole kick is a function of τ, the seconds since the kick
 * began, so that a replay only has to play the same τ again.
 */
class Lance {
  /** The penalty spot, where the ball rests. */
  static PONTO = new THREE.Vector3(0, BOLA, MARCA);
  static PARADA = new THREE.Vector3();

  constructor(ev, inicio) {
    const { resultado, alvo, mergulho, efeito = null, time, rival } = ev;
    Object.assign(this, { inicio, resultado, alvo, mergulho, efeito, time, rival });
    for (const flag of ["frango", "paredao", "nervoso", "cavadinha"])
      this[flag] = Boolean(ev[flag]);
    this.voo = vooDe(ev);
    this.fim = fimDoChute(ev);
    // A bent shot swings towards the middle and back out to its corner.
    this.curva = efeito === "curva" ? -(Math.sign(alvo.col) || umDe([-1, 1])) * 1.3 : 0;
    this.rebote = this.reboteDe();
    this.naRede = vetor(
      this.fim.x * 0.96,
      Math.min(this.fim.y, 1.9) * 0.85,
      BOLA + 0.1 - FUNDO_REDE,
    );
    this.chegou = false;
  }

  get gol() {
    return this.resultado === "gol";
  }

  /** τ of the ball's arrival. */
  get chegada() {
    return CONTATO + this.voo;
  }

  /** τ at `real` seconds since the kick: the flight of a "placa" runs slowed down. */
  tau(real) {
    if (this.efeito !== "placa" || real <= CONTATO) return real;
    const lento = this.voo / LENTO;
    if (real - CONTATO < lento) return CONTATO + (real - CONTATO) * LENTO;
    return real - lento + this.voo;
  }

  /** The part of the flight done at τ, from 0 at the contact to 1 at the arrival. */
  progresso(tau) {
    return fracao(tau, CONTATO, this.chegada);
  }

  /** What the ball does after it meets the keeper, the woodwork or nothing. */
  reboteDe() {
    const { fim, alvo } = this;
    if (this.resultado === "defesa") {
      const lado = Math.sign(alvo.col) || umDe([-1, 1]);
      return vetor(lado * entre(1.5, 3), alvo.lin ? entre(2.5, 4) : entre(0.8, 2), entre(4, 7));
    }
    if (this.resultado === "trave") {
      if (fim.y > 2.3) return vetor(entre(-1.5, 1.5), entre(2, 3.5), entre(5, 8));
      return vetor(-Math.sign(fim.x) * entre(1, 3), entre(0.5, 2), entre(4, 7));
    }
    // Wide or over: on the way it was going, into the stand.
    return fim.clone().sub(Lance.PONTO).divideScalar(this.voo).setY(entre(1, 3));
  }

  /** Puts the ball of τ in `saida` and tells whether it is still to be seen. */
  bola(tau, saida) {
    if (tau <= CONTATO) {
      saida.copy(Lance.PONTO);
      return true;
    }
    if (tau <= this.chegada) {
      const s = this.progresso(tau);
      saida.lerpVectors(Lance.PONTO, this.fim, s);
      saida.y += Math.sin(Math.PI * s) * (this.cavadinha ? 1.4 : 0.32);
      saida.x += Math.sin(Math.PI * s) * this.curva;
      return true;
    }
    const depois = tau - this.chegada;
    if (this.gol) {
      if (depois < ENTRADA_NA_REDE) {
        saida.lerpVectors(this.fim, this.naRede, suave(depois / ENTRADA_NA_REDE));
      } else {
        emVoo(this.naRede, Lance.PARADA, depois - ENTRADA_NA_REDE, saida);
      }
      return true;
    }
    emVoo(this.fim, this.rebote, depois, saida);
    return this.resultado !== "fora" || depois < SUMICO;
  }
}
