/* global umaCasa */
/* exported MedidorDeDownload */

/** Turns a download's progress reports into a percentage and a line with the time left. */
class MedidorDeDownload {
  static AMOSTRA_MIN_S = 0.25;
  static PESO_DA_AMOSTRA = 0.2;
  static BYTES_POR_MB = 1024 * 1024;

  #amostra = null;
  #bytesPorSegundo = null;

  /** `porcento` is null while the total is unknown. */
  medir({ baixado, total }, agoraMs) {
    this.#amostrar(baixado, agoraMs);
    const mb = (bytes) => umaCasa(bytes / MedidorDeDownload.BYTES_POR_MB);
    if (!total) return { porcento: null, detalhe: `${mb(baixado)} MB baixados` };

    const falta = MedidorDeDownload.#tempoRestante((total - baixado) / this.#bytesPorSegundo);
    return {
      porcento: Math.min(100, Math.floor((baixado / total) * 100)),
      detalhe: `${mb(baixado)} de ${mb(total)} MB${falta && ` · ${falta}`}`,
    };
  }

  #amostrar(bytes, ms) {
    this.#amostra ??= { bytes, ms };
    const segundos = (ms - this.#amostra.ms) / 1000;
    if (segundos <= MedidorDeDownload.AMOSTRA_MIN_S) return;
    const instantanea = (bytes - this.#amostra.bytes) / segundos;
    const anterior = this.#bytesPorSegundo ?? instantanea;
    this.#bytesPorSegundo = anterior + MedidorDeDownload.PESO_DA_AMOSTRA * (instantanea - anterior);
    this.#amostra = { bytes, ms };
  }

  static #tempoRestante(segundos) {
    if (!Number.isFinite(segundos) || segundos <= 0) return "";
    if (segundos < 5) return "quase lá";
    if (segundos < 60) return `faltam ${Math.ceil(segundos / 5) * 5} s`;
    return `faltam ${Math.ceil(segundos / 60)} min`;
  }
}
