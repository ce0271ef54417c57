/* global Jogo */
import assert from "node:assert/strict";
import { test } from "node:test";
import { openClubGame } from "./club-page.js";

/**
 * Each game's test keys with the events that each sends through the live handle. T makes ten
 * viewers who name clubs, so that after the warm-up the keys that need a fan of a playing club have
 * one. Digit 1 sends a comment and then the gift.
 */
const KEYS = {
  embaixadinha: { warmUp: { t: 10, f: 1, h: 1, c: 1, 1: 2 }, inPlay: { b: 1, f: 1, c: 1 } },
  pebolim: { warmUp: { t: 10, f: 1, 1: 2 }, inPlay: { b: 1, c: 1, f: 1 } },
  penaltis: { warmUp: { t: 10, f: 1, 1: 2 }, inPlay: { c: 1, f: 1 } },
};

for (const [game, { warmUp, inPlay }] of Object.entries(KEYS)) {
  test(`the test keys of ${game} reach its rules`, async (t) => {
    const { page, problems, play } = await openClubGame(t, game);
    const press = async (keys) => {
      for (const [key, events] of Object.entries(keys)) {
        const before = await page.evaluate(() => window.received);
        await page.keyboard.press(key);
        const after = await page.evaluate(() => window.received);
        assert.equal(after - before, events, `key ${key}`);
        assert.deepEqual(problems, [], `key ${key}`);
      }
    };
    await press(warmUp);
    await play(17);
    assert.ok(await page.evaluate(() => Jogo.partida.jogo !== null), "a match");
    await press(inPlay);
  });
}
