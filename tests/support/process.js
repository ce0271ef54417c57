import { spawn } from "node:child_process";
import { once } from "node:events";

/**
 * Starts a program and collects its output. `t` is anything with an `after` hook, such as a test's
 * context; the program is killed when that runs.
 */
export function startProgram(t, file, args = [], { env, ...options } = {}) {
  const child = spawn(file, args, { ...options, env: { ...process.env, ...env } });
  const program = {
    pid: child.pid,
    stdout: "",
    stderr: "",
    /** Resolves with the exit status, or with the name of the signal that ended the program. */
    ended: once(child, "close").then(([status, signal]) => status ?? signal),
    kill(signal = "SIGKILL") {
      child.kill(signal);
      return program.ended;
    },
  };
  child.stdout?.setEncoding("utf8").on("data", (text) => (program.stdout += text));
  child.stderr?.setEncoding("utf8").on("data", (text) => (program.stderr += text));
  t.after(() => program.kill());
  return program;
}
