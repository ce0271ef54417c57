/* exported Voz */

/** Reads texts aloud, one at a time and never in a rush. */
class Voz {
  static VOZ_FILA_MAX = 6;
  static VOZ_INTERVALO_MS = 4000;
  static FALA_MAX_MS = 12_000;
  static VELOCIDADE = 1.05;
  static NOME_MAX = 28;

  #fila = [];
  #falando = null;
  #ultimoInicio = -Infinity;
  #despertador = null;
  #ajustes;

  /** `ajustes` gives the `idioma` ("pt-BR" or "en-US") and the `volume` (0 to 1) of the moment. */
  constructor(ajustes) {
    this.#ajustes = ajustes;
    // The list of voices arrives only after it has been asked for once.
    window.speechSynthesis?.getVoices();
  }

  static frase({ nickname, presente, quantidade }, emIngles) {
    const limpo = nickname.replace(/[_.]+/g, " ").trim();
    const nomeFalado = [...limpo].slice(0, Voz.NOME_MAX).join("") || "Alguém";
    const quantos = quantidade > 1 ? `${quantidade} ` : "";
    return `${nomeFalado} ${emIngles ? "sent" : "mandou"} ${quantos}${presente}!`;
  }

  static #melhorVoz(idioma) {
    const vozes = speechSynthesis.getVoices();
    const exatas = vozes.filter((voz) => voz.lang === idioma);
    return (
      exatas.find((voz) => /natural|online/i.test(voz.name)) ??
      exatas[0] ??
      vozes.find((voz) => voz.lang.startsWith(idioma.slice(0, 2))) ??
      null
    );
  }

  falar(texto) {
    if (!window.speechSynthesis) return;
    this.#fila = [...this.#fila, texto].slice(-Voz.VOZ_FILA_MAX);
    this.#proxima();
  }

  /** Drops whatever is being said or waiting, and speaks at once. */
  falarJa(texto) {
    this.calar();
    this.#ultimoInicio = -Infinity;
    this.falar(texto);
  }

  calar() {
    this.#fila = [];
    this.#falando = null;
    clearTimeout(this.#despertador);
    window.speechSynthesis?.cancel();
  }

  #proxima() {
    if (this.#falando || !this.#fila.length) return;
    clearTimeout(this.#despertador);
    const espera = this.#ultimoInicio + Voz.VOZ_INTERVALO_MS - performance.now();
    if (espera > 0) this.#despertador = setTimeout(() => this.#proxima(), espera);
    else this.#dizer(this.#fila.shift());
  }

  #dizer(texto) {
    const { idioma, volume } = this.#ajustes();
    const fala = new SpeechSynthesisUtterance(texto);
    const terminar = () => {
      clearTimeout(limite);
      // A cancelled utterance reports its end when the next one may already be under way.
      if (this.#falando !== fala) return;
      this.#falando = null;
      this.#proxima();
    };
    // Some engines never report the end.
    const limite = setTimeout(terminar, Voz.FALA_MAX_MS);
    Object.assign(fala, { lang: idioma, voice: Voz.#melhorVoz(idioma), volume });
    Object.assign(fala, { rate: Voz.VELOCIDADE, onend: terminar, onerror: terminar });
    this.#falando = fala;
    this.#ultimoInicio = performance.now();
    speechSynthesis.speak(fala);
  }
}
