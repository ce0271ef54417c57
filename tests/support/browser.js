import { execFileSync } from "node:child_process";
import { readFile } from "node:fs/promises";
import http from "node:http";
import path from "node:path";
import puppeteer from "puppeteer-core";
import { GAMES } from "./paths.js";
import { listen } from "./ports.js";

const CONTENT_TYPES = {
  ".css": "text/css",
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mp3": "audio/mpeg",
  ".svg": "image/svg+xml",
};

/** Starts headless Chromium, able to draw WebGL and play sound, and to reach 127.0.0.1 only. */
export async function startBrowser(t) {
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? execFileSync("which", ["chromium"]).toString().trim(),
    protocolTimeout: 300_000,
    timeout: 120_000,
    args: [
      "--autoplay-policy=no-user-gesture-required",
      "--disable-component-update",
      "--disable-quic",
      "--enable-unsafe-swiftshader",
      "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
      ...(process.getuid?.() === 0 ? ["--no-sandbox"] : []),
    ],
  });
  t.after(() => browser.close());
  return browser;
}

/** Serves a folder under a path prefix and returns the address of that prefix. */
export async function serveFolder(t, folder, prefix = "/") {
  const server = http.createServer(async (request, response) => {
    const { pathname } = new URL(request.url, "http://127.0.0.1");
    if (pathname === "/favicon.ico") return response.writeHead(204).end();
    try {
      const body = await readFile(path.join(folder, decodeURI(pathname.slice(prefix.length))));
      const type = CONTENT_TYPES[path.extname(pathname)] ?? "application/octet-stream";
      response.writeHead(200, { "Content-Type": type }).end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  // Node 18's close() returns nothing, so the two calls cannot be chained.
  t.after(() => {
    server.close();
    server.closeAllConnections();
  });
  return `http://127.0.0.1:${await listen(server)}${prefix}`;
}

/** The list that collects a page's exceptions, console errors and missing files from now on. */
export function watchProblems(page) {
  const problems = [];
  page.on("pageerror", (error) => problems.push(error.stack ?? String(error)));
  page.on("console", (message) => {
    if (message.type() === "error") problems.push(message.text());
  });
  page.on("response", (response) => {
    if (response.status() >= 400) problems.push(`${response.status()} ${response.url()}`);
  });
  return problems;
}

/**
 * Opens a page of the built games, such as "batalha/index.html?ws=1234", in a browser of its own.
 * `beforeLoad` runs in the page ahead of its scripts.
 */
export async function openGame(t, address, { width = 540, height = 960, beforeLoad } = {}) {
  const base = await serveFolder(t, GAMES, "/jogos_web/");
  const page = await (await startBrowser(t)).newPage();
  const problems = watchProblems(page);
  page.setDefaultTimeout(120_000);
  await page.setViewport({ width, height });
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
  await page.goto(base + address);
  return { page, problems, base };
}
