// Percussion takes no argument; pitched instruments take (hertz, seconds).
import * as dsp from "./dsp.js";

const { curve, fade, filter, hiss, mix, settle, strike, tone } = dsp;

/** A skin whose pitch drops as it is struck. */
export const thump = (seconds, from, to) => strike(tone(seconds, settle(from, to, seconds / 12)));

export const burst = (seconds, type, hertz, q) => strike(hiss(seconds, type, hertz, q));

/** A struck solid. Its `modes` are [hertz, gain, seconds]. */
export const ring = (...modes) =>
  mix(...modes.map(([hertz, gain, seconds]) => [strike(tone(seconds, hertz)), gain]));

export const kick = () => mix(thump(0.3, 170, 52), [burst(0.02, "band", 2500), 0.3]);
export const surdo = (hertz = 62) =>
  mix(thump(0.8, hertz * 1.6, hertz), [thump(0.3, hertz * 3, hertz * 2.3), 0.4], [clap(), 0.08]);
export const snare = () => mix([thump(0.12, 300, 195), 0.5], burst(0.22, "band", 3800, 0.5));
export const repinique = () => mix(ring([410, 0.7, 0.2], [655, 0.4, 0.12]), [clap(), 0.6]);
export const tamborim = () => mix(thump(0.09, 1100, 760), [burst(0.03, "band", 4500), 0.7]);
export const clap = () => burst(0.09, "band", dsp.random(1000, 2200), 1.3);
export const hat = () => burst(0.07, "high", 7000);
export const shaker = () => strike(hiss(0.13, "band", 6500, 1.2), 0.018);
export const cymbal = () => burst(2, "band", 6000, 0.6);
export const woodblock = () => ring([1250, 1, 0.06], [2080, 0.4, 0.04]);
export const triangle = (seconds) =>
  ring([4230, 0.5, seconds], [5870, 0.4, seconds], [7910, 0.3, seconds]);
export const agogo = (hertz) =>
  ring([hertz, 1, 0.35], [hertz * 2.42, 0.45, 0.2], [hertz * 3.9, 0.2, 0.1]);
export const cuica = () =>
  fade(tone(0.16, curve([0, 380], [0.07, 720], [0.16, 640]), "triangle"), 0.02, 0.05);

export const bell = (hertz, seconds) =>
  ring([hertz, 1, seconds], [hertz * 2, 0.3, seconds * 0.6], [hertz * 3, 0.1, seconds * 0.3]);

export const marimba = (hertz) => ring([hertz, 1, 0.6], [hertz * 4, 0.25, 0.15]);

export function bass(hertz, seconds) {
  const growl = filter(tone(seconds, hertz, "saw"), "low", settle(1400, 350, 0.07));
  return fade(mix([tone(seconds, hertz), 0.7], [growl, -0.6]), 0.004, seconds / 3);
}

/** The little steel-string guitar of samba. */
export function cavaquinho(hertz, seconds) {
  const pluck = dsp.pad(hiss(1 / hertz, "band", 2200, 0.4), seconds + 0.06);
  return fade(dsp.resonate(pluck, 1 / hertz, 0.985, 0.1), 0.001, 0.06);
}

function detuned(hertz, seconds, spread, wave) {
  return mix(...[1 - spread, 1, 1 + spread].map((by) => [tone(seconds, hertz * by, wave), 0.35]));
}

export function brass(hertz, seconds) {
  const brightness = curve([0, hertz], [0.05, hertz * 7], [0.25, hertz * 4.5]);
  const section = detuned(hertz, seconds, 0.003, "saw");
  return fade(filter(section, "low", brightness, 1.1), 0.02, Math.min(0.3, seconds / 3));
}

export const accordion = (hertz, seconds) =>
  fade(filter(detuned(hertz, seconds, 0.005, "saw"), "band", 1300, 0.5), 0.015, 0.03);

export const strings = (hertz, seconds) =>
  fade(filter(detuned(hertz, seconds, 0.004, "saw"), "low", 1500), seconds / 4, seconds / 4);

export const lead = (hertz, seconds) =>
  fade(filter(tone(seconds, hertz, "square"), "low", settle(5000, 1800, 0.1)), 0.005, seconds / 3);

export function flute(hertz, seconds) {
  const vibrato = dsp.wobble(5.5, 0.005);
  const body = tone(seconds, (t) => hertz * vibrato(t), "triangle");
  return fade(mix(body, [hiss(seconds, "band", hertz * 2, 6), 0.25]), 0.025, 0.05);
}
