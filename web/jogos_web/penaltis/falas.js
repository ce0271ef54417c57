/* global TabelaDeFalas */

/** The narrator's lines. */
window.PENALTIS_FALAS = [
  ...TabelaDeFalas.gerais({
    classico: [
      "Tá formado o clássico! Bola na marca, coração na mão!",
      "Começa a disputa de pênaltis! Quem amarelar, já era!",
      "Atenção, torcida! Cinco cobranças pra cada lado, e que vença o melhor!",
    ],
    prepara: [
      "Ajeitou a bola... olhou pro goleiro...",
      "Respira fundo, o estádio inteiro em silêncio...",
      "Vai bater... o goleiro tá na linha...",
    ],
    gol: [
      "Gooooool! No cantinho, sem chance!",
      "É gooool! Bateu com categoria!",
      "Golaço! O goleiro só olhou!",
      "Rede balançando! Que cobrança!",
    ],
    defesa: [
      "Defendeu! Que defesa do goleiro!",
      "Pegou! Espalmou com a ponta dos dedos!",
      "Paredão! Não passa nada!",
    ],
    trave: ["Na trave! Tremeu o travessão!", "Uuuh, no poste! Por centímetros!"],
    fora: ["Pra fora! Mandou na arquibancada!", "Isolou! Essa foi parar no estacionamento!"],
    frango: ["Frangooo! O goleiro escorregou!", "Que frango! Deixou passar por baixo!"],
    fogo: ["Chute de fogo! Pegou fogo na rede!", "Bola em chamas! Ninguém segura!"],
    placa: [
      "Gol de placa! Pra emoldurar e pendurar na parede!",
      "Que pintura! Esse vai pro museu!",
    ],
    cavadinha: ["Cavadinha! Que ousadia!"],
    mortesubita: ["Morte súbita! Agora quem errar, perde!", "Empatou tudo! Vamos pras alternadas!"],
    decisiva: ["Essa cobrança pode decidir tudo!", "Se fizer, acabou! Olha a pressão!"],
    campeao: ["Acabou! É campeão da disputa!", "Fim de papo! Que vitória na marca da cal!"],
    reforco: ["Chegou reforço no time!", "Opa, tem craque novo na área!"],
    pressao: ["A torcida tá empurrando! O goleiro tremeu!", "Que pressão da arquibancada!"],
    ocioso: [
      "Comenta aí o seu time pra bater o próximo pênalti!",
      "Cadê a torcida? Comenta o nome do seu time!",
    ],
    desafiante: ["Tem time novo querendo entrar na briga!"],
  }),
  ...TabelaDeFalas.dosClubes("gol", (time, nome) => ({
    id: `${time}-gol`,
    texto: `Gol do ${nome}!`,
  })),
  ...TabelaDeFalas.dosClubes("campeao", (time, nome) => ({
    id: `${time}-campeao`,
    texto: `Deu ${nome}! A torcida explode!`,
  })),
];
