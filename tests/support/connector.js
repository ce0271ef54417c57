import { once } from "node:events";
import { readdirSync, readFileSync } from "node:fs";
import path from "node:path";
import WebSocket from "ws";
import { CONECTOR, tempFolder } from "./paths.js";
import { freePort, portAnswers } from "./ports.js";
import { startProgram } from "./process.js";
import { lastLines, until, witness } from "./wait.js";

/** Starts the built connector on a free port, with a data folder of its own. */
export async function startConnector(t, args, { port, env, dataFolder = tempFolder() } = {}) {
  port ??= await freePort();
  const program = startProgram(t, CONECTOR, ["--porta-ws", String(port), ...args], {
    env: { QUORRINPLAY_DADOS: dataFolder, ...env },
  });
  witness(t, `the connector on port ${port}, last lines of its output`, () =>
    lastLines(`${program.stdout}\n${program.stderr}`),
  );
  return Object.assign(program, {
    port,
    dataFolder,
    /** The path of the session's recording, once the connector has announced it. */
    recordingPath: () => program.stdout.match(/gravando em (.*)\n/)?.[1],
    /** The whole lines recorded so far. */
    recordedLines: () => recordedLines(dataFolder),
  });
}

/** The whole lines of every recording in a data folder. */
export function recordedLines(dataFolder) {
  return readdirSync(dataFolder, { recursive: true })
    .filter((name) => name.endsWith(".jsonl"))
    .sort()
    .flatMap((name) => readFileSync(path.join(dataFolder, name), "utf8").split("\n").slice(0, -1));
}

/**
 * Connects to a feed as soon as it listens, at `path` if given. `frames` fills with the texts
 * received.
 */
export async function connectToFeed(t, port, { path = "", ...options } = {}) {
  await until(() => portAnswers(port), `a feed on port ${port}`);
  const socket = new WebSocket(`ws://127.0.0.1:${port}${path}`, options);
  const frames = [];
  const closed = new Promise((resolve) => socket.on("close", resolve));
  socket.on("message", (data) => frames.push(String(data)));
  socket.on("error", () => {});
  t.after(() => socket.terminate());
  await once(socket, "open");
  return { socket, frames, closed, packets: () => frames.map((frame) => JSON.parse(frame)) };
}
