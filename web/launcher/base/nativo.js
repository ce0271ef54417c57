/* exported Nativo */

/** The window shell's IPC. In an ordinary browser `invoke` and `listen` are undefined. */
const Nativo = {
  invoke: window.VexloShell?.invoke.bind(window.VexloShell),
  listen: window.VexloShell?.listen.bind(window.VexloShell),
  emPreview: ["127.0.0.1", "localhost"].includes(location.hostname),
};
