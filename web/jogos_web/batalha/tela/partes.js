/* global el */
/* exported LADOS, GOLPES, criarImagem, criarNick, iconeDoLado, coresDaFesta, mostrarPor, animar,
   redesenhar, encolherAteCaber */

// What the parts of the screen are built from.

/** The CSS class of each side. */
const LADOS = ["a", "b"];

const GOLPES = {
  vento: { icone: "💨", nome: "Ventania", curto: "Ventania" },
  raio: { icone: "⚡", nome: "Raio", curto: "Raio" },
  bola: { icone: "💣", nome: "Bola de demolição", curto: "Demolição" },
  terremoto: { icone: "💥", nome: "Terremoto", curto: "Terremoto" },
};

/** A picture that leaves the page when it fails to load. */
function criarImagem(src, classe) {
  const imagem = Object.assign(el("img", classe), { alt: "", referrerPolicy: "no-referrer", src });
  imagem.onerror = () => imagem.remove();
  return imagem;
}

/** Isolated, so that a right-to-left name cannot reorder the sentence around it. */
function criarNick({ nick }) {
  return el("bdi", "nick", nick);
}

function iconeDoLado({ presente: { imagem, icone, fundo } }) {
  const selo = el("span", "icone", imagem ? criarImagem(imagem) : icone);
  selo.classList.toggle("letras", !imagem && /^\w+$/.test(icone));
  if (fundo) selo.style.backgroundColor = fundo;
  return selo;
}

function coresDaFesta(...lados) {
  return ["#fff", ...lados.flatMap(({ cor, acento }) => [cor, acento])];
}

/** Puts an element in a layer for `ms`, which its CSS animation reads as --dura. */
function mostrarPor(camada, elemento, ms) {
  elemento.style.setProperty("--dura", `${ms}ms`);
  camada.append(elemento);
  setTimeout(() => elemento.remove(), ms);
}

/** Makes an element swell and come back. One that is already doing so carries on. */
const animar = (() => {
  const emCurso = new WeakMap();
  return (elemento, escala, tempo) => {
    if (performance.now() < emCurso.get(elemento)) return;
    emCurso.set(elemento, performance.now() + tempo.duration * (tempo.iterations ?? 1));
    elemento.animate({ transform: ["none", `scale(${escala})`, "none"] }, tempo);
  };
})();

/** Refills an element with `conteudo()`, but only when `chave` differs from the last one. */
const redesenhar = (() => {
  const chaves = new WeakMap();
  return (elemento, chave, conteudo) => {
    if (chaves.get(elemento) === chave) return;
    chaves.set(elemento, chave);
    elemento.replaceChildren(...conteudo());
  };
})();

/** Shrinks a one-line text until it fits its box, down to `minimo` pixels. */
function encolherAteCaber(elemento, minimo) {
  elemento.style.fontSize = "";
  let tamanho = Number.parseFloat(getComputedStyle(elemento).fontSize);
  while (elemento.scrollWidth > elemento.clientWidth && tamanho > minimo) {
    tamanho = Math.max(minimo, tamanho * 0.92);
    elemento.style.fontSize = `${tamanho}px`;
  }
}
