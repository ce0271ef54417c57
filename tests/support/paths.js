import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

export const ROOT = fileURLToPath(new URL("../..", import.meta.url));

/** The built product under test. VEXLO_DIST points the tests at another build. */
export const DIST = path.resolve(ROOT, process.env.VEXLO_DIST ?? "build/release/dist");
export const CONECTOR = path.join(DIST, "resources/conector/conector");
export const RESUMO_LIVE = path.join(DIST, "resources/conector/resumo_live");
export const LAUNCHER = path.join(DIST, "vexlo_launcher");
export const GAMES = path.join(DIST, "resources/games");

const tempFolders = [];
process.on("exit", () => {
  for (const folder of tempFolders) rmSync(folder, { recursive: true, force: true, maxRetries: 3 });
});

/** A new empty folder that is removed when the process ends. */
export function tempFolder() {
  tempFolders.push(mkdtempSync(path.join(tmpdir(), "vexlo-")));
  return tempFolders.at(-1);
}
