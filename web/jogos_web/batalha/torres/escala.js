/* exported Escala */

/**
 * The camera: pixels per metre, the same for both towers. Every piece has a least height, so a rose
 * stays visible under a huge gift; when that would make the tower behind look the taller, that
 * tower is compressed.
 */
class Escala {
  static MAXIMA = 30;
  /** The room, in pixels, for which the pieces' least heights are given. */
  static ESPACO_DE_REFERENCIA = 790;
  static BISSECOES = 24;

  esc = Escala.MAXIMA;
  minF = 1;
  fator = [1, 1];

  /** `pilhas` holds each tower's pieces; `espaco` is the height that they must fit. */
  ajustar(pilhas, espaco, dt) {
    const minimos = pilhas.map((pecas) => pecas.reduce((soma, { tipo }) => soma + tipo.min, 0));
    const cabeMinimo = (0.8 * espaco) / Math.max(1, ...minimos);
    this.minF = Math.min(espaco / Escala.ESPACO_DE_REFERENCIA, cabeMinimo);
    const alvo = this.#maiorQueCabe(pilhas, espaco);
    // Zooming out is quick, since a tower must not pierce the ceiling.
    this.esc += (alvo - this.esc) * Math.min(1, (alvo < this.esc ? 5 : 0.8) * dt);
    this.#comprimir(pilhas);
  }

  alturaDe(peca) {
    return Math.max(peca.tipo.min * this.minF, peca.m * this.esc) * this.fator[peca.lado];
  }

  #pixels(pecas, escala) {
    let soma = 0;
    for (const { tipo, m } of pecas) soma += Math.max(tipo.min * this.minF, m * escala);
    return soma;
  }

  #maiorQueCabe(pilhas, espaco) {
    const cabe = (escala) => pilhas.every((pecas) => this.#pixels(pecas, escala) <= espaco);
    if (cabe(Escala.MAXIMA)) return Escala.MAXIMA;
    let [baixo, alto] = [0, Escala.MAXIMA];
    for (let i = 0; i < Escala.BISSECOES; i++) {
      const meio = (baixo + alto) / 2;
      if (cabe(meio)) baixo = meio;
      else alto = meio;
    }
    return baixo;
  }

  #comprimir(pilhas) {
    const [a, b] = pilhas.map((pecas) => pecas.reduce((soma, { m }) => soma + m, 0));
    this.fator = [1, 1];
    if (Math.abs(a - b) < 0.001) return;
    const atras = a < b ? 0 : 1;
    const lider = this.#pixels(pilhas[1 - atras], this.esc);
    const teto = lider - Math.min(lider / 2, Math.max(3, Math.abs(a - b) * this.esc));
    const pixels = this.#pixels(pilhas[atras], this.esc);
    if (pixels > teto) this.fator[atras] = teto / pixels;
  }
}
