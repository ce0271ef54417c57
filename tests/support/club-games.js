import { loadScripts, plain } from "./scripts.js";

const SHARED_RULES = [
  ...["pagina/util", "pagina/config", "live", "presentes"],
  ...["times", "reconhecer", "uniformes", "classico", "classico-de-gols"].map((n) => `clubes/${n}`),
];

/** The globals of a club game's preset and of its rule scripts, on top of the shared rules. */
export function loadClubRules(game, scripts = ["regras"]) {
  return loadScripts([
    ...SHARED_RULES.map((name) => `jogos_web/comum/${name}.js`),
    ...["preset", ...scripts].map((name) => `jogos_web/${game}/${name}.js`),
  ]);
}

export const viewer = (name) => ({ id: name, nome: name });

export const kinds = (happenings) => Array.from(happenings, ({ tipo }) => tipo);

export const ofKind = (happenings, kind) => plain(happenings.filter(({ tipo }) => tipo === kind));

/** Steps the rules for some seconds and returns the happenings. */
export function run(rules, seconds) {
  return Array.from({ length: Math.round(seconds * 60) }, () => plain(rules.passo(1 / 60))).flat();
}

/** Steps the rules up to the first happening of a kind and returns that one. */
export function runUntil(rules, kind, longestSeconds = 600) {
  for (let step = 0; step < longestSeconds * 60; step++) {
    const [found] = ofKind(rules.passo(1 / 60), kind);
    if (found) return found;
  }
  throw new Error(`No "${kind}" within ${longestSeconds} s`);
}
