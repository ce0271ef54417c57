// The background loops: eight bars each, written as patterns of sixteenth notes.
import { loop, mix, pitch, random, reverb } from "./dsp.js";
import * as play from "./instruments.js";

const STEPS_PER_BAR = 16;
const BARS = 8;
const BASS_DEGREES = { 1: -24, 5: -17, 8: -12 };
const NOTE_NAMES = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"];

/** "C4" is 0, in semitones. */
const semitones = (name) => NOTE_NAMES.indexOf(name.slice(0, -1)) + 12 * (name.at(-1) - 4);

/** A chord such as "A3 C4 E4", from its root up. */
const chordOf = (names) => names.split(" ").map(semitones);

/**
 * A part is a function from a step `{ index, chord, seconds }` to the layers that start on it.
 * This one repeats a pattern in which "." rests, and calls `sound` with any other sign.
 */
function pattern(signs, gain, sound) {
  const steps = signs.replaceAll(" ", "");
  return (step) => {
    const sign = steps[step.index % steps.length];
    return sign === "." ? [] : [[sound(sign, step), gain * random(0.9, 1)]];
  };
}

/** "X" is an accent, "x" a soft stroke. */
const drum = (signs, gain, hit) =>
  pattern(signs, gain, (sign) => mix([hit(), sign === "X" ? 1 : 0.4]));

const bassLine = (signs, gain, steps) =>
  pattern(signs, gain, (degree, { chord, seconds }) =>
    play.bass(pitch(chord[0] + 12 * (chord[0] < -3) + BASS_DEGREES[degree]), steps * seconds),
  );

const chords = (signs, gain, instrument, steps) =>
  pattern(signs, gain, (_, { chord, seconds }) =>
    mix(...chord.map((note, i) => [instrument(pitch(note), steps * seconds), 1, i * 0.006])),
  );

/** A digit is a note of the chord; past its top they go on an octave higher. */
const arpeggio = (signs, gain, instrument) =>
  pattern(signs, gain, (digit, { chord, seconds }) => {
    const note = chord[digit % chord.length] + 12 * Math.floor(digit / chord.length);
    return instrument(pitch(note), seconds);
  });

/** Bars of eighth notes by name; "-" holds the note before and "." rests. */
function melody(gain, instrument, bars) {
  const eighths = bars.join(" ").split(" ");
  return ({ index, seconds }) => {
    const name = eighths[index / 2];
    if (!name || name === "-" || name === ".") return [];
    let length = 1;
    while (eighths[index / 2 + length] === "-") length++;
    return [[instrument(pitch(semitones(name)), 1.9 * length * seconds), gain]];
  };
}

/** `swing` is the share of a step by which every second one comes late. */
function song({ bpm, swing = 0, harmony = ["C4"], parts }) {
  const seconds = 15 / bpm;
  const layers = [];
  for (let index = 0; index < BARS * STEPS_PER_BAR; index++) {
    const chord = chordOf(harmony[Math.floor(index / STEPS_PER_BAR) % harmony.length]);
    const start = (index + swing * (index % 2)) * seconds;
    const sounds = parts.flatMap((part) => part({ index, chord, seconds }));
    layers.push(...sounds.map((layer) => [...layer, start]));
  }
  return loop(reverb(mix(...layers), 0.9, 0.16), BARS * STEPS_PER_BAR * seconds);
}

export const samba = () =>
  song({
    bpm: 100,
    swing: 0.12,
    harmony: ["C4 E4 G4 A4", "A3 C#4 G4 A4", "D4 F4 A4 C5", "G3 D4 F4 B4"],
    parts: [
      drum("x... X..x x... X...", 0.5, play.surdo),
      drum("XxxX", 0.22, play.shaker),
      drum("X.X. .X.X .X.X ..X.", 0.16, play.tamborim),
      bassLine("1..1 5..5 1..1 5...", 0.3, 2.4),
      chords("X.XX .X.X .X.X X.X.", 0.4, play.cavaquinho, 1.5),
      melody(0.17, play.flute, [
        "E5 G5 . A5 - G5 E5 .",
        "C#5 E5 . G5 - E5 C#5 .",
        "D5 F5 A5 C6 - A5 F5 D5",
        "B4 - D5 G5 - - . .",
        "G5 E5 . C6 - A5 G5 .",
        "A5 G5 . E5 - C#5 E5 G5",
        "F5 - A5 F5 . D5 E5 F5",
        "G5 - F5 D5 - B4 D5 .",
      ]),
    ],
  });

export const baiao = () =>
  song({
    bpm: 112,
    harmony: ["G3 B3 D4", "G3 B3 F4", "C4 E4 G4", "D4 F#4 A4"],
    parts: [
      drum("X..X ..x. X..X ....", 0.55, () => play.surdo(70)),
      pattern("xxXx", 0.09, (sign) => play.triangle(sign === "X" ? 0.5 : 0.07)),
      drum("..X. .x.X ..X. .xX.", 0.12, play.woodblock),
      bassLine("1..5 ..8. 1..5 ..5.", 0.3, 2.2),
      chords("..XX ..X. ..XX ..X.", 0.16, play.accordion, 0.8),
      melody(0.42, play.accordion, [
        "G4 B4 D5 G5 - D5 E5 D5",
        "F5 - E5 D5 B4 - G4 .",
        "C5 E5 G5 E5 A5 G5 E5 C5",
        "D5 - A4 D5 F#5 - . .",
        "G5 G5 D5 B4 G5 - E5 D5",
        "F5 F5 D5 B4 F5 - E5 D5",
        "E5 G5 E5 C5 . E5 D5 C5",
        "A4 D5 C5 A4 F#4 - A4 .",
      ]),
    ],
  });

export const batucada = () =>
  song({
    bpm: 120,
    swing: 0.14,
    parts: [
      drum("X... .... X... ....", 0.6, () => play.surdo(78)),
      drum(".... X... .... X.xx", 0.75, () => play.surdo(58)),
      drum("XxxX xxXx XxxX xXxx", 0.3, play.snare),
      drum("XxxX", 0.2, play.shaker),
      drum(`${"..x. ...X ..x. .X.X".repeat(3)} X.XX .XX. XXXX X.X.`, 0.35, play.repinique),
      drum("X.X. X.XX .X.X .XX. X.X. .X.X .X.X X.X.", 0.24, play.tamborim),
      pattern("h.h. l.lh .h.l .ll.", 0.13, (sign) => play.agogo(sign === "h" ? 990 : 740)),
      drum(`${".".repeat(24)} X.X. .XX.`, 0.2, play.cuica),
    ],
  });

/** The suspense of a newsroom while the count comes in. */
export const counting = () =>
  song({
    bpm: 108,
    harmony: ["A3 C4 E4", "F3 A3 C4", "D4 F4 A4", "E3 G#3 B3"],
    parts: [
      drum("X... ..x. X... ....", 0.45, play.kick),
      drum("X.x.", 0.1, play.woodblock),
      drum("..Xx", 0.1, play.hat),
      bassLine("1.1. 1.1. 1.1. 1.5.", 0.26, 1.5),
      chords("X... .... .... ....", 0.11, play.strings, 18),
      arpeggio("3.53 .54. 3.53 .645", 0.17, play.marimba),
      melody(0.16, play.brass, [
        ...Array(4).fill(". . . . . . . ."),
        "A4 - - E5 - - D5 E5",
        "C5 - - A4 - - - .",
        "D5 - - F5 - - E5 D5",
        "E5 - - - B4 - G#4 -",
      ]),
    ],
  });

export const race = () =>
  song({
    bpm: 150,
    harmony: ["E4 G4 B4", "C4 E4 G4", "G3 B3 D4", "D4 F#4 A4"],
    parts: [
      drum("X...", 0.55, play.kick),
      drum(`${".... X... .... X...".repeat(3)} .... X... X.xx XxXX`, 0.4, play.snare),
      drum("xxXx", 0.14, play.hat),
      bassLine("1.81 1.81 1.81 5.85", 0.27, 1),
      chords("X..X ..X. .... X...", 0.12, play.brass, 1.7),
      melody(0.13, play.lead, [
        "E5 - B4 E5 G5 - F#5 E5",
        "G5 - E5 C5 E5 - . G5",
        "B5 - G5 D5 G5 A5 B5 G5",
        "A5 - - F#5 D5 - . .",
        "E5 G5 B5 - B5 A5 G5 B5",
        "C6 - B5 G5 E5 - G5 A5",
        "B5 - A5 G5 D5 - G5 B5",
        "A5 - F#5 A5 F#5 - D5 .",
      ]),
    ],
  });
