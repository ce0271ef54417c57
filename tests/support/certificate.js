import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import path from "node:path";
import { tempFolder } from "./paths.js";

/**
 * Makes a self-signed certificate for 127.0.0.1. `key` and `cert` suit `https.createServer`; a
 * program trusts the certificate when SSL_CERT_FILE names `file`.
 */
export function makeCertificate() {
  const folder = tempFolder();
  const keyFile = path.join(folder, "key.pem");
  const file = path.join(folder, "certificate.pem");
  execFileSync(
    "openssl",
    [
      ...["req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"],
      ...["-days", "30", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"],
      ...["-keyout", keyFile, "-out", file],
    ],
    { stdio: "pipe" },
  );
  return { key: readFileSync(keyFile), cert: readFileSync(file), file };
}
