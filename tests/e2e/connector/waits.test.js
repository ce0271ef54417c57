import assert from "node:assert/strict";
import { test } from "node:test";
import { startLive } from "../../support/live.js";
import { told, until } from "../../support/wait.js";

test("a wait that gives up tells what the connector printed and what TikTok received", async (t) => {
  const { tiktok } = await startLive(t);
  await tiktok.entered();
  tiktok.push.drop();

  await assert.rejects(
    until(() => false, "what never comes", 100),
    ({ message }) => {
      const [first, ...rest] = message.split("\n");
      assert.match(first, /^Gave up waiting for: what never comes \(after 0\.\d s\)$/);
      const told = rest.join("\n");
      assert.match(told, /^--- the stand-in for TikTok saw/m);
      assert.match(told, /^4 requests; push frames: im_enter_room ×1\b/m);
      assert.match(told, /^[\d.]+ s GET \/webcast\/fetch → 200$/m);
      assert.match(told, /^[\d.]+ s push cut 1 connections$/m);
      assert.match(told, /^--- the connector on port \d+, last lines of its output:$/m);
      assert.match(told, /^\[conector\] ligado na live de @streamer$/m);
      return true;
    },
  );
  // A page's own wait that gives up tells the same.
  await assert.rejects(told(Promise.reject(new Error("Waiting failed: 30000ms exceeded"))), {
    message:
      /^Waiting failed: 30000ms exceeded\n--- the stand-in for TikTok saw[^]*\n--- the connector/,
  });
});

test("a wait is not cut short when the system's time jumps ahead", async (t) => {
  const now = Date.now;
  t.after(() => (Date.now = now));
  let calls = 0;
  // The time service of a machine that has just started may set its clock minutes forward.
  Date.now = () => now() + (++calls > 1 ? 10 * 60_000 : 0);
  const ready = now() + 300;
  assert.equal(await until(() => now() > ready && "ready", "the condition", 60_000), "ready");
});
