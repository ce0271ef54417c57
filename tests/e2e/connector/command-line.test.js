import assert from "node:assert/strict";
import {
  copyFileSync,
  existsSync,
  mkdirSync,
  readdirSync,
  realpathSync,
  writeFileSync,
} from "node:fs";
import net from "node:net";
import path from "node:path";
import { test } from "node:test";
import { connectToFeed, startConnector } from "../../support/connector.js";
import { startLive } from "../../support/live.js";
import { CONECTOR, tempFolder } from "../../support/paths.js";
import { freePort, listen, portAnswers } from "../../support/ports.js";
import { startProgram } from "../../support/process.js";
import { until } from "../../support/wait.js";

test("a wrong command line gives the usage and status 2, and records nothing", async (t) => {
  const cases = [
    [[], /informe --user @seu_usuario \(live de verdade\) ou --mock \(simulador\)\n$/],
    [["--user", ""], /informe --user/],
    [["--mock", "--nada"], /--nada/],
    [["--mock", "--interval", "logo"], /--interval/],
    [["--mock", "--usuarios", "1.5"], /--usuarios/],
    [["--mock", "--user"], /--user/],
  ];
  for (const [args, message] of cases) {
    const connector = await startConnector(t, args);
    assert.equal(await connector.ended, 2, args.join(" "));
    assert.match(connector.stderr, /^uso: conector \[-h\] \[--user USER\].*PORTA_WS\]\n/);
    assert.match(connector.stderr, message);
    assert.equal(connector.stdout, "");
    assert.deepEqual(readdirSync(connector.dataFolder), []);
  }
});

test("--help describes the connector", async (t) => {
  const connector = await startConnector(t, ["--help"]);
  assert.equal(await connector.ended, 0);
  assert.match(connector.stdout, /\n\nConector com a TikTok LIVE — seu, escrito do zero\.\n/);
  assert.match(connector.stdout, /--minutos MINUTOS +para sozinho depois de N minutos/);
});

test("the time limit ends a run, and the log tells each step", async (t) => {
  const args = ["--mock", "--user", "ana", "--usuarios", "-3", "--interval", "2"];
  const connector = await startConnector(t, [...args, "--minutos", "0.005"]);
  assert.equal(await connector.ended, 0);
  assert.equal(
    connector.stdout,
    `[conector] gravando em ${connector.recordingPath()}\n` +
      "[conector] MODO SIMULADOR — 1 espectador(es) falso(s), ~2.0s entre eventos\n" +
      "[conector] 0.005 min encerrados.\n",
  );
  assert.match(
    path.relative(connector.dataFolder, connector.recordingPath()),
    /^simulacao\/mock_\d{4}-\d\d-\d\d_\d\d-\d\d\.jsonl$/,
  );
});

test("a run takes --user without its leading at signs", async (t) => {
  const cases = [
    [{ user: "@@ninguem", args: ["--espiar"] }, "espiao/ninguem_", "não achei @ninguem no "],
    [{ user: "@", args: ["--espiar"] }, "espiao/_", "não achei @ no "],
    [
      { user: "@@streamer", args: ["--minutos", "0.005"] },
      "lives/streamer_",
      "ligado na live de @streamer",
    ],
    [
      { user: "@ana", args: ["--mock", "--espiar", "--minutos", "0.005"] },
      "simulacao/mock_",
      "MODO ",
    ],
  ];
  for (const [options, name, told] of cases) {
    const { connector, lines } = await startLive(t, options);
    assert.equal(await connector.ended, 0, options.user);
    assert.match(
      path.relative(connector.dataFolder, connector.recordingPath()),
      new RegExp(`^${name}\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d\\.jsonl$`),
    );
    assert.ok(lines()[0].startsWith(told), lines()[0]);
  }
});

test("without QUORRINPLAY_DADOS, or with it empty, a run records beside the program's folder", async (t) => {
  const resources = path.join(realpathSync(tempFolder()), "resources");
  const program = path.join(resources, "conector/conector");
  mkdirSync(path.dirname(program), { recursive: true });
  copyFileSync(CONECTOR, program);
  for (const dataFolder of [undefined, ""]) {
    const args = ["--mock", "--porta-ws", String(await freePort()), "--minutos", "0.005"];
    const run = startProgram(t, program, args, { env: { QUORRINPLAY_DADOS: dataFolder } });
    assert.equal(await run.ended, 0);
    const recording = run.stdout.match(/gravando em (.*)\n/)[1];
    assert.equal(path.dirname(recording), path.join(resources, "dados/simulacao"));
    assert.ok(existsSync(recording));
  }
});

test("an interrupt says goodbye to the feed's clients and ends with status 0", async (t) => {
  const connector = await startConnector(t, ["--mock", "--interval", "0.01"]);
  const client = await connectToFeed(t, connector.port);
  await until(() => client.frames.length > 0);
  assert.equal(await connector.kill("SIGINT"), 0);
  assert.equal(await client.closed, 1001);
  assert.ok(connector.stdout.endsWith("\n\n[conector] encerrando...\n"));
});

test("a spy run serves no feed and ends with the report of its recording", async (t) => {
  const connector = await startConnector(t, ["--mock", "--espiar", "--interval", "0.001"]);
  await until(() => connector.recordedLines().some((line) => line.includes('"gift"')));
  assert.equal(await portAnswers(connector.port), false);
  assert.equal(await connector.kill("SIGINT"), 0);
  assert.match(connector.stdout, /encerrando\.\.\.\n══ mock_.*\n(.+\n)+Maiores doadores: .+\n$/);
});

test("a port that cannot be had ends the run at once with status 1", async (t) => {
  const occupant = net.createServer();
  t.after(() => occupant.close());
  for (const port of [await listen(occupant), 70000]) {
    const connector = await startConnector(t, ["--mock"], { port });
    assert.equal(await connector.ended, 1);
    assert.match(connector.stderr, new RegExp(`não deu pra abrir a porta ${port}: `));
    assert.ok(existsSync(connector.recordingPath()));
    assert.deepEqual(connector.recordedLines(), []);
  }
});

test("a data folder that cannot be written ends the run with status 1", async (t) => {
  const dataFolder = path.join(tempFolder(), "a-file");
  writeFileSync(dataFolder, "");
  const connector = await startConnector(t, ["--mock"], { dataFolder });
  assert.equal(await connector.ended, 1);
  assert.match(connector.stderr, /não deu pra criar a pasta .*a-file\/simulacao: /);
});
