import assert from "node:assert/strict";
import { test } from "node:test";
import { gzipSync } from "node:zlib";
import { encode } from "../../stand-ins/tiktok/wire.js";
import { startLive } from "../../support/live.js";
import { portAnswers } from "../../support/ports.js";
import { until } from "../../support/wait.js";

const SIGN = "/webcast/fetch";
const RETRY = "tentando novamente em 5s...";
const NETWORK = "problema de rede ao conectar.";
const MIB = 1024 * 1024;

const always = (answer, ...paths) => ({
  prepare(tiktok) {
    for (const path of paths) tiktok.answer(path, { ...answer, repeat: true });
  },
});

const gzipBomb = () =>
  encode("WebcastPushFrame", {
    payload_type: "msg",
    headers: [{ key: "compress_type", value: "gzip" }],
    payload: gzipSync(Buffer.alloc(256 * MIB)),
  });

const FAILURES = {
  "an unknown user": {
    options: { user: "ninguem" },
    told: [
      "não achei @ninguem no TikTok (ou a conta nunca fez live).",
      "tentando de novo em 30s...",
    ],
    state: "usuario_nao_encontrado",
  },
  "a live off the air": {
    options: { live: false },
    told: [
      "@streamer não está ao vivo agora.",
      "verifique se o TikTok está aberto e a live ativa.",
      "tentando de novo em 15s...",
    ],
    state: "live_offline",
  },
  "a room that is not found": {
    options: always({ status: 422, json: { message: "invalid room_id" } }, SIGN),
    told: [
      "sala da live de @streamer não encontrada.",
      "confira o @ (sem o @) e se a live está no ar.",
      "tentando de novo em 15s...",
    ],
    state: "live_offline",
  },
  "a rate limit": {
    options: always({ status: 429, json: { limit_label: "%s%n" } }, SIGN),
    told: ["TikTok pediu pra esperar (rate limit).", RETRY],
    logged: /SignatureRateLimitError/,
  },
  "a sign service that is down": {
    options: { env: { SIGN_API_URL: "http://127.0.0.1:1" } },
    told: [NETWORK, RETRY],
    logged: /CONNECT_ERROR/,
  },
  "no sign service": {
    options: { env: { SIGN_API_URL: "" } },
    told: [/^falta .* SIGN_API_URL/, /^erro ao conectar: .*SIGN_API_URL/, RETRY],
  },
  "an untrusted certificate": {
    options: { tls: true, env: { SSL_CERT_FILE: undefined } },
    told: [NETWORK, RETRY],
    logged: /certificate/,
  },
  "an oversized page": {
    options: always({ size: 80 * MIB }, "/@streamer/live", "/api-live/user/room/"),
    told: [NETWORK, RETRY],
    logged: /too large/,
  },
  "start data without a cursor": {
    options: { startData: { cursor: "" } },
    told: [/^erro ao conectar: InitialCursorMissingError: ZerEraDidi v7\.0\.1 -> Missing/, RETRY],
  },
  "a refused push connection": {
    options: always({ status: 200, headers: { "Handshake-Msg": "DEVICE_BLOCKED" } }, "/push"),
    told: [/^erro ao conectar: WebcastBlockedError: .* due to "DEVICE_BLOCKED"\.$/, RETRY],
  },
  "a corrupt frame": {
    frame: () => Buffer.from([0xff, 0xff]),
    told: [/^ligado/, /^erro ao conectar: DecodeError: .*WebcastPushFrame/, RETRY],
  },
  "a gzip bomb": {
    frame: gzipBomb,
    told: [/^ligado/, "erro ao conectar: DecodeError: The gzip data is too big.", RETRY],
  },
};

for (const [name, { options, frame, told, state, logged }] of Object.entries(FAILURES)) {
  test(`${name} is explained and tried again while the feed stays up`, async (t) => {
    const { tiktok, connector, lines, states } = await startLive(t, options);
    if (frame) {
      await tiktok.entered();
      tiktok.push.sendBytes(frame());
    }
    await until(() => lines().some((line) => line.startsWith("tentando")), "the wait");

    told.forEach((expected, index) => {
      const check = expected instanceof RegExp ? assert.match : assert.equal;
      check(lines()[index], expected);
    });
    if (state) assert.deepEqual(states().slice(0, 2), ["conectando", state]);
    if (logged) await until(() => logged.test(connector.stderr), `${logged} in the log`);
    assert.ok(await portAnswers(connector.port));
    assert.equal(await connector.kill("SIGINT"), 0);
  });
}

test("a spy whose user is not found ends after one attempt", async (t) => {
  const { connector, states } = await startLive(t, { user: "ninguem", args: ["--espiar"] });
  assert.equal(await connector.ended, 0);
  assert.deepEqual(states(), ["conectando", "usuario_nao_encontrado"]);
});
