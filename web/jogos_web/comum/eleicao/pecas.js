/* global Particulas, Pincel, criarAvatar, el, iconeDoPresente */
/* exported ChuvaDeConfete, FilaDeFaixas, Pecas */

/** Pieces of overlay that the two-sided games share. Their look is in disputa.css. */
const Pecas = {
  /** The class that gives an element the colours of side 0 or 1. */
  CLASSES: ["a", "b"],

  pintarPalco(palco, candidatos) {
    candidatos.forEach(({ cor, corEscura, acento }, lado) => {
      const classe = Pecas.CLASSES[lado];
      palco.style.setProperty(`--cor-${classe}`, cor);
      palco.style.setProperty(`--escura-${classe}`, corEscura);
      palco.style.setProperty(`--acento-${classe}`, acento);
    });
  },

  /** A `div` in a side's colours. */
  doLado(lado, classe, ...conteudo) {
    return el("div", `${classe} ${Pecas.CLASSES[lado]}`, ...conteudo);
  },

  /** A side's number on a round badge, 1em wide. */
  selo(lado, { numero }) {
    return Pecas.doLado(lado, "selo", el("span", "", numero));
  },

  /** The side's picture, which leaves when it fails to load; null for a side without one. */
  arte({ arte }) {
    if (!arte) return null;
    const onerror = ({ target }) => target.remove();
    return Object.assign(el("img", "arte"), { alt: "", onerror, src: arte });
  },

  nick({ nick }) {
    return el("bdi", "nick", nick);
  },

  pessoa(quem) {
    return el("span", "pessoa", criarAvatar(quem), Pecas.nick(quem));
  },

  /** How to take part: each side's symbol gift, or its number in the chat. */
  chamada(candidatos) {
    const numeros = candidatos.map(({ numero }) => el("b", "", numero));
    const teclas = candidatos.map(({ presente, numero }, lado) => {
      const icone = Object.assign(el("span", "icone"), { innerHTML: iconeDoPresente(presente) });
      return Pecas.doLado(lado, "tecla", icone, el("span", "", "apoie o ", el("b", "", numero)));
    });
    const frase = ["ou comente ", numeros[0], " ou ", numeros[1], " no chat para participar"];
    return [...teclas, el("p", "convite", ...frase)];
  },

  /** Shows an element for `ms`, the length of its animation. Beyond `maximo`, the oldest leaves. */
  exibir(onde, elemento, ms, maximo = Infinity) {
    elemento.style.animationDuration = `${ms}ms`;
    onde.append(elemento);
    if (onde.childElementCount > maximo) onde.firstElementChild.remove();
    setTimeout(() => elemento.remove(), ms);
  },
};

/** Big banners take turns. One that would come too late is no longer news, and is dropped. */
class FilaDeFaixas {
  #livreEm = -Infinity;
  #esperas = new Set();

  constructor({ vezMs, atrasoMaximoMs }) {
    Object.assign(this, { vezMs, atrasoMaximoMs });
  }

  pedir(mostrar) {
    const agora = performance.now();
    const atraso = Math.max(0, this.#livreEm - agora);
    if (atraso > this.atrasoMaximoMs) return;
    this.#livreEm = agora + atraso + this.vezMs;
    const espera = setTimeout(() => {
      this.#esperas.delete(espera);
      mostrar();
    }, atraso);
    this.#esperas.add(espera);
  }

  cancelar() {
    for (const espera of this.#esperas) clearTimeout(espera);
    this.#esperas.clear();
    this.#livreEm = -Infinity;
  }
}

/** Confetti over the whole stage, on a canvas that is hidden while there is none. */
class ChuvaDeConfete {
  constructor(canvas, capacidade) {
    this.canvas = canvas;
    this.c = canvas.getContext("2d");
    this.papeis = new Particulas(capacidade);
  }

  dimensionar({ largura, altura, escala }) {
    Object.assign(this, { largura, altura });
    Pincel.dimensionar(this.canvas, largura, altura, escala);
  }

  soltar(quantos, cores) {
    this.papeis.chover(quantos, this.largura, cores);
    this.canvas.hidden = false;
  }

  limpar() {
    this.papeis.limpar();
    this.canvas.hidden = true;
  }

  quadro(dt) {
    if (this.canvas.hidden) return;
    this.c.clearRect(0, 0, this.largura, this.altura);
    this.papeis.quadro(this.c, dt);
    if (!this.papeis.ativas) this.limpar();
  }
}
