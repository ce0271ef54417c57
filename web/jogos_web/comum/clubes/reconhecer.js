/* exported normalizar, reconhecerTime */

/** Lower case, no accents, and single spaces in place of everything but letters and digits. */
function normalizar(texto) {
  return String(texto ?? "")
    .normalize("NFD")
    .replace(/[\u0300-\u036f]/g, "")
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, " ")
    .trim();
}

/** The club that a comment names first, or null. At the same place the longer alias wins. */
function reconhecerTime(times, texto) {
  const frase = ` ${normalizar(texto)} `;
  let melhor = { time: null, posicao: Infinity, tamanho: 0 };
  for (const time of times) {
    for (const apelido of time.apelidos.map(normalizar)) {
      const posicao = apelido ? frase.indexOf(` ${apelido} `) : -1;
      if (posicao < 0 || posicao > melhor.posicao) continue;
      if (posicao < melhor.posicao || apelido.length > melhor.tamanho) {
        melhor = { time, posicao, tamanho: apelido.length };
      }
    }
  }
  return melhor.time;
}
