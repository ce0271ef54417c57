/* global EMBAIXADINHA_PRESETS, EMBAIXADINHA_PRESET_PADRAO, criarConfigDosClubes */
/* exported Config */

const Config = criarConfigDosClubes(
  "embaixadinha",
  EMBAIXADINHA_PRESETS,
  EMBAIXADINHA_PRESET_PADRAO,
);
