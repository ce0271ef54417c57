/* global CAMPOS_DOS_CLUBES, Campo, Config, criarPainelDosClubes */

window.Painel = criarPainelDosClubes(Config, {
  grupos: [
    {
      legenda: "Partida",
      campos: [
        Campo.inteiro("Gols pra vencer", "gols", { min: 1, max: 20 }),
        Campo.numero("Duração da partida (s)", "duracao", { min: 30 }),
        CAMPOS_DOS_CLUBES.aquecimento,
        CAMPOS_DOS_CLUBES.intervalo,
        CAMPOS_DOS_CLUBES.ociosidade(),
        CAMPOS_DOS_CLUBES.curtidasPorPressao,
        Campo.numero("Turbo da pressão (s)", "turbo"),
        Campo.numero("Chuta/bomba: espera por pessoa (s)", "intervaloBomba"),
      ],
    },
    {
      legenda: "Efeitos",
      campos: [
        Campo.numero("Gelo no goleiro (s)", "gelo"),
        Campo.numero("Chuva de bolas (s)", "chuva"),
        Campo.numero("Paredão do goleiro (s)", "paredao"),
        CAMPOS_DOS_CLUBES.filaMaxima,
      ],
    },
  ],
  teclas: [
    "[T] 10 comentários de times · [C] curtidas",
    "[F] novo seguidor · [E] encerra a partida · [B] chuta!",
  ],
});
