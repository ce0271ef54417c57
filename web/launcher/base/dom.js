/* exported $, el, botaoVidro, copiaDoModelo, definirTexto, reiniciarAnimacao */
/* exported quandoPronto, copiarTexto */

const $ = (id) => document.getElementById(id);

/**
 * Builds an element. An attribute named on… is a listener; an attribute or child that is false or
 * null is left out. Texts become text nodes, so nothing given here is ever read as markup.
 */
function el(tag, atributos, ...filhos) {
  const presente = (valor) => valor != null && valor !== false;
  const elemento = document.createElement(tag);
  for (const [nome, valor] of Object.entries(atributos)) {
    if (nome.startsWith("on")) elemento.addEventListener(nome.slice(2), valor);
    else if (presente(valor)) elemento.setAttribute(nome, valor === true ? "" : valor);
  }
  elemento.append(...filhos.flat().filter(presente));
  return elemento;
}

function botaoVidro(texto, aoClicar) {
  return el("button", { type: "button", class: "vidro pequeno", onclick: aoClicar }, texto);
}

function copiaDoModelo(id) {
  return $(id).content.firstElementChild.cloneNode(true);
}

/** Sets the text of an element that is shown only while it has one. */
function definirTexto(elemento, texto) {
  elemento.textContent = texto;
  elemento.hidden = !texto;
}

function reiniciarAnimacao(elemento, classe) {
  elemento.classList.remove(classe);
  // Measuring makes the engine notice that the class was gone.
  elemento.getBoundingClientRect();
  elemento.classList.add(classe);
}

function quandoPronto(funcao) {
  document.addEventListener("DOMContentLoaded", () => funcao());
}

/** Copies a text to the clipboard and tells whether that worked. */
async function copiarTexto(texto) {
  try {
    await navigator.clipboard.writeText(texto);
    return true;
  } catch {
    const focado = document.activeElement;
    const area = el("textarea", { class: "fora-da-tela" }, texto);
    document.body.append(area);
    area.select();
    const copiou = document.execCommand("copy");
    area.remove();
    focado?.focus();
    return copiou;
  }
}
