import { WebSocketServer } from "ws";
import { decodeClientFrame, encodePush } from "./wire.js";

/** TikTok's push server. Its commands act on every open connection. */
export class PushServer {
  /** Every frame received, decoded. */
  frames = [];
  /** The close code of every connection that has ended. */
  closeCodes = [];
  #server = new WebSocketServer({ noServer: true, perMessageDeflate: false });
  #note;

  /** `note` takes a line for the stand-in's journal. */
  constructor(room, note = () => {}) {
    this.#note = note;
    this.#server.on("headers", (headers) => {
      if (room.handshakeOptions) headers.push(`Handshake-Options: ${room.handshakeOptions}`);
    });
  }

  get sockets() {
    return [...this.#server.clients];
  }

  accept(request, connection, head) {
    this.#server.handleUpgrade(request, connection, head, (socket) => {
      this.#note(`push connection opened from port ${connection.remotePort}`);
      socket.on("message", (bytes) => {
        this.frames.push(decodeClientFrame(bytes));
        this.#note(`push frame ${this.frames.at(-1).payload_type}`);
      });
      socket.on("close", (code) => {
        this.closeCodes.push(code);
        this.#note(`push connection closed with ${code}`);
      });
      socket.on("error", () => {});
    });
  }

  /** Pushes messages in one frame; see `encodePush` for the options. */
  send(messages, options) {
    this.#note(`push sent ${messages.map(({ method }) => method).join(", ")}`);
    this.sendBytes(encodePush(messages, options));
  }

  /** Takes a buffer or base64. */
  sendBytes(bytes) {
    const data = typeof bytes === "string" ? Buffer.from(bytes, "base64") : bytes;
    for (const socket of this.sockets) socket.send(data);
  }

  close(code) {
    this.#note(`push closed ${this.sockets.length} connections with ${code}`);
    for (const socket of this.sockets) socket.close(code);
  }

  /** Cuts the connections without a closing handshake. */
  drop() {
    this.#note(`push cut ${this.sockets.length} connections`);
    for (const socket of this.sockets) socket.terminate();
  }

  /** Stops reading while keeping the connections open. */
  stall() {
    this.#note(`push stalled ${this.sockets.length} connections`);
    for (const socket of this.sockets) socket.pause();
  }
}
