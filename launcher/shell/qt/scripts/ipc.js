// Runs before the main page's own scripts, in a scope shared only with the shell's other scripts.
/* global QWebChannel, qt */
/* exported nativeObjects */

/** The objects that the shell publishes, once the channel is open. */
const nativeObjects = new Promise((resolve) => {
  new QWebChannel(qt.webChannelTransport, (channel) => resolve(channel.objects));
});

const pendingCalls = new Map();
const shellEvents = new EventTarget();
let lastCallId = 0;

nativeObjects.then(({ ipc }) => {
  ipc.settled.connect((id, succeeded, text) => {
    const { resolve, reject } = pendingCalls.get(id);
    pendingCalls.delete(id);
    if (succeeded) resolve(JSON.parse(text));
    else reject(text);
  });
  ipc.emitted.connect((name, json) => {
    shellEvents.dispatchEvent(new CustomEvent(name, { detail: JSON.parse(json) }));
  });
});

/** Half an emoji, left by cutting a text, has no UTF-8 form and would make the call unreadable. */
function withWholeCharacters(key, value) {
  return typeof value === "string" ? value.replace(/\p{Surrogate}/gu, "\uFFFD") : value;
}

window.VexloShell = Object.freeze({
  /** Calls a native command. Resolves with its result, or rejects with a plain text. */
  async invoke(command, args = {}) {
    const json = JSON.stringify(args, withWholeCharacters);
    const { ipc } = await nativeObjects;
    return new Promise((resolve, reject) => {
      pendingCalls.set(++lastCallId, { resolve, reject });
      ipc.invoke(lastCallId, String(command), json);
    });
  },

  /** Hands each payload of a native event to the handler, until the returned function is called. */
  listen(name, handler) {
    const listener = (event) => handler(event.detail);
    shellEvents.addEventListener(name, listener);
    return () => shellEvents.removeEventListener(name, listener);
  },
});
