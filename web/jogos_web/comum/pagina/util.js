/* exported limitar, escapar, el, encurtar, formatarNumero, formatarRelogio, escreverTexto,
   misturarCor, corComAlfa, luminancia */

function limitar(valor, minimo, maximo) {
  return Math.min(maximo, Math.max(minimo, valor));
}

/** Makes text safe inside markup, attribute values included. */
function escapar(texto) {
  return String(texto ?? "").replace(/[&<>"']/g, (letra) => `&#${letra.charCodeAt(0)};`);
}

/** A new element. Its content is elements and texts; a text is never read as markup. */
function el(tag, classe, ...conteudo) {
  const elemento = document.createElement(tag);
  if (classe) elemento.className = classe;
  elemento.append(...conteudo.filter((parte) => parte != null && parte !== false));
  return elemento;
}

/** Sets an element's text, leaving the page alone when it already says so. */
function escreverTexto(elemento, texto) {
  if (elemento.textContent !== String(texto)) elemento.textContent = texto;
}

/** Cuts a text to `maximo` characters as a reader counts them, so an emoji stays whole. */
const encurtar = (() => {
  const segmentador = new Intl.Segmenter("pt-BR");
  return (valor, maximo) => {
    const texto = String(valor ?? "");
    if (texto.length <= maximo) return texto;
    // Segmenting is slow, and in Latin text each code unit is a character.
    const letras = /^[ -ÿ]*$/.test(texto)
      ? [...texto]
      : Array.from(segmentador.segment(texto), ({ segment }) => segment);
    return letras.length > maximo ? `${letras.slice(0, maximo - 1).join("")}…` : texto;
  };
})();

/** A number as Brazilians write it, with at most `casas` decimals: 1.234,5. */
const formatarNumero = (() => {
  // Making a formatter costs far more than using one.
  const formatos = [];
  return (numero, casas = 0) => {
    formatos[casas] ??= new Intl.NumberFormat("pt-BR", { maximumFractionDigits: casas });
    return formatos[casas].format(numero);
  };
})();

/** "m:ss" of the seconds, rounded up. */
function formatarRelogio(segundos) {
  const inteiros = Math.max(0, Math.ceil(segundos));
  return `${Math.floor(inteiros / 60)}:${String(inteiros % 60).padStart(2, "0")}`;
}

function canaisDaCor(cor) {
  return [1, 3, 5].map((inicio) => Number.parseInt(cor.slice(inicio, inicio + 2), 16) || 0);
}

/** The "#rrggbb" colour that lies a fraction of the way from one such colour to another. */
function misturarCor(cor, outra, fracao) {
  const destino = canaisDaCor(outra);
  const canais = canaisDaCor(cor).map((canal, i) => canal + (destino[i] - canal) * fracao);
  return `#${canais.map((canal) => Math.round(canal).toString(16).padStart(2, "0")).join("")}`;
}

function corComAlfa(cor, alfa) {
  return `rgba(${canaisDaCor(cor).join(", ")}, ${alfa})`;
}

/** How light a colour looks, from 0 to 1. */
function luminancia(cor) {
  const [r, g, b] = canaisDaCor(cor);
  return (0.299 * r + 0.587 * g + 0.114 * b) / 255;
}
