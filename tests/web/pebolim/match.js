import { loadClubRules, runUntil, viewer } from "../../support/club-games.js";
import { plain } from "../../support/scripts.js";

const SCRIPTS = ["regras-mesa", "regras-elenco", "regras-varetas", "regras-bolas", "regras"];
export const game = loadClubRules("pebolim", SCRIPTS);
export const [ana, beto] = ["ana", "beto"].map(viewer);

/** Flamengo (side a, ana's number 9) against Palmeiras (beto's), right after the first serve. */
export function newMatch(settings = {}, seed = 1) {
  const config = game.mesclar(plain(game.PEBOLIM_PRESETS.brasileirao), settings);
  const rules = new game.Pebolim(config, game.sorteador(seed));
  rules.comentario(ana, "flamengo");
  rules.comentario(beto, "palmeiras");
  runUntil(rules, "saque");
  return rules;
}

export const step = (rules) => plain(rules.passo(1 / 60));

export const sendEffect = (rules, who, effect) =>
  plain(
    rules.presente(who, { nome: "Rose", moedas: 1, faixa: game.FAIXAS_EFEITO.indexOf(effect) }),
  );

/** Puts a ball, the first by default, at rest in the middle and then applies `fields`. */
export function placeBall(rules, fields, ball = rules.mesa.bolas[0]) {
  return Object.assign(ball, { x: 0, y: 0, vx: 0, vy: 0 }, fields);
}

/** Rolls a ball over the rival's goal line for side "a" or "b"; returns that step's happenings. */
export function score(rules, side, fields, ball) {
  const towards = side === "a" ? 1 : -1;
  placeBall(rules, { y: 59.5 * towards, vy: 100 * towards, ...fields }, ball);
  return step(rules);
}

/** Lets time pass with no ball on the table, so that no goal gets in a test's way. */
export function removeBalls(rules) {
  rules.mesa.bolas.length = 0;
}
