// An evening's audience: 100,000 distinct viewers in eight hours, the same packets on every run.
import { giftPacket, packet } from "../../tests/support/feed.js";
import { loadScripts } from "../../tests/support/scripts.js";

export const EVENING = { hours: 8, viewers: 100_000, eventsASecond: 25 };
/** Everybody has come by then; the rest of the evening is people coming back. */
const ARRIVAL_HOURS = 3;
/** Who is in the room at a time: the latest to arrive, and then a window that moves on. */
const ROOM = 3000;
const FROM_THE_ROOM = 0.6;

const KINDS = [
  { kind: "chat", peso: 40 },
  { kind: "like", peso: 46 },
  { kind: "gift", peso: 8 },
  { kind: "follow", peso: 4 },
  { kind: "share", peso: 2 },
];
const CHATTER = [
  "kkkkk",
  "boa noite live",
  "vai vai vai 🔥",
  "que jogo é esse?",
  "cheguei",
  "eita",
];
const LIKES = [1, 1, 2, 5, 10, 15, 30];
const SMALL_COMBOS = [1, 1, 1, 1, 5, 5, 10, 10, 30, 99];
const SMALL_GIFT = 5;
const SYMBOL_GIFT_SHARE = 0.4;
const COMMAND_WHEN_NEW = 0.6;
const COMMAND_LATER = 0.25;
const GAME_WORD = 0.1;
const SWITCH = 0.01;

const { PRESENTES_PADRAO, sorteador, sortearPorPeso } = loadScripts(["jogos_web/comum/live.js"]);

/**
 * The packets of the evening, one for each call of `next(ms)`. `sides` are what a game's viewers
 * support: `{ peso, commands, gift }`, where `gift` names the side's own gift, if it has one, and
 * `words` are what a supporter also types to play. Each viewer keeps a side unless a comment of
 * theirs names another. The result of `next` tells, beside the packet, the viewer's number and the
 * side that the comment named, else -1.
 */
export function eveningAudience({ sides, words = [], seed = 1 }) {
  const { viewers, hours } = EVENING;
  const random = sorteador(seed);
  const any = (list) => list[Math.floor(random() * list.length)];
  const side = new Int16Array(viewers);
  const declared = new Uint8Array(viewers);
  let seen = 0;

  function pick(ms) {
    const arrived = Math.min(viewers, Math.ceil((viewers * ms) / (ARRIVAL_HOURS * 3_600_000)));
    if (seen < arrived) {
      side[seen] = sides.indexOf(sortearPorPeso(sides, ({ peso }) => peso, random));
      return seen++;
    }
    if (random() >= FROM_THE_ROOM) return Math.floor(random() * seen);
    const end = Math.floor((viewers * ms) / (ARRIVAL_HOURS * 3_600_000));
    return (end - 1 - Math.floor(random() * ROOM) + viewers) % viewers;
  }

  function comment(viewer) {
    if (random() < (declared[viewer] ? COMMAND_LATER : COMMAND_WHEN_NEW)) {
      if (declared[viewer] && random() < SWITCH) side[viewer] = (side[viewer] + 1) % sides.length;
      declared[viewer] = 1;
      const command = any(sides[side[viewer]].commands);
      const said = words.length && random() < 0.5 ? `${command} ${any(words)}` : command;
      return { text: said, chose: side[viewer] };
    }
    if (declared[viewer] && words.length && random() < GAME_WORD) return { text: any(words) };
    return { text: any(CHATTER) };
  }

  function gift(viewer, name) {
    const { gift: symbol } = sides[side[viewer]];
    const { nome, moedas } =
      symbol && random() < SYMBOL_GIFT_SHARE
        ? { nome: symbol, moedas: 1 }
        : sortearPorPeso(PRESENTES_PADRAO, ({ peso }) => peso, random);
    let count = 1;
    if (moedas <= SMALL_GIFT) count = any(SMALL_COMBOS);
    else if (random() < 0.15) count = 2;
    return giftPacket(name, nome, moedas, count);
  }

  return {
    /** The side that the viewer supports now. */
    sideOf: (viewer) => side[viewer],
    get seen() {
      return seen;
    },
    duration: hours * 3_600_000,
    next(ms) {
      const viewer = pick(ms);
      const name = `espectador_${viewer}`;
      const { kind } = sortearPorPeso(KINDS, ({ peso }) => peso, random);
      if (kind === "chat") {
        const { text, chose = -1 } = comment(viewer);
        return { packet: packet("chat", name, { text }), viewer, chose };
      }
      if (kind === "gift") return { packet: gift(viewer, name), viewer, chose: -1 };
      const data = kind === "like" ? { count: any(LIKES) } : {};
      return { packet: packet(kind, name, data), viewer, chose: -1 };
    },
  };
}
