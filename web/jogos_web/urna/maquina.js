/* global Curva */
/* exported Maquina, TECLADO */

/** The keys by label, in the machine's own units (its body is 1000 × 760). */
const TECLADO = (() => {
  const digito = (coluna, linha) => ({ x: 652 + coluna * 110, y: 104 + linha * 108, w: 96, h: 92 });
  return new Map([
    ...[..."123456789"].map((rotulo, i) => [rotulo, digito(i % 3, Math.floor(i / 3))]),
    ["0", digito(1, 3)],
    ["BRANCO", { x: 646, y: 552, w: 100, h: 92 }],
    ["CORRIGE", { x: 752, y: 552, w: 100, h: 92 }],
    ["CONFIRMA", { x: 858, y: 536, w: 116, h: 124 }],
  ]);
})();

/** What one voting machine is doing: its queue, its screen and the hand. Times are in ms. */
class Maquina {
  static MS = { subida: 240, movimento: 150, aperto: 120, passo: 310, fim: 700 };
  static TREMOR_MS = 600;
  static BRILHO_MS = 1400;
  static FILA_MAXIMA = 3;
  /** Durations shrink by this factor while other votes wait. */
  static PRESSA = 0.72;
  static ARCO = 30;
  /** Where the fingertip rests, below the canvas in either format. */
  static REPOUSO = { x: 860, y: 1100 };

  agora = 0;
  tremeAte = 0;
  brilhaAte = 0;
  mao = { ...Maquina.REPOUSO, aperto: 0 };

  /** `tocar(efeito, volume)` plays the sound of a key. */
  constructor(candidato, tocar) {
    this.candidato = candidato;
    this.tocar = tocar;
    this.digitos = [...candidato.numero];
    this.teclas = [...this.digitos, "CONFIRMA"];
    this.limpar();
  }

  limpar() {
    this.fila = [];
    this.#comecar(null);
  }

  /** A burst must not keep the hand typing for minutes: beyond the queue, votes only count. */
  pedir({ votos, massa, presente }) {
    if (massa) {
      this.tremeAte = this.agora + Maquina.TREMOR_MS;
      this.brilhaAte = this.agora + Maquina.BRILHO_MS;
    }
    const pedido = { votos, massa, presente };
    const gratuito = presente ? this.fila.findIndex((outro) => !outro.presente) : -1;
    if (!this.atual) this.#comecar(pedido);
    else if (this.fila.length < Maquina.FILA_MAXIMA) this.fila.push(pedido);
    else if (gratuito >= 0) this.fila[gratuito] = pedido;
    else this.atual.votos += votos;
  }

  atualizar(ms) {
    this.agora += ms;
    if (!this.atual) return this.#recolher(ms, 6);
    const { subida, passo, fim } = Maquina.MS;
    this.atual.t += this.fila.length > 0 ? ms / Maquina.PRESSA : ms;
    const digitando = this.atual.t - subida;
    const indice = Math.floor(digitando / passo);
    if (digitando < 0)
      return this.#levar(this.atual.partida, 0, Curva.frear(this.atual.t / subida));
    if (indice < this.teclas.length) return this.#teclar(indice, digitando % passo);
    this.tela = "fim";
    this.acesa = null;
    this.progressoDoFim = (digitando - this.teclas.length * passo) / fim;
    this.#recolher(ms, 2.2);
    if (this.progressoDoFim >= 1) this.#comecar(this.fila.shift());
  }

  #comecar(pedido) {
    this.atual = pedido ? { ...pedido, t: 0, apertadas: 0, partida: { ...this.mao } } : null;
    this.tela = pedido ? "digitando" : "pronta";
    this.digitados = pedido ? 0 : this.digitos.length;
    this.acesa = null;
  }

  #teclar(indice, t) {
    const { movimento, aperto } = Maquina.MS;
    const caminho = Curva.fracao(t / movimento);
    this.#levar(this.#centroDa(Math.max(0, indice - 1)), indice, Curva.frear(caminho));
    this.mao.y -= Math.sin(caminho * Math.PI) * Maquina.ARCO;
    this.mao.aperto = Math.sin(Curva.fracao((t - movimento) / aperto) * Math.PI);
    this.acesa = t >= movimento ? this.teclas[indice] : null;
    if (!this.acesa || this.atual.apertadas > indice) return;
    this.atual.apertadas = indice + 1;
    this.digitados = Math.min(indice + 1, this.digitos.length);
    if (this.acesa === "CONFIRMA") this.tocar("urna-confirma");
    else this.tocar("tecla", 0.7);
  }

  #centroDa(indice) {
    const { x, y, w, h } = TECLADO.get(this.teclas[indice]);
    return { x: x + w / 2, y: y + h / 2 };
  }

  #levar(origem, indice, parte) {
    const destino = this.#centroDa(indice);
    this.mao.x = Curva.misturar(origem.x, destino.x, parte);
    this.mao.y = Curva.misturar(origem.y, destino.y, parte);
  }

  #recolher(ms, taxa) {
    this.mao.x = Curva.aproximar(this.mao.x, Maquina.REPOUSO.x, taxa, ms / 1000);
    this.mao.y = Curva.aproximar(this.mao.y, Maquina.REPOUSO.y, taxa, ms / 1000);
    this.mao.aperto = 0;
  }
}
