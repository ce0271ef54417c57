/* global limitar */
/* exported Palco */

/**
 * The stage: a box of fixed size, scaled to fit the window, so that a capture looks the same at any
 * window size. A vertical stage grows on tall phones rather than leaving empty bands.
 */
class Palco {
  static LADO_MENOR = 1080;
  static LADO_MAIOR = 1920;
  static ALTURA_MAXIMA = 2520;

  /** `{ formato, largura, altura, sobra, escala }` as last applied. */
  medidas = null;

  /** `aoMudar` hears of every new format or height, `aoEscalar` of every fit; both get `medidas`. */
  constructor({ elemento = document.getElementById("palco"), formato, aoMudar, aoEscalar } = {}) {
    Object.assign(this, { elemento, formato: formato ?? "vertical", aoMudar, aoEscalar });
    window.addEventListener("resize", () => this.aplicar());
  }

  static medir(formato, larguraDaJanela, alturaDaJanela) {
    const { LADO_MENOR, LADO_MAIOR, ALTURA_MAXIMA } = Palco;
    let [largura, altura, sobra] = [LADO_MAIOR, LADO_MENOR, 0];
    if (formato === "vertical") {
      const natural = larguraDaJanela ? (LADO_MENOR * alturaDaJanela) / larguraDaJanela : 0;
      largura = LADO_MENOR;
      altura = limitar(Math.round(natural), LADO_MAIOR, ALTURA_MAXIMA);
      sobra = altura - LADO_MAIOR;
    }
    const escala = Math.min(larguraDaJanela / largura, alturaDaJanela / altura) || 1;
    return { formato, largura, altura, sobra, escala };
  }

  aplicar() {
    // On some phones a frame has no size yet at its first layout.
    if (!innerWidth || !innerHeight) requestAnimationFrame(() => this.aplicar());
    const antes = this.medidas;
    const medidas = (this.medidas = Palco.medir(this.formato, innerWidth, innerHeight));
    const { classList, style } = this.elemento;
    style.transform = `translate(-50%, -50%) scale(${medidas.escala})`;
    if (antes?.formato !== medidas.formato || antes.altura !== medidas.altura) {
      classList.remove("vertical", "horizontal");
      classList.add(medidas.formato);
      style.width = `${medidas.largura}px`;
      style.height = `${medidas.altura}px`;
      style.setProperty("--sobra", `${medidas.sobra}px`);
      this.aoMudar?.(medidas);
    }
    this.aoEscalar?.(medidas);
  }

  alternar() {
    this.formato = this.formato === "vertical" ? "horizontal" : "vertical";
    this.aplicar();
  }
}
