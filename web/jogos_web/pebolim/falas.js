/* global TabelaDeFalas */

/** The narrator's lines. */
window.PEBOLIM_FALAS = [
  ...TabelaDeFalas.gerais({
    classico: [
      "Bola na mesa! Começa o clássico do Reredoz Ovudavu!",
      "Tá valendo! Gira a vareta que o jogo começou!",
      "Atenção, torcida! Quem chegar primeiro nos gols leva a mesa!",
    ],
    gol: [
      "Gooool! Bateu de primeira, sem chance!",
      "É gol! Girou a vareta e mandou pro fundo!",
      "Golaço! A bola nem quicou!",
      "Lá dentro! Que pancada de madeira!",
      "Gooool! A mesa inteira tremeu!",
    ],
    campeao: [
      "Acabou! Que partida no Reredoz Ovudavu!",
      "Fim de jogo! Venceu quem girou mais forte!",
      "Tá decidido! O vencedor fica na mesa!",
    ],
    turbo: ["Turbo ligado! A torcida empurrou!", "Olha a pressão! As varetas estão voando!"],
    reforco: ["Chegou reforço! Craque dourado em campo!", "Reforço na mesa! Esse aí brilha!"],
    fogo: ["Bola de fogo! Sai da frente, defesa!", "Pegou fogo! Esse chute vai ser gol!"],
    canhao: ["Canhão carregado! Lá vem pancada!", "Canhão pronto! Esse chute vai estourar a rede!"],
    gelo: ["Congelou o goleiro! Ele não se mexe!", "Gelo na vareta! Goleiro travado!"],
    chuva: ["Chuva de bolas! Todo gol vale!", "Choveu bola! Três bolas na mesa!"],
    golouro: [
      "Empatou no tempo! Agora é gol de ouro: quem marcar, ganha!",
      "Gol de ouro! O próximo gol decide!",
    ],
    matchpoint: ["Falta um gol! Mais um e acabou!", "Tá a um gol da vitória!"],
    ocioso: [
      "Bola parada! Comente seu time pra entrar em campo!",
      "Cadê a torcida? Comente seu time e vire jogador!",
    ],
    desafiante: ["Tem desafiante chegando! Quem ganhar, enfrenta!", "Opa! Outro time quer a mesa!"],
  }),
  ...TabelaDeFalas.dosClubes(
    "gol",
    (time, nome) => ({ id: `${time}-gol`, texto: `Gol do ${nome}!` }),
    { atletico: "Atlético" },
  ),
  ...TabelaDeFalas.dosClubes(
    "campeao",
    (time, nome) => ({
      id: `${time}-campeao`,
      texto: time === "santos" ? "O Santos venceu! Fica na mesa!" : `Deu ${nome}! Fica na mesa!`,
    }),
    { atletico: "Atlético" },
  ),
];
