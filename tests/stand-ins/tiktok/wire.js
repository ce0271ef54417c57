// TikTok's push protocol, written and read with the connector's own schema.
import path from "node:path";
import { gzipSync } from "node:zlib";
import protobuf from "protobufjs";
import { ROOT } from "../../support/paths.js";

const schema = new protobuf.Root().loadSync(
  path.join(ROOT, "connector/live_client/proto/webcast.proto"),
  { keepCase: true },
);

/** Fields carry the schema's names; a 64-bit number may be a text, and bytes base64. */
export function encode(typeName, fields) {
  const type = schema.lookupType(typeName);
  return Buffer.from(type.encode(type.fromObject(fields)).finish());
}

function decode(typeName, bytes) {
  const type = schema.lookupType(typeName);
  return type.toObject(type.decode(bytes), { longs: String });
}

/** Each message is `{ method, fields }`, or `{ method, payload }` for bytes sent as they are. */
export function encodeFetchResult({ messages = [], ...fields }) {
  return encode("ProtoMessageFetchResult", {
    ...fields,
    messages: messages.map((message) => ({
      method: message.method,
      payload: message.payload ?? encode(message.method, message.fields ?? {}),
    })),
  });
}

/** A "msg" frame. Whatever the options hold besides `gzip` and `log_id` goes in the fetch result. */
export function encodePush(messages, { gzip = false, log_id = 1, ...result } = {}) {
  const payload = encodeFetchResult({ ...result, messages });
  return encode("WebcastPushFrame", {
    log_id,
    payload_type: "msg",
    payload_encoding: "pb",
    headers: [{ key: "compress_type", value: gzip ? "gzip" : "none" }],
    payload: gzip ? gzipSync(payload) : payload,
  });
}

const CLIENT_PAYLOADS = { hb: "HeartBeatMessage", im_enter_room: "WebcastImEnterRoomMessage" };

/** A frame from the client. Its payload is decoded, or a text when it is an acknowledgement. */
export function decodeClientFrame(bytes) {
  const { payload = Buffer.alloc(0), ...frame } = decode("WebcastPushFrame", bytes);
  const typeName = CLIENT_PAYLOADS[frame.payload_type];
  return { ...frame, payload: typeName ? decode(typeName, payload) : String(payload) };
}
