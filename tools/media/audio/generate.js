// Writes the games' mp3 files: those whose path contains any of the arguments, or else all.
//   node tools/media/audio/generate.js penaltis/audio/voz apito
import path from "node:path";
import { ROOT } from "../../../tests/support/paths.js";
import { listClips } from "./clips.js";
import { secondsOf, seed } from "./dsp.js";
import { atLoudness, writeMp3 } from "./ffmpeg.js";

const wanted = process.argv.slice(2);
const clips = listClips().filter(
  ({ file }) => wanted.length === 0 || wanted.some((part) => file.includes(part)),
);
if (clips.length === 0) {
  console.error(`No clip's path contains ${wanted.join(" or ")}.`);
  process.exitCode = 1;
}

for (const clip of clips) {
  seed(path.basename(clip.file));
  const signal = atLoudness(clip.make(), clip.lufs);
  writeMp3(path.join(ROOT, "web/jogos_web", clip.file), signal, clip);
  console.log(`${clip.file} ${secondsOf(signal).toFixed(2)} s`);
}
