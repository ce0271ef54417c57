import { loadScripts } from "../../support/scripts.js";

const SHARED = ["pagina/util", "pagina/config", "eleicao/lados", "eleicao/placar"];

/** The battle's rules and settings, with further scripts of the game, on a page of this address. */
export function loadBattle(scripts = [], { search = "", saved = {}, ...globals } = {}) {
  const files = [
    ...SHARED.map((name) => `comum/${name}`),
    ...["preset", "config", "regras", ...scripts].map((name) => `batalha/${name}`),
  ];
  const localStorage = { getItem: () => JSON.stringify(saved) };
  const page = { location: { search }, localStorage, ...globals };
  return loadScripts(
    files.map((file) => `jogos_web/${file}.js`),
    page,
  );
}

/** The arguments of `Batalha.presente` for a side's symbol gift. */
export function gift(side, moedas, more) {
  return { id: `fã${side}`, presente: ["Rose", "White Rose"][side], moedas, agora: 0, ...more };
}
