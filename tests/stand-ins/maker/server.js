// Plays the maker's services for the launcher: web API, content server and release feed.
import { once } from "node:events";
import { readdirSync } from "node:fs";
import https from "node:https";
import { makeCertificate } from "../../support/certificate.js";
import { listen } from "../../support/ports.js";
import { readBody, Refusal, Router, sendJson } from "./http.js";
import { Sessions } from "./sessions.js";
import { Store } from "./store.js";

/** Where a build with the default settings looks for the maker (cmake/LauncherSettings.cmake). */
const PORT = 18443;
const ROUTES = new URL("routes/", import.meta.url);

/** Credentials that the stand-in accepts for a new account. */
export const ACCOUNT = { name: "Ana Lima", email: "ana@example.com", password: "uma-senha-longa" };

/**
 * Starts the stand-in. Each file of routes/ adds one subject, and may return helpers that become
 * part of the result. A route returns its JSON reply, throws a Refusal, or returns nothing and uses
 * the response itself. With a `folder` the records are kept between runs.
 */
export async function startMaker(t, { folder } = {}) {
  const certificate = makeCertificate();
  const router = new Router();
  const store = new Store(folder);
  const sessions = new Sessions();
  const route = (name, handler) => router.add(name, handler);
  const signedIn = (call) => sessions.accountOf(call);
  const origin = `https://127.0.0.1:${PORT}`;
  const maker = { origin, certificateFile: certificate.file, requests: [], override: route };

  for (const file of readdirSync(ROUTES).sort()) {
    const { default: addSubject } = await import(new URL(file, ROUTES));
    Object.assign(maker, addSubject({ route, store, sessions, signedIn, origin }));
  }

  async function answer(request, response) {
    const { method, headers } = request;
    const path = new URL(request.url, origin).pathname;
    const call = { method, path, headers, body: await readBody(request) };
    maker.requests?.push(call);
    const { handler, params } = router.find(method, path);
    const reply = await handler({ ...call, params }, response);
    store.save();
    if (reply !== undefined && !response.headersSent) sendJson(response, 200, reply);
  }

  const server = https.createServer(certificate, (request, response) => {
    answer(request, response).catch((error) => {
      if (error instanceof Refusal) return sendJson(response, error.status, error.body);
      console.error(error);
      response.destroy();
    });
  });
  await listen(server, PORT);
  t.after(() => {
    // Node 18's close() returns nothing, so the two calls cannot be chained.
    server.close();
    server.closeAllConnections();
    return once(server, "close");
  });
  return maker;
}
