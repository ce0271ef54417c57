/* global TabelaDeFalas */

/** The narrator's lines. */
window.EMBAIXADINHA_FALAS = [
  ...TabelaDeFalas.gerais({
    classico: [
      "Bola no pé! Começa o desafio da Direvuzerizo Zuvereri!",
      "Tá valendo! Cada comentário é um toque na bola!",
      "Atenção, torcida! Quem fizer a maior sequência leva a rodada!",
    ],
    marco: [
      "Olha a sequência! Não deixa cair!",
      "Que controle de bola! A torcida tá segurando!",
      "Segue o baile! A bola não encosta no chão!",
    ],
    recorde: [
      "Novo recorde da live! Ninguém nunca foi tão longe!",
      "É recorde! Essa bola tá grudada no pé!",
      "Quebrou o recorde! Que momento!",
    ],
    caiu: [
      "Ihhh, caiu! Bora de novo, do zero!",
      "Deixou cair! Mas já volta do zero!",
      "Caiu a bola! Faltou fôlego!",
    ],
    truque: ["Que jogada, meu Deus!", "Olha a categoria!", "Isso é jogada de craque!"],
    reforco: ["Chegou reforço! Agora cada toque vale dois!", "Reforço em campo! Tabelinha no ar!"],
    lento: ["Câmera lenta! Ninguém perde o fôlego agora!"],
    vento: ["Ventania no rival! Segura essa bola!"],
    fogo: ["Bola de fogo! Olha a sequência subindo!", "Pegou fogo! Toque atrás de toque!"],
    show: ["Show do craque! Que espetáculo!", "Agora é show! A bola tá blindada!"],
    desafiante: [
      "Vem desafiante aí! Quem segura mais a bola?",
      "Novo desafio! Comenta o seu time!",
    ],
    ocioso: ["Bola parada! Comenta o seu time pra entrar no jogo!"],
    campeao: ["Fim de rodada! Maior sequência leva!", "Acabou! Que rodada de embaixadinha!"],
  }),
  ...[
    [50, "Cinquenta toques! Tá só começando!"],
    [100, "Cem toques! Que fôlego!"],
    [200, "Duzentos toques! Isso aqui é coisa de craque!"],
    [300, "Trezentos! A torcida não para!"],
    [500, "Quinhentos toques! Inacreditável!"],
    [750, "Setecentos e cinquenta! Ninguém segura essa torcida!"],
    [1000, "Mil toques! Mil! Entrou pra história da live!"],
  ].map(([n, texto]) => ({ id: `marco-${n}`, momento: "marco", texto, n })),
  ...TabelaDeFalas.dosClubes("marco", (time, nome) => ({
    id: `marco-${time}`,
    texto: `Segura, ${nome}! A sequência não para!`,
  })),
  ...TabelaDeFalas.dosClubes("campeao", (time, nome) => ({
    id: `campeao-${time}`,
    texto: `Venceu o ${nome}! Que rodada da torcida!`,
  })),
];
