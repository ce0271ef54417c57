/* global $, gravarJson, painel, idiomaLive, FAIXAS_MOEDAS, Sintetizador, som, voz, somDaLive */

// The settings screen. Each control names the sound setting it changes in data-som.

const ENTRE_AMOSTRAS_MS = 1300;

const controlesDeSom = document.querySelectorAll("[data-som]");

function desenharAjustes() {
  for (const controle of controlesDeSom) {
    controle[controle.type === "checkbox" ? "checked" : "value"] = som[controle.dataset.som];
  }
  $("tela-ajustes").classList.toggle("mudo", som.mudo);
}

function lerControle({ dataset, type, checked, value }) {
  if (type === "checkbox") som[dataset.som] = checked;
  else som[dataset.som] = typeof som[dataset.som] === "number" ? Number(value) : value;
}

for (const controle of controlesDeSom) {
  controle.addEventListener("change", () => {
    lerControle(controle);
    gravarJson("som", som);
    desenharAjustes();
    if (som.mudo || !som.voz) voz.calar();
    somDaLive(painel);
  });
}
$("musica-volume").addEventListener("input", ({ target }) => {
  lerControle(target);
  Sintetizador.volumeDaMusica(som.musicaVolume / 100);
});
$("testar-voz").addEventListener("click", () => {
  voz.falarJa(idiomaLive === "en" ? "Pedrinho sent Rose!" : "Pedrinho mandou Rosa!");
});
$("testar-efeitos").addEventListener("click", () => {
  for (const faixa of FAIXAS_MOEDAS.keys()) {
    const tocar = () => Sintetizador.tocarEfeito(faixa, som.efeitosVolume / 100);
    setTimeout(tocar, faixa * ENTRE_AMOSTRAS_MS);
  }
});
desenharAjustes();
