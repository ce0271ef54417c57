import { loadClubRules, runUntil, viewer } from "../../support/club-games.js";
import { plain } from "../../support/scripts.js";

export const game = loadClubRules("embaixadinha", ["regras-salto", "regras"]);
export const [ana, beto] = ["ana", "beto"].map(viewer);

/** Rules in their warm-up, with `settings` merged over the preset. */
export function newRules(settings = {}, random = game.sorteador(1)) {
  const preset = plain(game.EMBAIXADINHA_PRESETS.brasileirao);
  return new game.Embaixadinha(game.mesclar(preset, settings), random);
}

/** Flamengo, with its fan ana, against Palmeiras, with beto, as play begins. */
export function newMatch(settings, random) {
  const rules = newRules(settings, random);
  rules.comentario(ana, "flamengo");
  rules.comentario(beto, "palmeiras");
  runUntil(rules, "valendo");
  return { rules, fla: rules.jogo.lados.flamengo, pal: rules.jogo.lados.palmeiras };
}

export const sendGift = (rules, who, moedas, faixa) =>
  plain(rules.presente(who, { nome: "Rose", moedas, faixa }));
