import { cheer, groan, ole } from "./crowd.js";
import * as dsp from "./dsp.js";
import { bell, brass, burst, cymbal, kick, ring, snare, surdo, thump } from "./instruments.js";

const { amplify, curve, fade, filter, hiss, mix, pitch, random, reverb, saturate } = dsp;
const { settle, times, tone, wobble } = dsp;

/** Air rushing past, brightest and loudest a third of the way through. */
function whoosh(seconds, low, high) {
  const sweep = curve([0, low], [seconds / 3, high], [seconds, low]);
  return fade(hiss(seconds, "band", sweep, 2), seconds / 3, seconds * 0.66);
}

/** Many tiny ticks that grow sparser and fainter. */
function crackle(count, seconds, low, high) {
  const ticks = times(count, () => {
    const late = random() ** 1.6;
    const tick = burst(0.025, "band", random(low, high), 2);
    return [tick, random(0.4, 1) * (1 - 0.85 * late), late * seconds];
  });
  return mix(...ticks);
}

function bang(seconds, brightness) {
  const blast = burst(seconds, "low", settle(brightness, 250, seconds / 8));
  return saturate(mix(blast, [thump(seconds, 160, 48), 0.5]), 3);
}

/** The air inside a football rings for a moment after every touch. */
const ball = (gain) => [ring([320, 1, 0.14], [545, 0.6, 0.11], [910, 0.35, 0.08]), gain];

const beep = (seconds, hertz) =>
  fade(filter(tone(seconds, hertz, "square"), "low", 6000), 0.003, 0.008);

/** A referee's whistle: the pea makes the note flutter. */
function whistle(seconds) {
  const [flutter, breath] = [wobble(38, 0.035), settle(2500, 2950, 0.015)];
  const hertz = (t) => breath(t) * flutter(t);
  const note = mix(tone(seconds, hertz), [hiss(seconds, "band", 3000, 3), 0.5]);
  return fade(amplify(note, wobble(38, 0.45)), 0.012, 0.04);
}

function drumRoll() {
  const [seconds, strokes] = [2, 52];
  const roll = times(strokes, (i) => {
    const progress = i / strokes;
    return [
      snare(),
      (0.25 + 0.6 * progress) * random(0.8, 1),
      progress * seconds + random(0, 0.005),
    ];
  });
  return reverb(mix(...roll, [kick(), 0.8, seconds], [cymbal(), 0.8, seconds]), 0.5, 0.2);
}

function fanfare() {
  const chord = (start, seconds, notes) => notes.map((n) => [brass(pitch(n), seconds), 0.3, start]);
  const call = [0, 0.14, 0.28].flatMap((start) => chord(start, 0.11, [0, 4, 7]));
  const answer = [
    ...chord(0.42, 0.38, [4, 7, 12]),
    ...chord(0.84, 0.18, [0, 5, 9]),
    ...chord(1.05, 0.18, [2, 7, 11]),
    ...chord(1.26, 1.3, [-12, 0, 7, 12, 16]),
  ];
  const drums = [0.42, 1.26].map((start) => [surdo(65), 0.4, start]);
  return reverb(mix(...call, ...answer, ...drums, [cymbal(), 0.3, 1.26]), 1, 0.3);
}

function fireworks() {
  const rocket = (start) => [
    [fade(tone(0.45, curve([0, random(900, 1300)], [0.45, 2900])), 0.1, 0.15), 0.1, start],
    [bang(0.9, 4000), random(0.7, 1), start + 0.45],
    [crackle(45, 1.1, 2000, 6500), 1.2, start + 0.65],
  ];
  return reverb(mix(...[0, 0.55, 0.9, 1.5].flatMap(rocket)), 1.2, 0.3);
}

function jet() {
  const seconds = 2.2;
  const turbine = tone(seconds, curve([0, 1500], [0.6, 3400], [1, 2500], [seconds, 1900]));
  const exhaust = hiss(seconds, "low", curve([0, 500], [0.6, 5000], [seconds, 600]));
  const engine = mix(exhaust, [hiss(seconds, "low", 160), 3], [turbine, 0.06]);
  return amplify(engine, curve([0, 0], [0.12, 0.5], [0.6, 1], [1.2, 0.5], [seconds, 0]));
}

function nitro() {
  const motor = saturate(tone(1.1, settle(70, 300, 0.45), "saw"), 3);
  return mix(
    [burst(0.35, "high", 3500), 0.7],
    [fade(filter(motor, "low", settle(500, 2600, 0.4), 2), 0.05, 0.5), 0.35],
    whoosh(1.1, 700, 3800),
  );
}

/** The cartoon slip: a squeak, a slide whistle going down, and the fall. */
function slip() {
  const tremor = wobble(13, 0.04);
  const slide = curve([0, 700], [0.12, 1750], [0.6, 330]);
  const squeak = tone(0.6, (t) => slide(t) * tremor(t), "triangle");
  return mix(
    [fade(squeak, 0.01, 0.08), 0.45],
    [whoosh(0.25, 1500, 4000), 0.6],
    [thump(0.35, 210, 65), 1, 0.62],
    [burst(0.2, "low", 1100), 1, 0.62],
  );
}

/** The rods of a football table rattling round in their bearings. */
function spinningRod() {
  const clacks = times(12, (i) => [
    ring([random(1300, 1600), 1, 0.04], [random(2700, 3300), 0.6, 0.03]),
    0.5 * (1 - i / 14),
    0.03 * i + 0.0018 * i * i,
  ]);
  return mix(amplify(whoosh(0.6, 600, 2000), wobble(24, 0.8)), ...clacks);
}

const knock = () =>
  mix(ring([430, 0.7, 0.1], [980, 1, 0.07], [1870, 0.6, 0.04]), burst(0.02, "band", 3200));

/** The ball slams into the table's goal and rattles down inside the cabinet. */
function tableGoal() {
  const plate = ring([190, 1, 0.4], [617, 0.6, 0.45], [1130, 0.5, 0.35], [2310, 0.3, 0.25]);
  const bounces = [0.19, 0.33, 0.44, 0.52, 0.58, 0.62].map((at) => [knock(), 0.75 - at, at]);
  const rolling = fade(hiss(0.6, "band", 260, 3), 0.1, 0.4);
  return reverb(mix(plate, knock(), ...bounces, [rolling, 1.5, 0.55]), 0.4, 0.2);
}

function wind() {
  const seconds = 2.6;
  const gusts = curve([0, 300], [0.7, 950], [1.2, 600], [1.7, 1150], [seconds, 350]);
  const howl = hiss(seconds, "band", gusts, 14);
  return fade(mix([howl, 3], [hiss(seconds, "low", gusts), 0.6]), 0.5, 0.9);
}

/** A voting machine's trill as it takes a vote. */
function voteTaken() {
  const trill = times(8, (i) => [beep(0.075, i % 2 ? 2350 : 2090), 1, i * 0.07]);
  return mix(...trill, [beep(0.22, 2350), 1, 0.56]);
}

function sparkle() {
  const notes = [19, 24, 28, 31, 36].map((n, i) => [bell(pitch(n), 0.5), 0.25, 0.1 + i * 0.05]);
  return mix([whoosh(0.35, 600, 3500), 1.6], ...notes);
}

/** Each effect by file name: how to make it, and its loudness in LUFS (if its peak allows). */
export const EFFECTS = {
  apito: [() => reverb(mix(whistle(0.14), [whistle(0.55), 1, 0.2]), 0.6, 0.15), -19],
  batida: [knock, -22],
  cabeca: [() => mix(thump(0.16, 420, 215), ball(0.5), [burst(0.03, "band", 1300), 0.5]), -21],
  chute: [() => mix(bang(0.22, 3500), ball(0.7), [whoosh(0.3, 700, 1800), 0.3]), -17],
  confete: [
    () => mix(thump(0.1, 800, 240), burst(0.07, "band", 1800), crackle(120, 1.1, 3000, 9000)),
    -20,
  ],
  coxa: [() => mix(thump(0.2, 200, 115), ball(0.2), [burst(0.09, "low", 600), 0.9]), -22],
  escorregao: [slip, -19],
  fanfarra: [fanfare, -18],
  fogos: [fireworks, -19],
  giro: [spinningRod, -21],
  gol: [tableGoal, -18],
  jato: [jet, -19],
  luva: [() => mix([burst(0.13, "band", 1400, 0.6), 2.5], thump(0.2, 230, 100), ball(0.25)), -18],
  nitro: [nitro, -19],
  ole: [ole, -18],
  pe: [() => mix(thump(0.16, 280, 140), ball(0.45), [burst(0.035, "band", 2300), 1]), -21],
  quique: [
    () => {
      const bounce = () => mix(thump(0.2, 220, 105), ball(0.6), [burst(0.05, "band", 3000), 0.3]);
      return mix(...[0, 0.36, 0.61, 0.78, 0.9].map((at, i) => [bounce(), 0.6 ** i, at]));
    },
    -21,
  ],
  rede: [
    () => {
      const swish = dsp.strike(hiss(0.9, "band", settle(4800, 1600, 0.2)), 0.02);
      return mix(
        amplify(swish, wobble(19, 0.4)),
        [thump(0.2, 150, 80), 0.3],
        [crackle(30, 0.5, 900, 2500), 0.5],
      );
    },
    -20,
  ],
  rufar: [drumRoll, -20],
  tecla: [() => mix(burst(0.02, "band", 2600), [beep(0.08, 1400), 0.3, 0.008]), -22],
  tiro: [() => reverb(mix(bang(0.35, 9000), burst(0.05, "high", 2000)), 1.3, 0.35), -18],
  "torcida-forte": [cheer, -19],
  trave: [
    () => {
      const post = ring(
        [392, 1, 1.3],
        [397, 0.5, 1.2],
        [1081, 0.8, 0.9],
        [2117, 0.5, 0.6],
        [3500, 0.3, 0.3],
      );
      return mix(post, thump(0.15, 260, 120), [burst(0.03, "band", 3000), 1.5]);
    },
    -18,
  ],
  truque: [sparkle, -20],
  "urna-confirma": [voteTaken, -19],
  uuh: [groan, -19],
  vento: [wind, -20],
};
