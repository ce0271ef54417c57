import assert from "node:assert/strict";
import { existsSync, readdirSync, readFileSync, statSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { ACCOUNT, startMaker } from "../../stand-ins/maker/server.js";
import { makeCertificate } from "../../support/certificate.js";
import { startLauncher } from "../../support/launcher.js";
import { LAUNCHER, tempFolder } from "../../support/paths.js";
import { portAnswers } from "../../support/ports.js";
import { startProgram } from "../../support/process.js";
import { until } from "../../support/wait.js";
import { startSignedIn } from "./pages.js";

const FEED_PORT = 18765;

test("a content update brings a game that then plays", async (t) => {
  const { maker, launcher } = await startSignedIn(t);
  const game = { id: "pipa", demo: true };
  await assert.rejects(launcher.invoke("game_open", game), /não disponível/);
  // After the page's own first check, which would install the update by itself.
  await until(() => maker.requests.some((call) => call.path.endsWith("manifest.json")));

  maker.publishContent({
    revision: "2",
    files: {
      "jogos_web/pipa/index.html": '<body><script src="jogo.js"></script>',
      "jogos_web/pipa/jogo.js": 'document.body.id = "pipa-no-ar";',
    },
  });
  assert.equal((await launcher.invoke("conferir_atualizacao")).arquivos, 2);
  assert.equal(await launcher.invoke("instalar_atualizacao"), null);
  await launcher.invoke("game_open", game);
  await (await launcher.gamePage("pipa")).waitForSelector("#pipa-no-ar");
  assert.equal(await launcher.invoke("conferir_atualizacao"), null);
});

test("the launcher hands over to a signed installer and leaves no connector", async (t) => {
  const { maker, launcher, page } = await startSignedIn(t);
  await launcher.invoke("connector_start", { user: "", mock: true, game: "batalha" });
  await launcher.invoke("game_open", { id: "batalha", demo: false });
  await until(() => portAnswers(FEED_PORT), "the feed");

  const report = path.join(tempFolder(), "report");
  const installer = `#!/bin/sh
    kill -0 ${launcher.connectorPid()} 2>/dev/null && connector=alive || connector=gone
    echo "$* $connector" > ${report}~ && mv ${report}~ ${report}`;
  maker.publishRelease({ version: "0.5.0", installer });
  await page.evaluate(() => void window.VexloShell.invoke("app_update_run"));

  assert.equal(await launcher.ends(), 0);
  await until(() => existsSync(report), "the installer to run");
  assert.equal(readFileSync(report, "utf8"), "--passive gone\n");
});

/** Each file and folder below `folder`, with the bytes of each file. */
function treeOf(folder) {
  return readdirSync(folder, { recursive: true })
    .sort()
    .map((name) => {
      const file = path.join(folder, name);
      return [name, statSync(file).isFile() ? readFileSync(file, "base64") : "folder"];
    });
}

test("a server whose certificate is not trusted hears nothing", async (t) => {
  const maker = await startMaker(t);
  const ran = path.join(tempFolder(), "ran");
  maker.publishContent({ revision: "2", files: { "jogos_web/pipa/index.html": "nova" } });
  maker.publishRelease({ version: "9.0.0", installer: `#!/bin/sh\ntouch ${ran}` });
  const launcher = await startLauncher(t, { env: { SSL_CERT_FILE: makeCertificate().file } });
  const content = path.join(launcher.dataFolder, "game-content");
  const before = treeOf(content);
  const login = { ...ACCOUNT, register: false, phone: "", referralCode: "", confirmation: "" };
  const refusals = {
    account_auth: "Sem conexão com o servidor Vexlo.",
    instalar_atualizacao: "Servidor de atualizações indisponível.",
    app_update_run: /^Não foi possível consultar as atualizações: .*certificate/,
  };
  for (const [command, message] of Object.entries(refusals)) {
    await assert.rejects(launcher.invoke(command, login), { message });
  }
  assert.deepEqual(maker.requests, []);
  assert.deepEqual(treeOf(content), before);
  for (const left of ["game-content-next", "game-content-previous", "vexlo-setup"]) {
    assert.equal(existsSync(path.join(launcher.dataFolder, left)), false, left);
  }
  assert.equal(existsSync(ran), false);
});

test("a web API without TLS ends the start", async (t) => {
  const program = startProgram(t, LAUNCHER, [], {
    env: { VEXLO_API_URL: "http://127.0.0.1/api/v1/launcher" },
  });
  assert.equal(await program.ended, 1);
  assert.match(program.stderr, /^Erro ao iniciar Vexlo: .*https/m);
});

test("the group's link and the log folder go to the desktop's opener, one address each", async (t) => {
  const launcher = await startLauncher(t);
  await launcher.invoke("network_open", { url: 'https://127.0.0.1/convite/a b"; -x' });
  await until(() => launcher.opened().length > 0);
  await launcher.invoke("logs_open");
  await until(() => launcher.opened().length > 1);
  assert.deepEqual(launcher.opened(), [
    "https://127.0.0.1/convite/a%20b%22;%20-x",
    `file://${launcher.dataFolder}`,
  ]);
});
