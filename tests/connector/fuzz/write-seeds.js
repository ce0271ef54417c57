// Starts a fuzzing corpus with well-formed frames. Usage: write-seeds.js <corpus folder>
import { mkdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import * as audience from "../../stand-ins/tiktok/messages.js";
import { encodePush } from "../../stand-ins/tiktok/wire.js";

const messages = [
  audience.comment("ana", "olá 🎉"),
  audience.gift("ana", { count: 3 }),
  audience.like("ana", 15, 900),
  audience.follow("ana"),
  audience.share("ana"),
  audience.viewers(12),
  audience.control("STREAM_ENDED"),
  { method: "WebcastBarrageMessage", fields: { content: { display_type: "ttlive_superfan" } } },
  { method: "WebcastEnvelopeMessage", fields: { envelope_info: { business_type: 19 } } },
];

const folder = process.argv[2];
mkdirSync(folder, { recursive: true });
for (const [index, message] of messages.entries()) {
  writeFileSync(path.join(folder, `plain-${index}`), encodePush([message]));
  writeFileSync(path.join(folder, `gzip-${index}`), encodePush([message], { gzip: true }));
}
