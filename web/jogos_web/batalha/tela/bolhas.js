/* global LADOS, Torres, criarAvatar, criarNick, el, textoMetros */
/* exported Bolhas */

/** The names that show in a column on one tower as their pieces land, the newest at the top. */
class Bolhas {
  static VISIVEIS = 3;
  static NA_FILA = 6;
  static PASSO = { vertical: 68, horizontal: 54 };
  static DURACAO_MS = 1700;
  static DURACAO_COM_FILA_MS = 1100;
  static FOLGA_DO_CHAO = 10;

  fila = [];
  /** `{ elemento, ate }`, the newest first. */
  ativas = [];

  constructor(camada, lado) {
    Object.assign(this, { camada, lado });
  }

  /** False for a brick that gets no bubble: it already carries the name. */
  pedir(evento) {
    if (evento.tipo === "tijolinho" && this.ativas.length + this.fila.length > 0) return false;
    this.fila.push(evento);
    if (this.fila.length > Bolhas.NA_FILA) this.fila.shift();
    return true;
  }

  limpar() {
    this.fila = [];
    for (const { elemento } of this.ativas.splice(0)) elemento.remove();
  }

  quadro(formato) {
    const agora = performance.now();
    for (const { elemento, ate } of this.ativas) if (ate <= agora) elemento.remove();
    this.ativas = this.ativas.filter(({ ate }) => ate > agora);

    const passo = Bolhas.PASSO[formato];
    const topo = Math.round(Torres.topoTela(this.lado).y);
    const lugares = Math.floor((Torres.L.chao - Bolhas.FOLGA_DO_CHAO - topo) / passo);
    while (this.fila.length > 0 && this.ativas.length < Bolhas.VISIVEIS) {
      const evento = this.fila.shift();
      if (this.ativas.length < lugares) this.ativas.unshift(this.#criar(evento, agora));
    }

    const paraFora = formato === "vertical" ? [-30, 30][this.lado] : 0;
    const x = Torres.L.xs[this.lado] + paraFora;
    this.ativas.forEach(({ elemento }, i) => {
      // Placed before it enters the page, or its transition would start from the corner.
      elemento.style.transform = `translate(${x}px, ${topo + 8 + i * passo}px)`;
      if (!elemento.isConnected) this.camada.append(elemento);
    });
  }

  #criar({ quem, pontos }, agora) {
    const duracao = this.fila.length > 0 ? Bolhas.DURACAO_COM_FILA_MS : Bolhas.DURACAO_MS;
    const metros = el("b", "", `+${textoMetros(pontos)}`);
    const corpo = el("p", "", criarAvatar(quem), criarNick(quem), metros);
    const elemento = el("div", `bolha ${LADOS[this.lado]}`, corpo);
    elemento.style.setProperty("--dura", `${duracao}ms`);
    return { elemento, ate: agora + duracao };
  }
}
