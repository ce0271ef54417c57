import { readFileSync } from "node:fs";
import path from "node:path";
import vm from "node:vm";
import { ROOT } from "./paths.js";

/**
 * Runs page scripts (paths below web/) in one fresh global scope that holds only `globals`.
 * The result reads any of their globals by name: `const { Regras } = loadScripts([...])`.
 */
export function loadScripts(files, globals = {}) {
  const scope = vm.createContext({ console, URL, URLSearchParams, ...globals });
  vm.runInContext("globalThis.window ??= globalThis", scope);
  for (const file of files) {
    const filename = path.join(ROOT, "web", file);
    vm.runInContext(readFileSync(filename, "utf8"), scope, { filename });
  }
  return new Proxy({}, { get: (_, name) => vm.runInContext(name, scope) });
}

/** A copy made of this scope's own arrays and objects, which strict assertions can compare. */
export const plain = (value) => structuredClone(value);
