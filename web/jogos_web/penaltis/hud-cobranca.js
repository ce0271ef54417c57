/* global arroba, el, escreverTexto, pular */
/* exported NOME_EFEITO, SIMBOLO_EFEITO, descreverCanto, Historico, FilaNaTela */

// The parts of the shoot-out's overlay that follow the kicks: the dots of each club's kicks, and
// the queue of viewers waiting to kick.

const NOME_EFEITO = {
  brilho: "Bola brilhante",
  curva: "Chute com efeito",
  frango: "Frango do goleiro",
  fogo: "Chute de fogo",
  placa: "Gol de placa",
};
const SIMBOLO_EFEITO = { brilho: "✨", curva: "🌀", frango: "🐔", fogo: "🔥", placa: "🏆" };

const NOME_DA_COLUNA = new Map([
  [-1, "Esquerda"],
  [0, "Meio"],
  [1, "Direita"],
]);
const NOME_DA_LINHA = new Map([
  [0, "baixo"],
  [1, "alto"],
]);

/** How a corner request reads on the kicker's card: "Esquerda alto", "Alto", "Cavadinha". */
function descreverCanto(canto) {
  if (!canto) return "";
  if (canto.cavadinha) return "Cavadinha";
  const texto = [NOME_DA_COLUNA.get(canto.col), NOME_DA_LINHA.get(canto.lin)]
    .filter(Boolean)
    .join(" ");
  return texto && texto[0].toUpperCase() + texto.slice(1);
}

/**
 * One club's row of dots, always `cobrancas` of them: in sudden death the newest enters on the
 * right and the oldest leaves on the left.
 */
class Historico {
  constructor(lista, cobrancas) {
    this.cobrancas = cobrancas;
    this.pontos = Array.from({ length: cobrancas }, () => el("li"));
    lista.replaceChildren(...this.pontos);
    this.escrever([]);
  }

  /** `chutes` holds true for each goal and false for each miss; `novo` pops the newest dot. */
  escrever(chutes, novo = false) {
    const inicio = Math.max(0, chutes.length - this.cobrancas);
    this.pontos.forEach((ponto, i) => {
      const chute = chutes[inicio + i];
      const classe = chute === undefined ? "" : chute ? "gol" : "errou";
      if (ponto.className !== classe) ponto.className = classe;
      escreverTexto(ponto, chute === undefined ? "" : chute ? "✓" : "✕");
    });
    if (novo && chutes.length) pular(this.pontos[chutes.length - 1 - inicio], 1.5);
  }
}

const VISIVEIS_NA_FILA = 3;

/** One club's column in the queue footer: a heading with the count, and the first three names. */
class FilaNaTela {
  constructor(elemento) {
    this.titulo = elemento.querySelector("h2");
    this.lista = elemento.querySelector("ol");
    this.mostrada = null;
  }

  /** Touches the page only when the first three viewers or the length have changed. */
  escrever(time, fila) {
    const primeiros = fila.slice(0, VISIVEIS_NA_FILA);
    const chave = JSON.stringify([
      time.id,
      fila.length,
      primeiros.map(({ id, nome }) => [id, nome]),
    ]);
    if (chave === this.mostrada) return;
    this.mostrada = chave;
    const tamanho = fila.length ? el("small", "", `${fila.length} na fila`) : null;
    this.titulo.replaceChildren(time.sigla, ...(tamanho ? [" ", tamanho] : []));
    const itens = primeiros.map(({ nome }, i) =>
      el("li", "", el("i", "", i + 1), arroba(nome, 16)),
    );
    if (!itens.length) itens.push(el("li", "vazia", `Comente ${time.nome} pra bater`));
    this.lista.replaceChildren(...itens);
  }

  esquecer() {
    this.mostrada = null;
  }
}
