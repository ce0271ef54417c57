// Every audio file that the games ship, read from the games' own tables where they have one.
import { loadScripts } from "../../../tests/support/scripts.js";
import { murmur } from "./crowd.js";
import { EFFECTS } from "./effects.js";
import { baiao, batucada, counting, race, samba } from "./music.js";
import { speak } from "./speech.js";

const SPEECH = { kind: "speech", lufs: -16, kbps: 32, rate: 22050 };
const EFFECT = { kind: "effect", kbps: 56 };
const LOOP = { kind: "loop", kbps: 64 };

/** The club games lower their loops in the page. */
const CLUB_LOOP_LUFS = -23;
/** The side games' audio elements play at full volume on some phones. */
const SIDE_LOOP_LUFS = -29;

const CLUB_LOOPS = {
  embaixadinha: { trilha: samba, torcida: murmur },
  pebolim: { trilha: baiao, torcida: murmur },
  penaltis: { batucada, torcida: murmur },
};
const SIDE_LOOPS = { "musica-urna": counting, "musica-corrida": race, torcida: murmur };
const SIDE_EFFECTS = [
  ...["apito", "confete", "escorregao", "fanfarra", "jato", "nitro", "rufar", "tecla", "tiro"],
  ...["torcida-forte", "urna-confirma"],
];

function sound(folder, name, loops, loopLufs) {
  const file = `${folder}/${name}.mp3`;
  if (name in loops) return { ...LOOP, file, make: loops[name], lufs: loopLufs };
  const [make, lufs] = EFFECTS[name];
  return { ...EFFECT, file, make, lufs };
}

const line = (file, text, voice) => ({ ...SPEECH, file, make: () => speak(text, voice) });

function clubClips([game, loops]) {
  const engine = ["motor", "narrador", "sinais", "gravado", "falas"].map((f) => `comum/som/${f}`);
  const scripts = [...engine, `${game}/falas`, `${game}/som`];
  const page = loadScripts(scripts.map((script) => `jogos_web/${script}.js`));
  return [
    ...page.Som.SONS.map((name) => sound(`${game}/audio`, name, loops, CLUB_LOOP_LUFS)),
    ...page[page.Som.FALAS].map(({ id, texto }) => line(`${game}/audio/voz/${id}.mp3`, texto)),
  ];
}

function sideClips() {
  const audio = "comum/eleicao/audio";
  const { VOZES_CATALOGO, Vozes } = loadScripts(
    ["catalogo", "vozes"].map((script) => `jogos_web/comum/eleicao/${script}.js`),
  );
  const names = [...Object.keys(SIDE_LOOPS), ...SIDE_EFFECTS];
  return [
    ...names.map((name) => sound(`${audio}/efeitos`, name, SIDE_LOOPS, SIDE_LOOP_LUFS)),
    ...VOZES_CATALOGO.filter(({ quem }) => quem === "narrador").flatMap((row) => [
      line(`${audio}/${row.arquivo}`, row.texto),
      ...Vozes.LOCUTORES.map(({ id }) =>
        line(`${audio}/narrador-${id}/${row.id}.mp3`, row.texto, id),
      ),
    ]),
  ];
}

/** Each clip's `file` (below jogos_web), `kind`, `make`, loudness `lufs` and mp3 settings. */
export const listClips = () => [...Object.entries(CLUB_LOOPS).flatMap(clubClips), ...sideClips()];
