import { once } from "node:events";
import { WebSocketServer } from "ws";
import { until } from "./wait.js";

/** A live packet as the connector sends it. `user` is a handle, a user object or null. */
export function packet(type, user, data = {}) {
  if (typeof user === "string") user = { id: user, nickname: user, avatar: null };
  return { type, ts: Date.now() / 1000, user, data };
}

export function giftPacket(user, name, coins, count = 1) {
  return packet("gift", user, { name, count, coins, total_coins: coins * count });
}

/** A feed in the connector's place, which sends exactly what the test tells it to. */
export async function startFeed(t, port = 0) {
  const server = new WebSocketServer({ host: "127.0.0.1", port });
  await once(server, "listening");
  const feed = {
    port: server.address().port,
    clients: server.clients,
    connected: () => until(() => server.clients.size > 0, "a feed client"),
    /** Sends packets to every client; a text goes out as it is. */
    send(...packets) {
      for (const item of packets) {
        const frame = typeof item === "string" ? item : JSON.stringify(item);
        for (const client of server.clients) client.send(frame);
      }
    },
    close() {
      for (const client of server.clients) client.terminate();
      return new Promise((resolve) => server.close(resolve));
    },
  };
  t.after(feed.close);
  return feed;
}
