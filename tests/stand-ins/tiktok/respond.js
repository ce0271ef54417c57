import { spawn } from "node:child_process";
import { gzipSync } from "node:zlib";

/** Streams an endless test picture at its real pace, as a live would. */
function streamVideo(response) {
  const source = ["-re", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=15"];
  const ffmpeg = spawn("ffmpeg", [...source, "-flush_packets", "1", "-f", "flv", "-"], {
    stdio: ["ignore", "pipe", "ignore"],
  });
  ffmpeg.stdout.pipe(response);
  response.on("close", () => ffmpeg.kill("SIGKILL"));
}

function bodyOf({ body = "", json, base64, size }) {
  if (json !== undefined) return JSON.stringify(json);
  if (base64 !== undefined) return Buffer.from(base64, "base64");
  return size === undefined ? body : Buffer.alloc(size, "x");
}

/**
 * Plays one answer: `status`, `headers` and a body given as `body`, `json`, `base64` or a `size` in
 * bytes, compressed with `gzip`. Or `hang` never answers, `drop` cuts the connection and `video`
 * streams.
 */
export function respond(response, answer) {
  if (answer.hang) return;
  if (answer.drop) return response.socket.destroy();
  if (answer.video) return streamVideo(response);
  const encoding = answer.gzip ? { "Content-Encoding": "gzip" } : {};
  response.writeHead(answer.status ?? 200, { ...answer.headers, ...encoding });
  response.end(answer.gzip ? gzipSync(bodyOf(answer)) : bodyOf(answer));
}
