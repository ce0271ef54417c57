/* global Cena, Jogo */
import assert from "node:assert/strict";
import { openGame } from "../../support/browser.js";
import { startFeed } from "../../support/feed.js";
import { advance, installPageClock } from "../../support/page-clock.js";
import { until } from "../../support/wait.js";

/** Opens a club game on a feed of its own, with its time stopped and its drawing switched off. */
export async function openClubGame(t, id, query = "semente=1") {
  const feed = await startFeed(t);
  const address = `${id}/index.html?ws=${feed.port}&${query}`;
  const options = { width: 270, height: 480, beforeLoad: installPageClock };
  const { page, problems } = await openGame(t, address, options);
  await until(() => page.evaluate(() => window.Jogo?.live.estado === "conectado"), "the game");
  await page.evaluate(() => {
    const receber = Jogo.receber.bind(Jogo);
    window.received = 0;
    Jogo.receber = (evento) => {
      window.received++;
      receber(evento);
    };
    Cena.tela.desenhando = false;
  });

  let sent = 0;
  return {
    page,
    problems,
    /** Sends packets and waits until the game has taken them all. */
    async send(...packets) {
      feed.send(...packets);
      sent += packets.length;
      await until(() => page.evaluate((n) => window.received >= n, sent), "the packets");
    },
    play: (seconds) => advance(page, seconds * 1000),
    /** The texts of the matching elements that are not hidden. */
    texts: (selector) =>
      page.$$eval(selector, (found) =>
        found.filter((e) => !e.closest("[hidden]")).map((e) => e.textContent),
      ),
    /** Waits until the page has asked for that many sounds, so that a missing one is a problem. */
    soundsLoaded: (count) =>
      until(async () => {
        const files = await page.evaluate(() =>
          performance.getEntriesByType("resource").map(({ name }) => name),
        );
        return files.filter((name) => name.endsWith(".mp3")).length >= count;
      }, `${count} sounds`),
    /** Draws one frame, which is when a shader that does not compile shows up among `problems`. */
    async draw() {
      await page.evaluate(() => (Cena.tela.desenhando = true));
      await advance(page, 1);
      await page.evaluate(() => (Cena.tela.desenhando = false));
    },
  };
}

/** Shows each query of a game's preview page in turn, and returns what their titles report. */
export async function previewScenes(t, id, queries) {
  const { page, problems, base } = await openGame(t, "comum/fontes.css", {
    width: 135,
    height: 240,
  });
  const reports = [];
  for (const query of queries) {
    await page.goto(`${base}${id}/teste-cena.html?${query}`);
    await page.waitForSelector("[data-pronto], .erros");
    assert.deepEqual(problems, [], query);
    reports.push(await page.title());
  }
  return reports;
}
