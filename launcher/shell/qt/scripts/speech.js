// The web engine has no voices of its own, so the page's speech synthesis is replaced by the
// system's, as far as the launcher uses it.
/* global nativeObjects */

/** Dispatches an event to the listeners and to the target's "on…" handler. */
function announce(target, type, details) {
  const event = Object.assign(new Event(type), details);
  target.dispatchEvent(event);
  target[`on${type}`]?.(event);
}

class Utterance extends EventTarget {
  lang = "";
  voice = null;
  volume = 1;
  rate = 1;

  constructor(text = "") {
    super();
    this.text = text;
  }
}

class Synthesis extends EventTarget {
  #voices = [];
  #connection = null;
  /** The utterance being spoken, then those that wait. */
  #queue = [];
  #lastId = 0;

  get speaking() {
    return this.#queue.length > 0;
  }

  /** Empty at first: "voiceschanged" tells when the system has answered. */
  getVoices() {
    this.#connect();
    return [...this.#voices];
  }

  speak(utterance) {
    if (this.#queue.push({ id: ++this.#lastId, utterance }) === 1) this.#speakFirst();
  }

  cancel() {
    if (!this.speaking) return;
    this.#connect().then((speech) => speech.stop());
    for (const { utterance } of this.#queue.splice(0)) {
      queueMicrotask(() => announce(utterance, "error", { error: "canceled" }));
    }
  }

  #connect() {
    this.#connection ??= nativeObjects.then(({ speech }) => {
      speech.voices_listed.connect((voices) => {
        this.#voices = voices;
        announce(this, "voiceschanged");
      });
      speech.started.connect((id) => {
        if (this.#queue[0]?.id === id) announce(this.#queue[0].utterance, "start");
      });
      speech.ended.connect((id, spoken) => this.#finish(id, spoken));
      speech.list_voices();
      return speech;
    });
    return this.#connection;
  }

  async #speakFirst() {
    const { id, utterance } = this.#queue[0];
    const { text, voice, volume, rate } = utterance;
    const language = voice?.lang || utterance.lang || document.documentElement.lang;
    (await this.#connect()).say(id, String(text), language, voice?.name ?? "", volume, rate);
  }

  #finish(id, spoken) {
    if (this.#queue[0]?.id !== id) return;
    const { utterance } = this.#queue.shift();
    if (this.speaking) this.#speakFirst();
    if (spoken) announce(utterance, "end");
    else announce(utterance, "error", { error: "synthesis-unavailable" });
  }
}

window.SpeechSynthesisUtterance = Utterance;
Object.defineProperty(window, "speechSynthesis", { value: new Synthesis(), configurable: true });
