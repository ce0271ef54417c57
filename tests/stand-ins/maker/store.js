import { existsSync, mkdirSync, readFileSync, renameSync, writeFileSync } from "node:fs";
import path from "node:path";

/** Named lists of records. With a folder, they outlive the process. */
export class Store {
  #file;
  #lists = {};

  constructor(folder) {
    if (!folder) return;
    mkdirSync(folder, { recursive: true });
    this.#file = path.join(folder, "records.json");
    if (existsSync(this.#file)) this.#lists = JSON.parse(readFileSync(this.#file, "utf8"));
  }

  list(name) {
    return (this.#lists[name] ??= []);
  }

  save() {
    if (!this.#file) return;
    writeFileSync(`${this.#file}~`, JSON.stringify(this.#lists, null, 2), { mode: 0o600 });
    renameSync(`${this.#file}~`, this.#file);
  }
}
