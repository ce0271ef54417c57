import { spawnSync } from "node:child_process";
import { existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import puppeteer from "puppeteer-core";
import { watchProblems } from "./browser.js";
import { startDisplay } from "./display.js";
import { LAUNCHER, tempFolder } from "./paths.js";
import { freePort, portAnswers } from "./ports.js";
import { startProgram } from "./process.js";
import { lastLines, told, until, witness } from "./wait.js";

export const MAIN_TITLE = "Vexlo 0.4.5";
const PAGE_TIMEOUT_MS = 120_000;

/** Puts an opener on the path that only writes down its arguments, one to a line. */
function fakeOpener(home) {
  const folder = path.join(home, "bin");
  const log = path.join(home, "opened.txt");
  mkdirSync(folder, { recursive: true });
  const script = `#!/bin/sh\nprintf '%s\\n' "$@" >> '${log}'\n`;
  writeFileSync(path.join(folder, "xdg-open"), script, { mode: 0o755 });
  const opened = () => (existsSync(log) ? readFileSync(log, "utf8").split("\n").slice(0, -1) : []);
  return { folder, opened };
}

/** The ids of the live processes that `pgrep` finds. */
function findProcesses(...criteria) {
  const { stdout } = spawnSync("pgrep", ["--runstates", "D,R,S,T", ...criteria.map(String)]);
  return String(stdout).split("\n").filter(Boolean).map(Number);
}

function killGroup(leader) {
  try {
    process.kill(-leader, "SIGKILL");
  } catch {
    // Nothing of it is left.
  }
}

async function pageAt(browser, matches, what) {
  const target = await until(() => browser.targets().findLast((t) => matches(t.url())), what);
  const page = await target.page();
  page.setDefaultTimeout(PAGE_TIMEOUT_MS);
  await told(page.waitForFunction(() => document.readyState === "complete"));
  return page;
}

/**
 * Starts the built launcher on a display of its own and attaches to its main page. It trusts
 * `maker`'s certificate, has no speech engine unless `env` names one, and keeps its files in `home`.
 */
export async function startLauncher(t, { maker, home = tempFolder(), env } = {}) {
  // The launcher must be gone before its display is.
  const cleanUps = [];
  const scope = { after: (cleanUp) => cleanUps.unshift(cleanUp) };
  t.after(async () => {
    for (const cleanUp of cleanUps) await cleanUp();
  });

  const display = await startDisplay(scope);
  const opener = fakeOpener(home);
  const dataFolder = path.join(home, "data");
  const debugPort = await freePort();
  const program = startProgram(scope, LAUNCHER, [], {
    detached: true,
    env: {
      DISPLAY: display.name,
      HOME: home,
      PATH: opener.folder + path.delimiter + process.env.PATH,
      QT_QPA_PLATFORM: "xcb",
      QTWEBENGINE_CHROMIUM_FLAGS: "--ignore-gpu-blocklist",
      QTWEBENGINE_REMOTE_DEBUGGING: `127.0.0.1:${debugPort}`,
      ...(process.getuid() === 0 && { QTWEBENGINE_DISABLE_SANDBOX: "1" }),
      QUORRINPLAY_DADOS: path.join(home, "dados"),
      SPEECHD_ADDRESS: `unix_socket:${path.join(home, "no-speech")}`,
      SPEECHD_CMD: "/bin/false",
      SSL_CERT_FILE: maker?.certificateFile,
      VEXLO_DATA_FOLDER: dataFolder,
      XDG_RUNTIME_DIR: home,
      no_proxy: "127.0.0.1",
      ...env,
    },
  });
  scope.after(() => killGroup(program.pid));
  // A launcher that ends unasked takes its web engine along, and a test sees only a lost page.
  let asked = false;
  let ending;
  program.ended.then((status) => {
    ending = status;
    if (asked) return;
    const output = lastLines(`${program.stdout}\n${program.stderr}`) || "(no output)";
    console.error(`The launcher ended unasked (${status}); its last output:\n${output}`);
  });
  const connectorLog = path.join(dataFolder, "conector.log");
  witness(scope, "the connector's log, last lines", () =>
    existsSync(connectorLog) ? lastLines(readFileSync(connectorLog, "utf8")) : "(no log yet)",
  );

  await until(() => portAnswers(debugPort), "the launcher's web engine");
  const browser = await puppeteer.connect({
    browserURL: `http://127.0.0.1:${debugPort}`,
    defaultViewport: null,
    protocolTimeout: PAGE_TIMEOUT_MS,
  });
  scope.after(async () => {
    // Whatever ended the launcher is told before the test's files go.
    if (!asked && !browser.connected) await until(() => ending !== undefined, "the launcher's end");
    asked = true;
    await browser.disconnect();
  });
  const page = await pageAt(browser, (url) => url.startsWith("vexlo:"), "the main page");

  /** Every process that the launcher has started and that still runs, and the launcher itself. */
  const processes = () => findProcesses("--session", program.pid);

  return {
    page,
    program,
    display,
    home,
    dataFolder,
    problems: watchProblems(page),
    opened: opener.opened,
    screenshot: display.screenshot,
    connectorPid: () => findProcesses("--parent", program.pid, "--exact", "conector")[0],
    processes,
    gamePage: (id) => pageAt(browser, (url) => url.includes(`/jogos_web/${id}/`), `game ${id}`),

    /** Calls a native command as the page would. A refusal is thrown with its text. */
    async invoke(command, args) {
      const call = (...words) => Promise.allSettled([window.VexloShell.invoke(...words)]);
      const [{ status, value, reason }] = await page.evaluate(call, command, args);
      if (status === "rejected") throw new Error(reason);
      return value;
    },

    async resize(width, height) {
      await display.resize(MAIN_TITLE, width, height);
      await told(page.waitForFunction(`innerWidth === ${width} && innerHeight === ${height}`));
    },

    /** Resolves with the exit status of a launcher that the test has made end by itself. */
    ends() {
      asked = true;
      return program.ended;
    },

    kill() {
      asked = true;
      process.kill(program.pid, "SIGKILL");
    },

    /** Closes the main window as its button would, and resolves with the exit status. */
    async close() {
      asked = true;
      await display.close(MAIN_TITLE);
      await until(() => !processes().includes(program.pid), "the exit");
      return program.ended;
    },
  };
}
