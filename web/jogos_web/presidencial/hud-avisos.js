/* global Cena, EFEITOS_DA_CORRIDA, FilaDeFaixas, Pecas, el, limitar */
/* exported Avisos */

/** The passing part of the overlay: bubbles, big banners and notices. They tell who, never how much. */
class Avisos {
  static BOLHA = { ms: 2200, maximo: 7, pilha: 3, altura: 68, subida: 70, meiaLargura: 230 };
  /** Room for the pill that floats over a runner held at the edge. */
  static ALTURA_DA_PILULA = 90;
  static AVISO = { ms: 3300, maximo: 2 };
  static FAIXA_MS = 2200;

  #pilhas = [0, 1].map(() => ({ andar: 0, em: -Infinity }));

  constructor(palco, candidatos) {
    this.candidatos = candidatos;
    this.bolhas = palco.querySelector(".bolhas");
    this.faixas = palco.querySelector(".faixas");
    this.avisos = palco.querySelector(".avisos");
    this.fila = new FilaDeFaixas({ vezMs: Avisos.FAIXA_MS, atrasoMaximoMs: 4500 });
  }

  contar(acontecido, corrida) {
    const { tipo, lado, quem } = acontecido;
    const { nome, numero } = this.candidatos[lado] ?? {};
    if (tipo === "efeito") {
      this.#efeito(acontecido);
    } else if (tipo === "ultrapassagem") {
      this.#faixa(lado, "Passou!", `${nome} assumiu a ponta`);
    } else if (tipo === "retaFinal") {
      this.#faixa(null, "Reta final", `faltam ${corrida.metrosDaRetaFinal()} m`);
    } else if (tipo === "encostou") {
      this.#aviso(lado, el("b", "", nome), " encostou!");
    } else if (tipo === "comentouPresente") {
      this.#aviso(lado, Pecas.nick(quem), ` corre com o ${numero}`);
    } else if (tipo === "pendente") {
      const [a, b] = this.candidatos;
      this.#aviso(null, Pecas.nick(quem), `, comente ${a.numero} ou ${b.numero}`);
    }
  }

  cancelarFaixas() {
    this.fila.cancelar();
    this.faixas.replaceChildren();
  }

  #efeito({ efeito, fonte, lado, alvo, quem }) {
    if (fonte === "seguiu") this.#bolha(lado, quem, "SEGUIU!", false);
    if (efeito === "passinho") return;
    this.#bolha(lado, quem, EFEITOS_DA_CORRIDA[efeito].grito, efeito !== "impulso");
    const { nome } = this.candidatos[alvo];
    if (efeito === "banana") this.#faixa(lado, "🍌 Casca!", Pecas.nick(quem), ` derrubou ${nome}`);
    if (efeito === "jato")
      this.#faixa(lado, "🚀 Jato!", Pecas.nick(quem), ` ligou o jato de ${nome}`);
  }

  #bolha(lado, quem, grito, grande) {
    const { x, y, subida } = this.#lugarDaBolha(lado);
    const classe = grande ? "bolha grande" : "bolha";
    const bolha = Pecas.doLado(lado, classe, Pecas.pessoa(quem), el("b", "", grito));
    bolha.style.cssText = `left: ${x}px; top: ${y}px; --subida: ${-subida}px`;
    Pecas.exibir(this.bolhas, bolha, Avisos.BOLHA.ms, Avisos.BOLHA.maximo);
  }

  /** Where a side's next bubble starts, and how far it may rise. */
  #lugarDaBolha(lado) {
    const { altura, subida, meiaLargura } = Avisos.BOLHA;
    const { x, y, longe } = Cena.telaDo(lado);
    // Side by side, the runners share one stack above both heads.
    const rival = Cena.telaDo(1 - lado);
    const juntos = Math.abs(x - rival.x) < 1.5 * meiaLargura;
    const cabeca = (juntos ? Math.min(y, rival.y) : y) - (longe ? Avisos.ALTURA_DA_PILULA : 0);
    const folga = Math.max(0, cabeca - altura - Cena.teto);
    // The floors that do not fit under the overlay hang below the first one.
    const andar = this.#andarLivre(this.#pilhas[juntos ? 0 : lado]);
    const cabem = Math.floor(folga / altura);
    const nivel = andar > cabem ? cabem - andar : andar;
    return {
      x: limitar(x, meiaLargura, Cena.L.W - meiaLargura),
      y: Cena.teto + altura + folga - nivel * altura,
      subida: Math.min(subida, folga - Math.max(0, nivel) * altura),
    };
  }

  /** Bubbles that come close together stack up, instead of hiding one another. */
  #andarLivre(pilha) {
    const recente = performance.now() - pilha.em < Avisos.BOLHA.ms;
    pilha.andar = recente ? (pilha.andar + 1) % Avisos.BOLHA.pilha : 0;
    pilha.em = performance.now();
    return pilha.andar;
  }

  #faixa(lado, titulo, ...frase) {
    this.fila.pedir(() => {
      const faixa = Avisos.#caixa(lado, "faixa", el("h2", "", titulo), el("p", "", ...frase));
      Pecas.exibir(this.faixas, faixa, Avisos.FAIXA_MS, 1);
    });
  }

  #aviso(lado, ...frase) {
    const { ms, maximo } = Avisos.AVISO;
    Pecas.exibir(this.avisos, Avisos.#caixa(lado, "aviso", ...frase), ms, maximo);
  }

  /** In a side's colours, or neutral when `lado` is null. */
  static #caixa(lado, classe, ...conteudo) {
    if (lado === null) return el("div", `${classe} neutro`, ...conteudo);
    return Pecas.doLado(lado, classe, ...conteudo);
  }
}
