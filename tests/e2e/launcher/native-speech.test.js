import assert from "node:assert/strict";
import { once } from "node:events";
import { existsSync, readFileSync, writeFileSync } from "node:fs";
import net from "node:net";
import path from "node:path";
import { test } from "node:test";
import { startLauncher } from "../../support/launcher.js";
import { tempFolder } from "../../support/paths.js";
import { startProgram } from "../../support/process.js";
import { until } from "../../support/wait.js";

/** The real speech server, speaking into no sound card and logging what it is told. */
async function startSpeechServer(t) {
  const folder = tempFolder();
  const socket = path.join(folder, "socket");
  writeFileSync(path.join(folder, ".libao"), "default_driver=null\n");
  writeFileSync(
    path.join(folder, "speechd.conf"),
    'AudioOutputMethod "libao"\nAddModule "espeak-ng" "sd_espeak-ng" ""\n',
  );
  const options = { "-C": folder, "-L": folder, "-S": socket, "-P": `${socket}.pid`, "-l": "5" };
  startProgram(t, "speech-dispatcher", ["-s", "-t", "0", ...Object.entries(options).flat()], {
    env: { HOME: folder, XDG_RUNTIME_DIR: folder },
    stdio: "ignore",
  });
  await until(() => existsSync(socket), "the speech server");
  return {
    env: { SPEECHD_ADDRESS: `unix_socket:${socket}` },
    log: () => readFileSync(path.join(folder, "speech-dispatcher.log"), "utf8"),
  };
}

/** Runs in the page: speaks the texts, cancels if asked, and returns how each one ended. */
function speak(texts, cancel) {
  const endings = texts.map((text) => {
    const utterance = Object.assign(new SpeechSynthesisUtterance(text), { lang: "pt-BR" });
    if (cancel) utterance.onstart = () => speechSynthesis.cancel();
    speechSynthesis.speak(utterance);
    return new Promise((resolve) => {
      utterance.onend = () => resolve("spoken");
      utterance.addEventListener("error", (event) => resolve(event.error));
    });
  });
  return Promise.all(endings);
}

test("the main page speaks with the system's voices", async (t) => {
  const server = await startSpeechServer(t);
  const { page } = await startLauncher(t, { env: server.env });
  await page.waitForFunction(() => speechSynthesis.getVoices().length > 0);
  const firstVoice = (language) =>
    page.evaluate((lang) => speechSynthesis.getVoices().find((v) => v.lang === lang), language);
  assert.equal((await firstVoice("pt-BR")).name, "Portuguese (Brazil)");
  assert.equal((await firstVoice("en-US")).name, "English (America)");

  const long = "Uma frase que nunca acaba. ".repeat(200);
  assert.deepEqual(await page.evaluate(speak, [long, "Nunca dita"], true), [
    "canceled",
    "canceled",
  ]);
  const gifts = ["Ana mandou Rosa!", "Bia mandou Leão!"];
  assert.deepEqual(await page.evaluate(speak, gifts), ["spoken", "spoken"]);

  const log = server.log();
  assert.match(log, /synthesis_voice=Portuguese \(Brazil\)\n[^]*Ana mandou Rosa![^]*Bia mandou/);
  assert.doesNotMatch(log, /Nunca dita/);
});

test("without a speech engine a text ends at once, unspoken", async (t) => {
  const launcher = await startLauncher(t);
  assert.deepEqual(await launcher.page.evaluate(speak, ["Olá"]), ["synthesis-unavailable"]);
  assert.equal(await launcher.close(), 0);
});

test("a speech server that hangs delays neither the page nor the exit", async (t) => {
  const socket = path.join(tempFolder(), "socket");
  const mute = net.createServer((client) => client.resume()).listen(socket);
  const called = once(mute, "connection");
  t.after(() => mute.close());

  const launcher = await startLauncher(t, { env: { SPEECHD_ADDRESS: `unix_socket:${socket}` } });
  await called;
  assert.equal((await launcher.invoke("connector_status")).running, false);
  assert.equal(await launcher.close(), 0);
});
