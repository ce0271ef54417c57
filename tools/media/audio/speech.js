import { fade, normalize, reverb } from "./dsp.js";
import { decode, run } from "./ffmpeg.js";

/** espeak-ng's voice variant, pitch (0 to 99) and words a minute for each narrator. */
const VOICES = {
  masculina: { variant: "m3", pitch: 48, speed: 172 },
  feminina1: { variant: "f2", pitch: 58, speed: 168 },
  feminina2: { variant: "f4", pitch: 76, speed: 180 },
};

/** Spellings that make the synthesizer say what a commentator would. */
const RESPELLINGS = [
  [/go{3,}l/gi, "[[g'o:o:o:w]]"],
  [/frango{2,}/gi, "frango"],
  [/ihhh/gi, "[['i:i:]]"],
  [/uuuh/gi, "[['u:u:]]"],
  [/show/gi, "xôu"],
  [/\blive\b/gi, "laive"],
  [/finish/gi, "fínichi"],
  [/corinthians/gi, "coríntians"],
  [/…/g, "..."],
];

const TRIM_START = "silenceremove=start_periods=1:start_threshold=-50dB";
/** What a broadcast does to a voice: no silence at the ends, more presence, an even level. */
const BROADCAST = [
  ...[TRIM_START, "areverse", TRIM_START, "areverse"],
  "highpass=f=80",
  "equalizer=f=2800:t=q:w=1:g=3",
  "acompressor=threshold=-24dB:ratio=3:attack=3:release=80:makeup=2.5",
  "alimiter=limit=0.45:attack=2:release=30",
];

/** A line spoken in Brazilian Portuguese. */
export function speak(text, voice = "masculina") {
  const { variant, pitch, speed } = VOICES[voice];
  // Capitals would be spelled out letter by letter.
  const spoken = RESPELLINGS.reduce((line, rule) => line.replace(...rule), text.toLowerCase());
  const options = ["-v", `pt-br+${variant}`, "-p", pitch, "-s", speed, "-a", 80].map(String);
  const wav = run("espeak-ng", [...options, "--stdout", spoken]).stdout;
  return fade(reverb(normalize(decode(wav, BROADCAST)), 0.25, 0.08), 0.003, 0.05);
}
