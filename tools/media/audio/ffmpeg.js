import { spawnSync } from "node:child_process";
import { mkdirSync } from "node:fs";
import path from "node:path";
import { RATE, amplify, peakOf } from "./dsp.js";

const RAW = ["-f", "f32le", "-ac", "1", "-ar", String(RATE)];
/** Room for the overshoot of mp3 coding. */
const HIGHEST_PEAK = 0.8;

/** Runs a program to its end, and throws with what it said if it fails. */
export function run(program, args, input) {
  const result = spawnSync(program, args, { input, maxBuffer: 2 ** 28 });
  if (result.status !== 0) throw new Error(`${program}: ${result.error ?? result.stderr}`);
  return result;
}

const ffmpeg = (args, input) => run("ffmpeg", ["-hide_banner", "-nostats", ...args], input);

/** The signal of an audio file's bytes, after a chain of ffmpeg filters. */
export function decode(bytes, filters) {
  const { stdout } = ffmpeg(["-i", "-", "-af", filters.join(","), ...RAW, "-"], bytes);
  return new Float32Array(Uint8Array.from(stdout).buffer);
}

/** Integrated loudness in LUFS. The meter needs 0.4 s, so a shorter clip is padded. */
function loudnessOf(signal) {
  const meter = "apad=whole_dur=0.5,ebur128=framelog=verbose";
  const { stderr } = ffmpeg([...RAW, "-i", "-", "-af", meter, "-f", "null", "-"], signal);
  return Number(/I:\s+(\S+) LUFS/.exec(stderr)[1]);
}

/** The signal at a loudness of `lufs`, or as near as it gets without clipping. */
export function atLoudness(signal, lufs) {
  const loudest = amplify(signal, HIGHEST_PEAK / peakOf(signal));
  return amplify(loudest, Math.min(1, 10 ** ((lufs - loudnessOf(loudest)) / 20)));
}

/** The file's header records the encoder's padding, which lets a browser loop it without a gap. */
export function writeMp3(file, signal, { kbps, rate = RATE }) {
  mkdirSync(path.dirname(file), { recursive: true });
  const codec = ["-c:a", "libmp3lame", "-b:a", `${kbps}k`, "-ar", String(rate)];
  ffmpeg([...RAW, "-i", "-", ...codec, "-id3v2_version", "0", "-y", file], signal);
}
