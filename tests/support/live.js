import { once } from "node:events";
import { startTikTok } from "../stand-ins/tiktok/index.js";
import { startConnector } from "./connector.js";

/**
 * Starts the stand-in for TikTok and the built connector on its live. `prepare` may script the
 * stand-in first; the remaining options are the stand-in's.
 */
export async function startLive(t, { user = "streamer", args = [], env, prepare, ...room } = {}) {
  const tiktok = await startTikTok(t, room);
  prepare?.(tiktok);
  const connector = await startConnector(t, ["--user", user, ...args], {
    env: { SIGN_API_KEY: "", ...tiktok.env, ...env },
  });
  const recorded = () => connector.recordedLines().map((line) => JSON.parse(line));
  return {
    tiktok,
    connector,
    recorded,
    states: () => recorded().flatMap(({ data }) => data.estado ?? []),
    /** The connector's status lines after the one that names the recording, without their prefix. */
    lines: () => [...connector.stdout.matchAll(/^\[conector\] (.*)\n/gm)].map((m) => m[1]).slice(1),
  };
}

/** A client sees its handshake end a moment before the feed counts it in; a pong comes after. */
export async function countedIn(socket) {
  socket.ping();
  await once(socket, "pong");
}
