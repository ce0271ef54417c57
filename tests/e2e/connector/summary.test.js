import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { copyFileSync, mkdirSync, utimesSync, writeFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { CONECTOR, DIST, RESUMO_LIVE, tempFolder } from "../../support/paths.js";

const dataFolder = tempFolder();

function addFile(name, modified, content = "") {
  const file = path.join(dataFolder, name);
  mkdirSync(path.dirname(file), { recursive: true });
  writeFileSync(file, content);
  utimesSync(file, modified, modified);
  return file;
}

function summarize(...args) {
  const env = { ...process.env, QUORRINPLAY_DADOS: dataFolder };
  return spawnSync(RESUMO_LIVE, args, { env, encoding: "utf8" });
}

addFile("espiao/z.jsonl", 1000);
addFile("espiao/a.jsonl", 3000);
addFile("espiao/m.jsonl", 2000);
addFile("espiao/notas.txt", 4000);
mkdirSync(path.join(dataFolder, "espiao/pasta.jsonl"));
utimesSync(path.join(dataFolder, "espiao/pasta.jsonl"), 5000, 5000);
const named = addFile("lives/live.jsonl", 1000);

test("reports on the named recordings, then on a folder's by age", () => {
  const cases = [
    [["--pasta", "espiao"], "z m a"],
    [["--ultimo", "espiao", "--pasta", "lives"], "a"],
    [["--ultimo", "", "--pasta", "espiao"], "z m a"],
    [[named, named, "--pasta", "lives"], "live live live"],
    [["--ultimo", "ausente", named], "live"],
    [["--pasta", path.join(dataFolder, "lives")], "live"],
  ];
  for (const [args, names] of cases) {
    const reports = names.split(" ").map((name) => `${name}.jsonl: vazio\n`);
    const { status, stdout } = summarize(...args);
    assert.deepEqual({ status, stdout }, { status: 0, stdout: reports.join("\n") }, args.join(" "));
  }
});

test("as shipped, it reads the connector's data folder unless told otherwise", () => {
  // The layout of the build, copied: the connector records in "dados" beside its own folder.
  const shipped = tempFolder();
  const program = path.join(shipped, path.relative(DIST, RESUMO_LIVE));
  mkdirSync(path.dirname(program), { recursive: true });
  copyFileSync(RESUMO_LIVE, program);
  const connector = path.join(shipped, path.relative(DIST, CONECTOR));
  const recording = path.join(connector, "../../dados/lives/canal.jsonl");
  mkdirSync(path.dirname(recording), { recursive: true });
  writeFileSync(recording, "");
  const env = { ...process.env };
  delete env.QUORRINPLAY_DADOS;
  const { status, stdout } = spawnSync(program, ["--ultimo", "lives"], { env, encoding: "utf8" });
  assert.deepEqual({ status, stdout }, { status: 0, stdout: "canal.jsonl: vazio\n" });
});

test("reports on a recording with Windows line ends and a lone surrogate", () => {
  const lines = [
    '{"type": "viewers", "ts": 100.0, "user": null, "data": {"total": 40}}',
    '{"type": "gift", "ts": 130.5, "user": {"id": "ana", "nickname": "Ana 🌹", "avatar": null}, ' +
      '"data": {"name": "\\ud83c", "count": 5, "coins": 1, "total_coins": 5}}',
    "not a packet",
    '{"type": "chat", "ts": 1900.0, "user": {"id": "bia", "nickname": "bia", "avatar": null}, ' +
      '"data": {"text": "oi"}}',
  ];
  const file = addFile("copiadas/canal.jsonl", 1000, lines.join("\r\n") + "\r\n");
  const { status, stdout } = summarize(file);
  assert.equal(status, 0);
  assert.equal(
    stdout,
    "══ canal.jsonl\n" +
      "Duração: 30 min\n" +
      "Espectadores: média 40 | pico 40\n" +
      "Comentários: 1 (1 pessoas) | Curtidas: 0 | Seguiu: 0 | Compartilhou: 0\n" +
      "Presentes: 1 envios | 5 moedas ≈ US$ 0.03 pro streamer | 10 moedas/hora\n" +
      "Doadores: 1 de 2 que interagiram (50%)\n" +
      "Concentração: o maior doador = 100% das moedas | top 10% (1) = 100%\n" +
      "Envios por faixa de preço: 1 (rosa): 1\n" +
      "Presentes que mais renderam: ? 5\n" +
      "Maiores doadores: Ana 🌹 5\n",
  );
});

test("prints no report at all when something is wrong", () => {
  const cases = [
    [[], 2, /^uso: .*\[arquivos \.\.\.\]\n.*nenhuma gravação informada\n$/],
    [["--ultimo", "ausente"], 2, /nenhuma gravação informada/],
    [["--ultimo"], 2, /^uso: /],
    [["--nada", named], 2, /^uso: /],
    [[named, "falta.jsonl"], 1, /não deu pra ler falta\.jsonl: /],
    [[named, addFile("binario.jsonl", 1, Buffer.from([0xff]))], 1, /não é texto UTF-8/],
  ];
  for (const [args, expected, message] of cases) {
    const { status, stdout, stderr } = summarize(...args);
    assert.deepEqual({ status, stdout }, { status: expected, stdout: "" }, args.join(" "));
    assert.match(stderr, message);
  }
});
