/* global BATALHA_PRESETS, BATALHA_PRESET_PADRAO, BATALHA_REGRAS, criarConfig */
/* exported Config */

const Config = criarConfig({
  prefixo: "vexlo.beta.batalha.",
  presets: BATALHA_PRESETS,
  presetPadrao: BATALHA_PRESET_PADRAO,
  base: {
    ...BATALHA_REGRAS,
    som: true,
    volume: 50,
    musica: 25,
    modoSeguro: true,
    ultraSeguro: false,
    fala: { intervalo: 15 },
  },

  limparSalvo(salvo) {
    if (!Array.isArray(salvo.lados)) return;
    for (const lado of salvo.lados.filter(Boolean)) {
      // Recorded lines belong to the preset.
      delete lado.falas;
      // Saved before comments counted: the preset's gift and commands are the newer ones.
      if (!salvo.comentario) {
        delete lado.presente;
        delete lado.comandos;
      }
    }
  },

  ajustar(config, url) {
    config.rodada.segundos = url.numero("rodada") || config.rodada.segundos;
    if (url.numero("meta") !== null) config.meta = { moedas: url.numero("meta") };
    if (config.ultraSeguro) config.modoSeguro = true;
  },
});
