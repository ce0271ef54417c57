// Lets the C++ tests drive the stand-in. Each input line is a JSON list, a dotted member name and
// its arguments; each output line is the result. The stand-in ends with its input.
import { createInterface } from "node:readline";
import { startProxy } from "../../support/proxies.js";
import { startTikTok } from "./index.js";
import * as messages from "./messages.js";

const cleanups = [];
const context = { after: (cleanup) => cleanups.push(cleanup) };
const tiktok = await startTikTok(context, JSON.parse(process.argv[2]));
Object.assign(tiktok, { messages, startProxy: (...args) => startProxy(context, ...args) });

function evaluate(name, ...args) {
  const path = name.split(".");
  const key = path.pop();
  const owner = path.reduce((object, step) => object[step], tiktok);
  if (!(key in owner)) throw new Error(`The stand-in has no ${name}`);
  return typeof owner[key] === "function" ? owner[key](...args) : owner[key];
}

try {
  for await (const line of createInterface({ input: process.stdin })) {
    console.log(JSON.stringify((await evaluate(...JSON.parse(line))) ?? null));
  }
} finally {
  await Promise.all(cleanups.map((cleanup) => cleanup()));
}
process.exit();
