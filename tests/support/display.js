import { execFile } from "node:child_process";
import { promisify } from "node:util";
import { startProgram } from "./process.js";
import { until } from "./wait.js";

/** A virtual screen with a window manager, and what a user can do to the windows on it. */
export async function startDisplay(t) {
  const screen = ["-screen", "0", "1920x1200x24", "-noreset"];
  const server = startProgram(t, "Xvfb", ["-displayfd", "1", ...screen]);
  const name = `:${await until(() => server.stdout.match(/^(\d+)\n/)?.[1], "the display")}`;
  const env = { ...process.env, DISPLAY: name };
  const run = async (...words) =>
    (await promisify(execFile)(words[0], words.slice(1).map(String), { env })).stdout;

  startProgram(t, "openbox", [], { env });
  await until(() => run("wmctrl", "-m").catch(() => false), "the window manager");

  /** Each open window's id, inner size and title. */
  async function windows() {
    // Listing fails while there is no window yet, or when one closes meanwhile.
    const list = await run("wmctrl", "-lG").catch(() => "");
    return [...list.matchAll(/^(\S+)(?: +\S+){3} +(\d+) +(\d+) +\S+ (.*)$/gm)].map(
      ([, id, width, height, title]) => ({ id, width: +width, height: +height, title }),
    );
  }

  const windowTitled = (title) =>
    until(async () => (await windows()).find((found) => found.title === title), `window ${title}`);
  const idOf = async (title) => (await windowTitled(title)).id;

  return {
    name,
    windows,
    windowTitled,
    close: async (title) => run("wmctrl", "-ic", await idOf(title)),
    minimise: async (title) => run("xdotool", "windowminimize", "--sync", await idOf(title)),
    resize: async (title, ...size) => run("xdotool", "windowsize", await idOf(title), ...size),
    screenshot: (file) => run("ffmpeg", "-y", "-f", "x11grab", "-i", name, "-frames:v", 1, file),
  };
}
