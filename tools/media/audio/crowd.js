// A stadium full of people: many rough voices, each with its own pitch and timing, sung through
// the resonances of a vowel.
import * as dsp from "./dsp.js";
import { clap } from "./instruments.js";

const { amplify, curve, fade, filter, hiss, mix, normalize, pick, random, times, tone } = dsp;

const VOWELS = {
  a: [780, 1250, 2600],
  é: [580, 1850, 2600],
  ê: [420, 2050, 2700],
  l: [330, 1400, 2700],
  ô: [450, 820, 2500],
  u: [330, 720, 2300],
};
const FORMANT_GAINS = [1, 0.7, 0.25];

/** Passes a source through a mouth that moves between [time, vowel] points. */
function mouth(source, ...points) {
  const formants = FORMANT_GAINS.map((gain, n) => {
    const hertz = curve(...points.map(([time, vowel]) => [time, VOWELS[vowel][n]]));
    return [filter(source, "band", hertz, 5), gain];
  });
  return mix(...formants);
}

function throat(seconds, hertz) {
  const tremor = dsp.wobble(random(3, 7), random(0.005, 0.025));
  const cords = tone(seconds, (t) => hertz(t) * tremor(t), "saw");
  return mix(cords, [dsp.noise(seconds), 0.4]);
}

/** Many people on one shout. `spread` is how far, in semitones, they stray from `hertz`. */
function chorus({ seconds, hertz, spread, vowels, loudness, lateness }) {
  const groups = times(8, () => {
    const voices = times(8, () => {
      const own = pick([1, 1, 1, 2]) * 2 ** (random(-spread, spread) / 12);
      return [throat(seconds, (t) => hertz(t) * own), random(0.4, 1), random(0, lateness / 2)];
    });
    const shout = amplify(mouth(mix(...voices), ...vowels()), loudness);
    return [shout, 1, random(0, lateness / 2)];
  });
  return normalize(mix(...groups));
}

function syllable() {
  const seconds = random(0.15, 0.7);
  const hertz = random(110, 330);
  const source = throat(seconds, curve([0, hertz], [seconds, hertz * random(0.75, 1.2)]));
  const vowels = Object.keys(VOWELS);
  return fade(mouth(source, [0, pick(vowels)], [seconds, pick(vowels)]), 0.05, seconds / 2);
}

function fingerWhistle() {
  const top = random(2100, 3100);
  return fade(
    tone(0.6, curve([0, top * 0.7], [0.15, top], [0.4, top], [0.6, top * 0.7])),
    0.1,
    0.2,
  );
}

/** `count` sounds at random moments and distances. */
function scatter(count, seconds, make) {
  return normalize(mix(...times(count, () => [make(), random(0.3, 1), random(0, seconds)])));
}

const stadium = (signal) => dsp.reverb(signal, 1.5, 0.5);

/** The stands between plays; loops. */
export function murmur() {
  const seconds = 10;
  const overlap = 1;
  // Fades of equal power keep the noise level where its end lies over its beginning.
  const crossfade = (t) => Math.sqrt(Math.min(1, t / overlap, (seconds + overlap - t) / overlap));
  const roar = amplify(hiss(seconds + overlap, "band", 650, 0.7), crossfade);
  const people = mix(
    scatter(900, seconds, syllable),
    [roar, 0.4],
    [scatter(90, seconds, clap), 0.2],
    [scatter(4, seconds, fingerWhistle), 0.03],
  );
  return dsp.loop(stadium(people), seconds);
}

export function cheer() {
  const seconds = 3.2;
  const loudness = curve([0, 0], [0.2, 1], [1.6, 0.85], [seconds, 0]);
  const shout = chorus({
    seconds,
    hertz: curve([0, 190], [0.35, 270], [1.8, 255], [seconds, 190]),
    spread: 5,
    vowels: () => [
      [0, "ê"],
      [0.4, pick(["a", "a", "é"])],
    ],
    loudness,
    lateness: 0.15,
  });
  const roar = amplify(hiss(seconds, "band", 1100, 0.6), loudness);
  const applause = fade(scatter(320, seconds, clap), 0.6, 1.2);
  return stadium(mix(shout, [roar, 0.4], [applause, 0.5], [scatter(4, 2, fingerWhistle), 0.1]));
}

/** The groan of a near miss. */
export function groan() {
  return stadium(
    chorus({
      seconds: 1.7,
      hertz: curve([0, 170], [0.35, 250], [0.7, 225], [1.7, 135]),
      spread: 2,
      vowels: () => [[0, "u"]],
      loudness: curve([0, 0], [0.25, 1], [0.8, 0.8], [1.7, 0]),
      lateness: 0.14,
    }),
  );
}

export function ole() {
  return stadium(
    chorus({
      seconds: 1.6,
      hertz: curve([0, 175], [0.45, 185], [0.62, 247], [1.1, 240], [1.6, 196]),
      spread: 0.9,
      vowels: () => [
        [0.42, "ô"],
        [0.5, "l"],
        [0.57, "l"],
        [0.64, "é"],
      ],
      loudness: curve(
        [0, 0],
        [0.1, 0.7],
        [0.42, 0.7],
        [0.53, 0.25],
        [0.65, 1],
        [1.2, 0.9],
        [1.6, 0],
      ),
      lateness: 0.08,
    }),
  );
}
