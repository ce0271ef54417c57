// Plays TikTok on 127.0.0.1: its pages and web API, the sign service and the push server.
import http from "node:http";
import https from "node:https";
import { performance } from "node:perf_hooks";
import { text } from "node:stream/consumers";
import { makeCertificate } from "../../support/certificate.js";
import { listen } from "../../support/ports.js";
import { until, witness } from "../../support/wait.js";
import { PUSH_PATH, usualAnswer } from "./answers.js";
import { PushServer } from "./push-server.js";
import { respond } from "./respond.js";

const JOURNAL_SIZE = 400;

/** An answer in a few words for the journal. */
function describe(answer, scripted) {
  const kind = ["hang", "drop", "video"].find((key) => answer[key]) ?? answer.status ?? 200;
  return scripted ? `${kind} (scripted)` : String(kind);
}

class TikTok {
  /** The one room that exists. Tests may change it at any time. */
  room = {
    user: "streamer",
    userId: "6800000000000000001",
    roomId: "7400000000000000123",
    avatar: "https://pictures.invalid/streamer.webp",
    live: true,
    /** Fields laid over the first fetch result, such as `messages` or an empty `cursor`. */
    startData: {},
    /** The push server's Handshake-Options header, such as "ping-interval=0.05". */
    handshakeOptions: "",
  };
  /** Every request so far, the push connection's handshakes among them. */
  requests = [];
  #started = performance.now();
  /** What happened, as lines with their time; a line that repeats the one before is counted. */
  #journal = [];
  push = new PushServer(this.room, (line) => this.note(line));
  /** The variables that point a connector at the stand-in. */
  env = {};
  #scripts = new Map();

  /** Changes the room. */
  set(changes) {
    Object.assign(this.room, changes);
  }

  /**
   * Scripts the next answers on a path, in place of any still waiting; see `respond` for their
   * form. Each is played once, or from then on with `repeat`. On "/push" they refuse the handshake.
   */
  answer(path, ...answers) {
    this.#scripts.set(path, answers);
  }

  /** Adds a line to the journal. */
  note(line) {
    const last = this.#journal.at(-1);
    if (last?.line === line) {
      last.times += 1;
      return;
    }
    const at = ((performance.now() - this.#started) / 1000).toFixed(3);
    this.#journal.push({ at, line, times: 1 });
    if (this.#journal.length > JOURNAL_SIZE) this.#journal.shift();
  }

  /** What has been received in all, then the journal's last lines. */
  journal(count = 40) {
    const types = new Map();
    for (const { payload_type } of this.push.frames) {
      types.set(payload_type, (types.get(payload_type) ?? 0) + 1);
    }
    const frames = [...types].map(([type, n]) => `${type} ×${n}`).join(", ") || "none";
    const open = this.push.sockets.length;
    const lines = this.#journal.slice(-count);
    return [
      `${this.requests.length} requests; push frames: ${frames}; ${open} push connections open`,
      ...lines.map(({ at, line, times }) => `${at} s ${line}${times > 1 ? ` (×${times})` : ""}`),
    ];
  }

  requestsTo(path) {
    return this.requests.filter((request) => request.path === path);
  }

  /** The frames received of one type: "im_enter_room", "hb" or "ack". */
  framesOf(type) {
    return this.push.frames.filter((frame) => frame.payload_type === type);
  }

  /** Waits until clients have entered the room `count` times in all. */
  entered(count = 1) {
    return until(() => this.framesOf("im_enter_room").length >= count, `room entry ${count}`);
  }

  async serve(incoming, response) {
    const request = this.#record(incoming, await text(incoming).catch(() => ""));
    const scripted = this.#scripted(request.path);
    const answer = scripted ?? usualAnswer(this.room, request);
    this.note(`${request.method} ${request.path} → ${describe(answer, scripted)}`);
    respond(response, answer);
  }

  upgrade(incoming, connection, head) {
    const { path } = this.#record(incoming, "");
    const refusal = path === PUSH_PATH ? this.#scripted(path) : { status: 404 };
    this.note(`upgrade ${path} → ${refusal ? describe(refusal, true) : "accepted"}`);
    if (!refusal) return this.push.accept(incoming, connection, head);

    const response = new http.ServerResponse(incoming);
    response.assignSocket(connection.on("error", () => {}));
    response.on("finish", () => connection.end());
    respond(response, refusal);
  }

  #record({ method, url, headers, socket }, body) {
    const { pathname, searchParams } = new URL(url, this.room.origin);
    const query = Object.fromEntries(searchParams);
    const peer = socket.remoteAddress;
    this.requests.push({ method, url, path: pathname, query, headers, body, peer });
    return this.requests.at(-1);
  }

  #scripted(path) {
    const answers = this.#scripts.get(path) ?? [];
    return answers[0]?.repeat ? answers[0] : answers.shift();
  }
}

/** Starts the stand-in until `t`'s `after` hook runs. Options other than `tls` change the room. */
export async function startTikTok(t, { tls = false, ...room } = {}) {
  const tiktok = new TikTok();
  const certificate = tls ? makeCertificate() : null;
  const server = tls ? https.createServer(certificate) : http.createServer();
  const connections = new Set();
  server.on("connection", (connection) => connections.add(connection));
  server.on("request", (...event) => tiktok.serve(...event));
  server.on("upgrade", (...event) => tiktok.upgrade(...event));
  witness(t, "the stand-in for TikTok saw (seconds from its start)", () =>
    tiktok.journal().join("\n"),
  );
  t.after(() => {
    server.close();
    for (const connection of connections) connection.destroy();
  });

  const origin = `${tls ? "https" : "http"}://127.0.0.1:${await listen(server)}`;
  tiktok.set({ ...room, origin });
  tiktok.env = {
    TIKTOK_APP_URL: origin,
    TIKTOK_WEBCAST_URL: `${origin}/webcast`,
    SIGN_API_URL: origin,
    ...(tls && { SSL_CERT_FILE: certificate.file }),
  };
  return tiktok;
}
