/* exported Espera */

/** Support that arrives between two races. Gifts and follows always fit; chatter has a limit. */
class Espera {
  static SEMPRE_CABEM = ["gift", "follow"];
  static MAXIMO_DE_OUTROS = 300;

  #pacotes = [];
  #outros = 0;

  guardar(pacote) {
    if (!Espera.SEMPRE_CABEM.includes(pacote.type)) {
      if (this.#outros >= Espera.MAXIMO_DE_OUTROS) return;
      this.#outros++;
    }
    this.#pacotes.push(pacote);
  }

  /** Hands over everything held, in order of arrival. */
  esvaziar() {
    this.#outros = 0;
    return this.#pacotes.splice(0);
  }
}
