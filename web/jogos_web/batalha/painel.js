/* global Campo, Config, PainelDeAjustes */
/* exported Painel */

const Painel = (() => {
  // A round of 0 s would end without ever stopping; a victory screen of 0 s would never show.
  const MINIMOS = {
    "rodada.segundos": 15,
    "rodada.prorrogacao": 5,
    "rodada.vitoria": 3,
    "rodada.prorrogacoesMax": 0,
    "dobro.intervalo": 10,
  };
  const MAXIMOS = { volume: 100, musica: 100, "dobro.atras": 95, "ataque.maxPct": 90 };
  /** The fractional fields, with their steps. */
  const DECIMAIS = {
    "comentario.metros": 0.05,
    "comentario.teto": 0.1,
    "curtida.metros": 0.05,
    "curtida.teto": 0.1,
    "seguiu.metros": 0.1,
  };

  const numero = (rotulo, caminho, padrao) =>
    Campo.numero(rotulo, caminho, {
      min: MINIMOS[caminho] ?? 0,
      max: MAXIMOS[caminho],
      casas: caminho in DECIMAIS ? 2 : 0,
      passo: DECIMAIS[caminho],
      padrao,
    });

  const grupoDoLado = (i) => ({
    legenda: `Lado ${i + 1}`,
    campos: [
      Campo.texto("Nome", `lados.${i}.nome`),
      Campo.texto("Foto (arquivo ou link)", `lados.${i}.foto`),
      Campo.cor("Cor", `lados.${i}.cor`),
      Campo.cor("Cor escura (borda da tela)", `lados.${i}.corEscura`),
      Campo.cor("Cor de destaque", `lados.${i}.acento`),
      Campo.texto("Presente: nome na tela", `lados.${i}.presente.nome`),
      Campo.texto("Presente: ícone (emoji ou até 3 letras)", `lados.${i}.presente.icone`),
      Campo.lista("Presente: nomes que a live manda (vírgula)", `lados.${i}.presente.aceitos`),
      Campo.lista(
        "Presente escrito no chat que também vale (vírgula)",
        `lados.${i}.presente.palavras`,
      ),
      Campo.lista("Comentários que escolhem este lado (vírgula)", `lados.${i}.comandos`),
    ],
  });

  const GRUPOS_DAS_REGRAS = [
    {
      legenda: "Rodada",
      campos: [
        numero("Duração (segundos)", "rodada.segundos"),
        numero("Prorrogação no empate (segundos)", "rodada.prorrogacao"),
        numero("Prorrogações antes de dar empate", "rodada.prorrogacoesMax", 3),
        numero("Tela de vitória (segundos)", "rodada.vitoria"),
        numero("Meta da rodada em metros (0 desliga)", "meta.moedas"),
        numero("Faixa de presente grande a partir de (moedas)", "destaqueMoedas"),
        numero("Virada só conta com pelo menos (metros na rodada)", "viradaMinima"),
        Campo.marca("Começar a próxima rodada sozinho", "rodada.automatica"),
      ],
    },
    {
      legenda: "Modo seguro TikTok",
      dica: 'A tela não pede presente, não mostra moedas e o 2× fica desligado. Recomendado: o TikTok restringe live por "solicitação artificial de presentes".',
      campos: [
        Campo.marca("Modo seguro ligado", "modoSeguro"),
        Campo.marca(
          "Ultra seguro: tira também os presentes e os golpes da legenda (o presente continua contando)",
          "ultraSeguro",
        ),
      ],
    },
    {
      legenda: "Presente vale 2×",
      dica: "Quando um lado fica muito pra trás, o próximo presente dele vale o dobro por alguns segundos. Não funciona com o modo seguro ligado.",
      campos: [
        numero("Duração (segundos, 0 desliga)", "dobro.segundos"),
        numero("Lado com até (% da altura do outro)", "dobro.atras"),
        numero("Só com a rodada em (metros)", "dobro.minimo"),
        numero("Espera até o próximo 2× (segundos)", "dobro.intervalo"),
      ],
    },
    {
      legenda: "Comentário empilha",
      dica: "Comentar o comando do lado (ou o nome do presente) empilha um tijolinho. Uma rosa vale 1 metro.",
      campos: [
        numero("Metros por comentário (0 desliga)", "comentario.metros"),
        numero("Intervalo por pessoa (segundos)", "comentario.intervalo"),
        numero("Teto por pessoa na rodada (metros)", "comentario.teto"),
      ],
    },
    {
      legenda: "Curtidas e seguidores empilham",
      dica: "A cada N curtidas de uma pessoa, um tijolinho no lado dela (o que ela escolheu, ou o de menos torcida). Seguir vale uma vez por pessoa.",
      campos: [
        numero("Curtidas por tijolinho (0 desliga)", "curtida.cada"),
        numero("Metros por tijolinho de curtida", "curtida.metros"),
        numero("Intervalo por pessoa (segundos)", "curtida.intervalo"),
        numero("Teto de curtida por pessoa na rodada (metros)", "curtida.teto"),
        numero("Metros por seguir (0 desliga)", "seguiu.metros"),
      ],
    },
    {
      legenda: "Presente grande ataca",
      dica: "10+ moedas: vento · 100+: raio · 500+: bola de demolição · 3000+: terremoto na torre do outro.",
      campos: [numero("Derruba no máximo (% da torre, 0 desliga)", "ataque.maxPct")],
    },
  ];

  function grupoDoSom({ lados }) {
    const falas = lados.map(({ nome, falas = [] }) => ` · ${nome}: ${falas.length}`).join("");
    return {
      legenda: "Som",
      campos: [
        Campo.marca("Som do jogo ligado", "som"),
        numero("Volume (0 a 100)", "volume"),
        numero("Volume da música (0 a 100)", "musica"),
        numero(
          `Falas gravadas: no máximo uma a cada (segundos, 0 desliga)${falas}`,
          "fala.intervalo",
        ),
      ],
    };
  }

  const painel = new PainelDeAjustes({
    Config,
    titulo: () => "Ajustes da Batalha de Torres",
    grupos: (config) => [grupoDoLado(0), grupoDoLado(1), ...GRUPOS_DAS_REGRAS, grupoDoSom(config)],
    teclas: [
      "[P] ajustes",
      "[Espaço] pausa",
      "[N] encerra a rodada agora",
      "[R] zera a rodada",
      "[F] vertical / horizontal",
      "[S] som liga / desliga",
      "[1] [2] presente de teste",
      "[D] plateia de demonstração",
    ],
  });
  return Object.assign(painel, { MINIMOS, MAXIMOS, DECIMAIS });
})();
