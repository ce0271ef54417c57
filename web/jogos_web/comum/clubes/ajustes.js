/* global Campo, PainelDeAjustes, criarConfig, normalizar */
/* exported criarConfigDosClubes, CAMPOS_DOS_CLUBES, criarPainelDosClubes */

// The configuration and the settings panel of a club game.

function criarConfigDosClubes(jogo, presets, presetPadrao) {
  const ajustar = (config) => (config.modoSeguro = true);
  return criarConfig({ prefixo: `quorrinplay.${jogo}.`, presets, presetPadrao, ajustar });
}

/** Fields that more than one game puts among its own. */
const CAMPOS_DOS_CLUBES = {
  aquecimento: Campo.numero("Espera antes do 1º clássico (s)", "tempos.aquecimento"),
  intervalo: Campo.numero("Ranking na tela (s)", "tempos.intervalo"),
  ociosidade: (rotulo = "Pausa sem ninguém comentar (s)") =>
    Campo.numero(rotulo, "ociosidade", { min: 10 }),
  filaMaxima: Campo.inteiro("Efeitos na fila de cada time", "filaMaxima", { min: 1 }),
  curtidasPorPressao: Campo.numero("Curtidas pra encher a pressão", "curtidasPorPressao", {
    min: 1,
  }),
};

/** `grupos` are the game's own groups; `teclas` its third and fourth line of key help. */
function criarPainelDosClubes(Config, { grupos, teclas }) {
  const geral = {
    legenda: "Geral",
    campos: [
      Campo.texto("Título", "titulo"),
      Campo.marca("Som do jogo", "som"),
      Campo.marca("Narrador", "narrador"),
      Campo.numero("Volume do som (0 a 100)", "volume"),
      Campo.numero("Volume da música (0 a 100)", "musica"),
    ],
  };
  const faixa = (_, i) => ({
    legenda: `Faixa ${i + 1}`,
    campos: [
      Campo.numero("A partir de (moedas)", `faixas.${i}.moedas`),
      Campo.texto("Efeito", `faixas.${i}.nome`),
    ],
  });
  const apelidos = (times) => ({
    legenda: "Apelidos (separados por vírgula)",
    campos: times.map(({ nome }, i) => Campo.lista(nome, `times.${i}.apelidos`)),
  });

  return new PainelDeAjustes({
    Config,
    titulo: (config) => `Ajustes do ${config.titulo}`,
    arquivo: "preset",
    grupos: (config) => [geral, ...grupos, ...config.faixas.map(faixa), apelidos(config.times)],
    teclas: [
      "[P] ajustes · [Enter] pausa · [S] som",
      "[1]…[5] presente de teste por faixa",
      ...teclas,
      "[D] plateia de demonstração · [R] zera a live",
    ],
    // A club left without an alias could never be named again.
    ajustar(lido, anterior) {
      lido.times.forEach((time, i) => {
        const limpos = time.apelidos.map(normalizar).filter(Boolean);
        time.apelidos = limpos.length ? limpos : anterior.times[i].apelidos;
      });
    },
  });
}
