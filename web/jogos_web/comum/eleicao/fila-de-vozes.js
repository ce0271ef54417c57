/* global module */

/** A line interrupts one of lower priority. Moments not listed count 1. */
const PRIORIDADE_VOZ = {
  vitoria: 5,
  virada: 4,
  massa: 3,
  ultrapassagem: 3,
  retaFinal: 3,
  largada: 3,
  encostou: 2,
  entrada: 1,
  provocacao: 1,
};

/** Decides which recorded line speaks, one at a time. Times are milliseconds. */
class FilaDeVozes {
  static VOZ_DO_LADO = ["vermelho", "verde"];
  /** From this priority on, a line does not wait out the silence after the last one. */
  static URGENTE = 3;

  #prioridadeNoAr = null;
  #ultimoId = null;
  #livreEm = -Infinity;

  constructor(catalogo, { intervaloMin = 4000, sortear = Math.random } = {}) {
    this.catalogo = catalogo;
    this.intervaloMin = intervaloMin;
    this.sortear = sortear;
  }

  /** The catalogue row to play now, or null. `quem` is a speaker's id or a side's index. */
  pedir(momento, quem, agora) {
    const prioridade = PRIORIDADE_VOZ[momento] ?? 1;
    if (!this.#temVez(prioridade, agora)) return null;
    const voz = typeof quem === "number" ? FilaDeVozes.VOZ_DO_LADO[quem] : quem;
    let falas = this.catalogo.filter((fala) => fala.momento === momento && fala.quem === voz);
    if (falas.length === 0) return null;
    if (falas.length > 1) falas = falas.filter(({ id }) => id !== this.#ultimoId);
    const fala = falas[Math.floor(this.sortear() * falas.length)];
    this.#prioridadeNoAr = prioridade;
    this.#ultimoId = fala.id;
    return fala;
  }

  terminou(agora) {
    this.#prioridadeNoAr = null;
    this.#livreEm = agora + this.intervaloMin;
  }

  #temVez(prioridade, agora) {
    if (this.#prioridadeNoAr !== null) return prioridade > this.#prioridadeNoAr;
    return prioridade >= FilaDeVozes.URGENTE || agora >= this.#livreEm;
  }
}

if (typeof module === "object") module.exports = { FilaDeVozes, PRIORIDADE_VOZ };
