/* global PRESIDENCIAL_PRESETS, PRESIDENCIAL_PRESET_PADRAO, criarConfig */
/* exported Config */

const Config = criarConfig({
  prefixo: "vexlo.beta.presidencial.",
  presets: PRESIDENCIAL_PRESETS,
  presetPadrao: PRESIDENCIAL_PRESET_PADRAO,
  ajustar(config, url) {
    config.modoSeguro = true;
    config.pista = url.numero("pista") || config.pista;
  },
});
