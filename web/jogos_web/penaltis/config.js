/* global PENALTIS_PRESETS, PENALTIS_PRESET_PADRAO, criarConfigDosClubes */
/* exported Config */

const Config = criarConfigDosClubes("penaltis", PENALTIS_PRESETS, PENALTIS_PRESET_PADRAO);
