import { openGame } from "../../support/browser.js";
import { startConnector } from "../../support/connector.js";
import { packet, startFeed } from "../../support/feed.js";
import { advance, installPageClock } from "../../support/page-clock.js";
import { portAnswers } from "../../support/ports.js";
import { until } from "../../support/wait.js";

/** Opens a two-sided game with its time stopped, once it is connected to the feed on `port`. */
async function open(t, game, port, query) {
  const address = `${game}/index.html?ws=${port}&${query}`;
  const size = { width: 270, height: 480 };
  const { page, problems } = await openGame(t, address, { ...size, beforeLoad: installPageClock });
  await until(() => page.evaluate(() => window.Jogo.live.estado === "conectado"));
  return {
    page,
    problems,
    /** The text of what matches a selector, with single spaces. */
    text: (selector) =>
      page.$$eval(selector, (all) =>
        all
          .map((e) => e.textContent)
          .join(" | ")
          .replace(/\s+/g, " ")
          .trim(),
      ),
    /** Lets the game's time pass until a condition holds in the page. */
    playUntil: (condition) =>
      until(
        async () => {
          await advance(page, 250);
          return page.evaluate(condition);
        },
        String(condition),
        120_000,
      ),
  };
}

/** The game, fed by the real connector's simulator. */
export async function openSimulated(t, game, query = "") {
  const { port } = await startConnector(t, ["--mock", "--interval", "0.02"]);
  await until(() => portAnswers(port), "the connector's feed");
  const session = await open(t, game, port, query);
  await until(() => session.page.evaluate(() => window.Jogo.live.diagnostico.presentes >= 3));
  return session;
}

/** The game on a feed in this mode. `send` resolves once the page has taken the packets. */
export async function openScripted(t, game, { mode = "live", query = "" } = {}) {
  const feed = await startFeed(t);
  const session = await open(t, game, feed.port, query);
  const received = () => session.page.evaluate(() => window.Jogo.live.diagnostico.recebidos);
  async function send(...packets) {
    const expected = (await received()) + packets.length;
    feed.send(...packets);
    await until(async () => (await received()) === expected, "the packets to arrive");
  }
  feed.send(packet("bridge_status", null, { mode }));
  await send(packet("share", "someone"));
  return { ...session, send };
}
