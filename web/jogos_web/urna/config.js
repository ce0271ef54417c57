/* global URNA_PRESETS, URNA_PRESET_PADRAO, criarConfig */
/* exported Config */

const Config = criarConfig({
  prefixo: "vexlo.beta.urna.",
  presets: URNA_PRESETS,
  // Saved lists replace the preset's whole.
  listasInteiras: true,
  presetPadrao: URNA_PRESET_PADRAO,
  ajustar(config, url) {
    config.modoSeguro = true;
    config.rodada.segundos = url.numero("rodada") || config.rodada.segundos;
  },
});
