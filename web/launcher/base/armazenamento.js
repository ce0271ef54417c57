/* exported lerLocal, gravarLocal, lerJson, gravarJson, lerLista */

const PREFIXO_LOCAL = "vexlo.beta.";

function lerLocal(chave) {
  try {
    return localStorage.getItem(PREFIXO_LOCAL + chave);
  } catch {
    return null;
  }
}

function gravarLocal(chave, texto) {
  try {
    localStorage.setItem(PREFIXO_LOCAL + chave, texto);
  } catch {
    // A full or blocked storage must not interrupt a live.
  }
}

function lerJson(chave, padrao) {
  try {
    return JSON.parse(lerLocal(chave)) ?? padrao;
  } catch {
    return padrao;
  }
}

function gravarJson(chave, valor) {
  gravarLocal(chave, JSON.stringify(valor));
}

function lerLista(chave) {
  const valor = lerJson(chave, []);
  return Array.isArray(valor) ? valor : [];
}
