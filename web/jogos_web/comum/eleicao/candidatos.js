/* global module */

/** The two sides. Rules, colours, voices and the games' "a" and "b" classes rely on this order. */
const CANDIDATOS = [
  {
    id: "vermelho",
    nome: "Vermelho",
    numero: "1",
    cor: "#D8141F",
    corEscura: "#5C0710",
    acento: "#FFFFFF",
    presente: {
      nome: "Rosa",
      icone: "🌹",
      aceitos: ["Rose", "Rosa"],
      palavras: ["rosas", "rosinha"],
    },
    comandos: ["1", "vermelho"],
  },
  {
    id: "verde",
    nome: "Verde",
    numero: "2",
    cor: "#00873F",
    corEscura: "#00351A",
    acento: "#FFD400",
    presente: {
      nome: "Rosa branca",
      icone: "🌹",
      // There is no white rose emoji, and a white heart sends viewers looking for the wrong gift.
      imagem: "../comum/eleicao/arte/rosa-branca.svg",
      aceitos: ["White Rose", "Rosa branca", "Rosa Branca", "GG"],
      palavras: ["branca", "rosa branca", "gg"],
    },
    comandos: ["2", "verde"],
  },
];

/** Markup of a side's symbol gift: its picture, or else its emoji. */
function iconeDoPresente({ nome, icone, imagem }) {
  const caixa = document.createElement("span");
  if (imagem) {
    const atributos = { className: "icone-presente", src: imagem, alt: nome };
    caixa.append(Object.assign(document.createElement("img"), atributos));
  } else {
    caixa.textContent = icone;
  }
  return caixa.innerHTML;
}

// Presets name their side list, so it must be a property of the window.
globalThis.CANDIDATOS = CANDIDATOS;
if (typeof module === "object") module.exports = { CANDIDATOS, iconeDoPresente };
