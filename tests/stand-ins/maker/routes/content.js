import { createHash } from "node:crypto";
import { Refusal, send } from "../http.js";

function entryOf([path, bytes]) {
  const sha256 = createHash("sha256").update(bytes).digest("hex");
  return { path, sha256, size: Buffer.byteLength(bytes) };
}

/** The game content server. Until something is published, every launcher is up to date. */
export default function content({ route }) {
  let manifest = { revision: "inicial", files: [] };
  let published = new Map();

  route("GET /updates/manifest.json", () => manifest);

  route("GET /updates/files/*path", ({ params }, response) => {
    if (!published.has(params.path)) throw new Refusal(404, "Arquivo desconhecido.");
    send(response, 200, "application/octet-stream", published.get(params.path));
  });

  return {
    /** `files` maps each path, such as "jogos_web/batalha/regras.js", to its text or bytes. */
    publishContent({ revision, notes, files }) {
      published = new Map(Object.entries(files));
      manifest = { revision, notes, files: [...published].map(entryOf) };
    },
  };
}
