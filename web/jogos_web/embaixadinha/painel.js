/* global CAMPOS_DOS_CLUBES, Campo, Config, criarPainelDosClubes */

window.Painel = criarPainelDosClubes(Config, {
  grupos: [
    {
      legenda: "Rodada",
      campos: [
        Campo.numero("Duração da rodada (s)", "duracao", { min: 30 }),
        CAMPOS_DOS_CLUBES.aquecimento,
        CAMPOS_DOS_CLUBES.intervalo,
        CAMPOS_DOS_CLUBES.ociosidade("Bolas param sem ninguém comentar (s)"),
        Campo.numero("Sequência mínima pra recorde", "recordeMinimo"),
        Campo.numero("Truque: espera por pessoa (s)", "intervaloTruque"),
      ],
    },
    {
      legenda: "Fôlego",
      campos: [
        Campo.numero("Queda por segundo", "folego.queda", { min: 0.005, passo: 0.005 }),
        Campo.numero("Queda a mais por toque", "folego.quedaPorToque", { passo: 0.0001 }),
        Campo.numero("Enche por comentário", "folego.toque", { passo: 0.01 }),
        Campo.numero("Enche por curtida", "folego.curtida", { passo: 0.001 }),
        Campo.numero("Bola volta depois de (s)", "recomeco", { min: 0.5, passo: 0.5 }),
      ],
    },
    {
      legenda: "Efeitos",
      campos: [
        Campo.numero("Reforço de quem segue (s)", "reforco"),
        Campo.numero("Câmera lenta (s)", "lento"),
        Campo.numero("Vento no rival (s)", "vento"),
        Campo.numero("Bola blindada do show (s)", "blindada"),
        CAMPOS_DOS_CLUBES.filaMaxima,
      ],
    },
  ],
  teclas: [
    "[T] 10 comentários de times · [C] curtidas · [B] truque",
    "[F] novo seguidor (reforço) · [H] compartilhou · [E] encerra a rodada",
  ],
});
