import { execFileSync } from "node:child_process";
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { DIST, tempFolder } from "../../../support/paths.js";
import { send } from "../http.js";

const INSTALLER_PATH = "/updates/launcher/vexlo-setup";

/** The secret half of the throw-away pair that the build made and trusts. */
const BUILD_KEY = path.join(DIST, "../release-key.key");

function sign(installer) {
  const file = path.join(tempFolder(), "vexlo-setup");
  writeFileSync(file, installer);
  execFileSync("minisign", ["-S", "-s", BUILD_KEY, "-m", file]);
  return readFileSync(`${file}.minisig`, "base64");
}

/** The launcher's release feed. Until something is published, it offers nothing. */
export default function releases({ route, origin }) {
  let feed;

  route("GET /updates/launcher/latest.json", (call, response) => {
    if (!feed) response.writeHead(204).end();
    return feed;
  });

  return {
    /** `installer` is the program's text or bytes. */
    publishRelease({ version, installer }) {
      const entry = { url: origin + INSTALLER_PATH, signature: sign(installer) };
      feed = { version, platforms: { "linux-x86_64": entry } };
      route(`GET ${INSTALLER_PATH}`, (call, response) => {
        send(response, 200, "application/octet-stream", installer);
      });
    },
  };
}
