import { loadClubRules, runUntil, viewer } from "../../support/club-games.js";
import { plain } from "../../support/scripts.js";

export const game = loadClubRules("penaltis", ["regras-chute", "regras"]);
export const [ana, beto, caio] = ["ana", "beto", "caio"].map(viewer);
const PRESET = plain(game.PENALTIS_PRESETS.brasileirao);

/** Rules in their warm-up, with `settings` merged over the preset. */
export function newRules(settings = {}, random = game.sorteador(1)) {
  return new game.Disputa(game.mesclar(PRESET, settings), random);
}

/**
 * Flamengo, with its fan ana, against Palmeiras, with beto: ana is at the spot. Unless `settings`
 * say otherwise, the match never pauses for lack of talk.
 */
export function newMatch(settings, random) {
  const rules = newRules({ ociosidade: 3600, ...settings }, random);
  rules.comentario(ana, "flamengo");
  rules.comentario(beto, "palmeiras");
  runUntil(rules, "batedor");
  return rules;
}

/** Odds that leave the next kick only one way to go. */
const SURE = {
  gol: { erro: 0, erroAlto: 0, defesaBaixo: 0, defesaAlto: 0, defesaMeio: 0 },
  fora: { erro: 1, erroAlto: 1, trave: 0 },
  trave: { erro: 1, erroAlto: 1, trave: 1 },
  defesa: { erro: 0, erroAlto: 0, meioBatedor: 1, meioGoleiro: 1, defesaMeio: 1 },
};

/** Plays the next kick with `odds` over those of the preset. */
export function kickWith(rules, odds) {
  rules.cfg.chute = { ...PRESET.chute, ...odds };
  return runUntil(rules, "chute");
}

/** Plays the next kick with odds that leave it no way but `resultado`. */
export const kick = (rules, resultado) => kickWith(rules, SURE[resultado]);

/** Plays kicks in turn, such as "gol fora gol". */
export const kicks = (rules, results) => results.split(" ").map((r) => kick(rules, r));

export const gift = (rules, who, effect) =>
  plain(rules.presente(who, { nome: "Rose", moedas: 1, faixa: game.EFEITOS.indexOf(effect) }));

export const comment = (rules, who, text) => plain(rules.comentario(who, text));
