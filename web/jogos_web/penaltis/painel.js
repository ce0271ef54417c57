/* global CAMPOS_DOS_CLUBES, Campo, Config, criarPainelDosClubes */

window.Painel = criarPainelDosClubes(Config, {
  grupos: [
    {
      legenda: "Disputa",
      campos: [
        Campo.inteiro("Cobranças de cada lado", "cobrancas", { min: 1, max: 10 }),
        CAMPOS_DOS_CLUBES.aquecimento,
        Campo.numero("Preparação de cada cobrança (s)", "tempos.prepara", { min: 1.5 }),
        CAMPOS_DOS_CLUBES.intervalo,
        CAMPOS_DOS_CLUBES.ociosidade(),
        CAMPOS_DOS_CLUBES.curtidasPorPressao,
      ],
    },
    {
      legenda: "Chute",
      campos: [
        Campo.numero("Erro (bola fora ou trave)", "chute.erro"),
        Campo.numero("Erro no alto", "chute.erroAlto"),
        Campo.numero("Defesa no canto baixo", "chute.defesaBaixo"),
        Campo.numero("Defesa no canto alto", "chute.defesaAlto"),
      ],
    },
  ],
  teclas: [
    "[T] 10 comentários de times · [C] curtidas",
    "[F] novo seguidor · [E] encerra a disputa",
  ],
});
