/* global lerJson, Sintetizador, Voz, idiomaLive, jogoAtual */
/* exported FAIXAS_MOEDAS, som, voz, somDaLive */

// The launcher's own sounds: what each status poll makes heard.

const SOM_PADRAO = {
  mudo: false,
  voz: true,
  vozMinimo: 10,
  vozVolume: 90,
  efeitos: "auto",
  efeitosVolume: 60,
  musica: false,
  musicaVolume: 25,
};
const FAIXAS_MOEDAS = [1, 10, 100, 500, 3000];

const som = lerAjustesDeSom();
const voz = new Voz(() => ({
  idioma: idiomaLive === "en" ? "en-US" : "pt-BR",
  volume: som.vozVolume / 100,
}));

/** The number of the last gift dealt with; null outside a session. */
let ultimoSeq = null;

function lerAjustesDeSom() {
  const ajustes = { ...SOM_PADRAO };
  for (const [chave, valor] of Object.entries(lerJson("som", {}))) {
    if (typeof valor === typeof SOM_PADRAO[chave]) ajustes[chave] = valor;
  }
  return ajustes;
}

function faixaDasMoedas(moedas) {
  const faixa = FAIXAS_MOEDAS.findLastIndex((minimo) => moedas >= minimo);
  return Math.max(0, faixa);
}

/** The gifts not yet dealt with. Those found at a session's first poll are old news. */
function presentesNovos(recentes) {
  const maior = Math.max(0, ...recentes.map((presente) => presente.seq));
  let visto = ultimoSeq ?? maior;
  if (maior < visto) visto = 0;
  ultimoSeq = maior;
  return recentes.filter((presente) => presente.seq > visto);
}

function anunciar(presentes) {
  if (som.efeitos === "sempre" || (som.efeitos === "auto" && !jogoAtual().web)) {
    const maior = Math.max(...presentes.map((presente) => presente.moedas));
    Sintetizador.tocarEfeito(faixaDasMoedas(maior), som.efeitosVolume / 100);
  }
  if (!som.voz) return;
  for (const presente of presentes) {
    if (presente.moedas >= som.vozMinimo) voz.falar(Voz.frase(presente, idiomaLive === "en"));
  }
}

function somDaLive(estado) {
  const rodando = Boolean(estado?.modo);
  if (rodando && som.musica && !som.mudo) Sintetizador.ligarMusica(som.musicaVolume / 100);
  else Sintetizador.pararMusica();

  if (!rodando) {
    if (ultimoSeq != null) voz.calar();
    ultimoSeq = null;
    return;
  }
  const novos = presentesNovos(estado.sessao.recentes);
  if (novos.length && !som.mudo) anunciar(novos);
}
