/* global normalizar */
/* exported PALAVRAS_COLUNA, PALAVRAS_LINHA, lerCanto, numeroDe, decidida, sortearColuna,
   baterPenalti */

// One penalty kick, decided from the odds of the preset, and the words that aim it.

/** Columns as the kicker sees them: -1 left, 0 middle, 1 right. */
const PALAVRAS_COLUNA = new Map([
  ...["esquerda", "esq", "esquerdo"].map((palavra) => [palavra, -1]),
  ...["direita", "dir", "direito"].map((palavra) => [palavra, 1]),
  ...["meio", "centro", "cavadinha", "panenka"].map((palavra) => [palavra, 0]),
]);

/** Heights: 0 low, 1 high. */
const PALAVRAS_LINHA = new Map([
  ...["alto", "angulo", "gaveta", "cima", "encima"].map((palavra) => [palavra, 1]),
  ...["baixo", "rasteiro", "rasteira", "cantinho", "chao"].map((palavra) => [palavra, 0]),
]);

const PALAVRAS_CAVADINHA = new Set(["cavadinha", "panenka"]);

/**
 * The corner that a comment asks for, `{ col, lin, cavadinha }`, or null. A part that the comment
 * leaves open is null, to be drawn at the kick. A chip shot always goes high.
 */
function lerCanto(texto) {
  let col = null;
  let lin = null;
  let cavadinha = false;
  for (const palavra of normalizar(texto).split(" ")) {
    if (col === null && PALAVRAS_COLUNA.has(palavra)) col = PALAVRAS_COLUNA.get(palavra);
    if (lin === null && PALAVRAS_LINHA.has(palavra)) lin = PALAVRAS_LINHA.get(palavra);
    if (PALAVRAS_CAVADINHA.has(palavra)) cavadinha = true;
  }
  if (cavadinha) lin = 1;
  return col === null && lin === null ? null : { col, lin, cavadinha };
}

/** A viewer's shirt number, 2 to 99, the same all live long: a hash of the id's code points. */
function numeroDe(id) {
  let h = 7;
  for (const letra of String(id)) h = (Math.imul(h, 31) + letra.charCodeAt(0)) >>> 0;
  return 2 + (h % 98);
}

/**
 * Whether the shoot-out is over. Within the `n` regular kicks a side is out once even scoring all
 * its kicks left would not catch up; after them, sudden death ends on a pair of kicks that differ.
 */
function decidida(golsA, golsB, chutesA, chutesB, n) {
  if (chutesA <= n && chutesB <= n) {
    if (golsA + (n - chutesA) < golsB || golsB + (n - chutesB) < golsA) return true;
    return chutesA === n && chutesB === n && golsA !== golsB;
  }
  return chutesA === chutesB && golsA !== golsB;
}

/** A column from one draw: the middle with chance `meio`, either side with half of the rest. */
function sortearColuna(meio, aleatorio) {
  const r = aleatorio();
  if (r < (1 - meio) / 2) return -1;
  return r < (1 - meio) / 2 + meio ? 0 : 1;
}

const lado = (aleatorio) => (aleatorio() < 0.5 ? -1 : 1);

/**
 * Decides a kick: `{ resultado, alvo, mergulho }`. `canto` is the kicker's request or null;
 * `garantido` a sure goal, `paredao` a sure save, `craque` a kicker sure to hit the target,
 * `nervoso` a keeper under the crowd's pressure. The draws come in a fixed order, so that a seed
 * replays a match.
 */
function baterPenalti({ canto, efeito, garantido, paredao, craque, nervoso }, odds, aleatorio) {
  const alvo = { col: canto?.col ?? null, lin: canto?.lin ?? null };
  if (alvo.col === null) alvo.col = sortearColuna(odds.meioBatedor, aleatorio);
  if (alvo.lin === null) alvo.lin = aleatorio() < odds.alto ? 1 : 0;

  if (garantido) {
    const col = alvo.col === 0 ? lado(aleatorio) : -alvo.col;
    return { resultado: "gol", alvo, mergulho: { col, lin: 0 } };
  }
  if (paredao) return { resultado: "defesa", alvo, mergulho: { ...alvo } };

  let erro = alvo.lin === 1 ? odds.erroAlto : odds.erro;
  if (craque) erro = 0;
  if (efeito === "brilho") erro *= 0.5;
  const mergulho = canto?.cavadinha
    ? { col: lado(aleatorio), lin: 0 }
    : { col: sortearColuna(odds.meioGoleiro, aleatorio), lin: aleatorio() < 0.5 ? 1 : 0 };
  if (aleatorio() < erro) {
    return { resultado: aleatorio() < odds.trave ? "trave" : "fora", alvo, mergulho };
  }
  if (mergulho.col !== alvo.col || efeito === "frango") return { resultado: "gol", alvo, mergulho };

  let defesa = odds.defesaBaixo;
  if (alvo.col === 0) defesa = odds.defesaMeio;
  else if (alvo.lin === 1) defesa = odds.defesaAlto;
  if (nervoso) defesa *= 0.5;
  if (craque) defesa *= 0.75;
  if (efeito === "curva") defesa *= 0.7;
  return { resultado: aleatorio() < defesa ? "defesa" : "gol", alvo, mergulho };
}
