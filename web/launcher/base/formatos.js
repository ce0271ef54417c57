/* exported inteiro, umaCasa, reais, dataLocal, dataHoraLocal, duracaoCurta, contarCaracteres */
/* exported textoDoErro */

const inteiro = new Intl.NumberFormat("pt-BR", { maximumFractionDigits: 0 }).format;

const umaCasa = new Intl.NumberFormat("pt-BR", { maximumFractionDigits: 1 }).format;

function reais(centavos) {
  return ((centavos ?? 0) / 100).toLocaleString("pt-BR", { style: "currency", currency: "BRL" });
}

const dataLocal = (momento) => new Date(momento).toLocaleDateString("pt-BR");

const dataHoraLocal = (momento) => new Date(momento).toLocaleString("pt-BR");

/** "59 min", "1h05". */
function duracaoCurta(segundos) {
  const minutos = Math.round(segundos / 60);
  if (minutos < 60) return `${minutos} min`;
  return `${Math.floor(minutos / 60)}h${String(minutos % 60).padStart(2, "0")}`;
}

/** The length as a reader counts it: an emoji is one character. */
function contarCaracteres(texto) {
  return [...(Intl.Segmenter ? new Intl.Segmenter("pt-BR").segment(texto) : texto)].length;
}

/** Commands refuse with a plain sentence; anything else that is thrown is an Error. */
const textoDoErro = (erro) => String(erro?.message ?? erro);
