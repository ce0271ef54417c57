/* exported PORTA_DO_FEED, Feed */

const PORTA_DO_FEED = 18765;

/** The page's own connection to the connector's feed. It reconnects until `desligar`. */
class Feed {
  static RELIGAR_MS = 1500;

  connected = false;
  #socket = null;
  #espera = null;
  #aoReceber;
  #aoAbrir;
  #aoCair;

  constructor({ aoReceber, aoAbrir, aoCair }) {
    this.#aoReceber = aoReceber;
    this.#aoAbrir = aoAbrir;
    this.#aoCair = aoCair;
  }

  ligar() {
    this.#socket = new WebSocket(`ws://127.0.0.1:${PORTA_DO_FEED}`);
    this.#socket.onopen = () => {
      this.connected = true;
      this.#aoAbrir();
    };
    this.#socket.onmessage = ({ data }) => this.#receber(data);
    this.#socket.onclose = () => {
      this.connected = false;
      this.#aoCair();
      this.#espera = setTimeout(() => this.ligar(), Feed.RELIGAR_MS);
    };
  }

  desligar() {
    clearTimeout(this.#espera);
    this.connected = false;
    if (!this.#socket) return;
    this.#socket.onclose = null;
    this.#socket.close();
    this.#socket = null;
  }

  #receber(texto) {
    let pacote;
    try {
      pacote = JSON.parse(texto);
    } catch {
      return;
    }
    if (pacote) this.#aoReceber(pacote);
  }
}
