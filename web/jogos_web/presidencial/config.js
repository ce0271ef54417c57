/* global PRESIDENCIAL_PRESETS, PRESIDENCIAL_PRESET_PADRAO, criarConfig */
/* exported Config */

const Config = criarConfig({
  prefixo: "vexlo.beta.presidencial.",
  presets: PRESIDENCIAL_PRESETS,
  // Saved lists replace the preset's whole.
  listasInteiras: true,
  presetPadrao: PRESIDENCIAL_PRESET_PADRAO,
  ajustar(config, url) {
    config.modoSeguro = true;
    config.pista = url.numero("pista") || config.pista;
  },
});
