import { writeFileSync } from "node:fs";
import net from "node:net";
import path from "node:path";
import { tempFolder } from "./paths.js";
import { freePort, listen, portAnswers } from "./ports.js";
import { startProgram } from "./process.js";
import { until } from "./wait.js";

/** The proxies call out from this address, by which a server can tell that one was used. */
const PROXY_PEER = "127.0.0.2";

function startTinyproxy(t, port, { username, password }) {
  const settings = [`Port ${port}`, "Listen 127.0.0.1", `Bind ${PROXY_PEER}`, "Timeout 600"];
  if (username) settings.push(`BasicAuth ${username} ${password}`);
  const file = path.join(tempFolder(), "tinyproxy.conf");
  writeFileSync(file, settings.join("\n") + "\n");
  startProgram(t, "tinyproxy", ["-d", "-c", file]);
}

function startMicrosocks(t, port, { username, password }) {
  const login = username ? ["-u", username, "-P", password] : [];
  startProgram(t, "microsocks", ["-i", "127.0.0.1", "-p", `${port}`, "-b", PROXY_PEER, ...login]);
}

// Neither of the real proxies speaks SOCKS4, which knows a user name but no password.
async function startSocks4(t, port, { username = "" }) {
  const reply = (granted) => Buffer.from([0, granted ? 0x5a : 0x5d, 0, 0, 0, 0, 0, 0]);
  const server = net.createServer((client) => {
    t.after(() => client.destroy());
    client.on("error", () => {});
    client.once("data", (request) => {
      if (String(request.subarray(8, -1)) !== username) return client.end(reply(false));
      const host = request.subarray(4, 8).join(".");
      const target = net.connect({ host, port: request.readUInt16BE(2), localAddress: PROXY_PEER });
      target.on("error", () => client.destroy());
      target.on("connect", () => {
        client.write(reply(true));
        client.pipe(target).pipe(client);
      });
    });
  });
  t.after(() => server.close());
  await listen(server, port);
}

const STARTERS = { http: startTinyproxy, socks4: startSocks4, socks5: startMicrosocks };

/** Starts an "http", "socks4" or "socks5" proxy. Returns its address, credentials included. */
export async function startProxy(t, scheme, credentials = {}) {
  const port = await freePort();
  await STARTERS[scheme](t, port, credentials);
  await until(() => portAnswers(port), `the ${scheme} proxy`);
  const login = credentials.username ? `${credentials.username}:${credentials.password}@` : "";
  return `${scheme}://${login}127.0.0.1:${port}`;
}
