/* global PEBOLIM_PRESETS, PEBOLIM_PRESET_PADRAO, criarConfigDosClubes */
/* exported Config */

const Config = criarConfigDosClubes("pebolim", PEBOLIM_PRESETS, PEBOLIM_PRESET_PADRAO);
