// Runs a program beside the stand-in, and ends with it: node run.js <folder> <program> [argument...]
// The folder keeps the stand-in's accounts and other records between runs.
import { spawn } from "node:child_process";
import { once } from "node:events";
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { tempFolder } from "../../support/paths.js";
import { startMaker } from "./server.js";

const SYSTEM_ROOTS = "/etc/ssl/certs/ca-certificates.crt";

/** The connector inherits the setting and must still trust TikTok, so the usual roots stay. */
function rootsWith(certificateFile) {
  const sources = [process.env.SSL_CERT_FILE ?? SYSTEM_ROOTS, certificateFile];
  const file = path.join(tempFolder(), "roots.pem");
  writeFileSync(file, sources.map((source) => readFileSync(source, "utf8")).join("\n"));
  return file;
}

function explainBusyPort(error) {
  if (error.code !== "EADDRINUSE") throw error;
  console.error(`Port ${error.port} is taken. Is another Vexlo already running?`);
  process.exit(1);
}

const [folder, program, ...args] = process.argv.slice(2);
const untilExit = { after() {} };
const maker = await startMaker(untilExit, { folder }).catch(explainBusyPort);
// Only tests read the requests, and they hold passwords.
delete maker.requests;

const noProxy = ["127.0.0.1", process.env.no_proxy ?? process.env.NO_PROXY].filter(Boolean).join();
const child = spawn(program, args, {
  stdio: "inherit",
  env: { ...process.env, SSL_CERT_FILE: rootsWith(maker.certificateFile), no_proxy: noProxy },
});
for (const signal of ["SIGINT", "SIGTERM"]) process.on(signal, () => child.kill(signal));
const [status] = await once(child, "exit");
process.exit(status ?? 1);
