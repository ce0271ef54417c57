/* exported JOGOS, nomeDoJogo, nomeDaJanela */

/** The catalogue, in the order it is shown. An entry without `web` is a Roblox game. */
const JOGOS = [
  {
    id: "multidao",
    arte: "baile",
    nome: "Baile da Live",
    descricao:
      "Quem comenta o nick do Roblox sobe dançando no palco. Cada presente solta confete, fogo, laser e fogos.",
  },
  {
    id: "passarela",
    arte: "desfile",
    nome: "Desfile",
    descricao:
      "A passarela é do seu chat: quem comenta desfila, quem manda presente ganha asas e entra no top 3.",
  },
  {
    id: "show",
    nome: "Show da Live",
    descricao:
      "Quiz no telão valendo um milhão. A plateia responde comentando A, B, C ou D e presente vira poder.",
  },
  {
    id: "corrida",
    nome: "Corrida",
    descricao:
      "Cada comentário empurra o avatar na pista. Presente vira turbo, banana e foguete direto pro primeiro lugar.",
  },
  {
    id: "duelo",
    nome: "Duelo de Aura",
    descricao:
      "Quem doa sobe no palco pra duelar e o chat vota. Cada presente empurra o raio pro lado de quem você apoia.",
  },
  {
    id: "batalha",
    web: true,
    nome: "Batalha de Torres",
    descricao:
      "Uma disputa fictícia entre dois lados. Comentários, curtidas e presentes movimentam as torres; a mais alta vence a rodada.",
  },
  {
    id: "urna",
    web: true,
    nome: "Disputa da Live",
    descricao:
      "Disputa fictícia em rodadas: comentários, curtidas e presentes somam pontos para cada lado. No fim, quem tiver mais pontos vence.",
  },
  {
    id: "presidencial",
    web: true,
    nome: "Corrida da Live",
    descricao:
      "Uma corrida fictícia entre dois lados. A torcida participa pelo chat e acompanha a disputa até a chegada.",
  },
  {
    id: "pipa",
    web: true,
    nome: "Pipa Combate",
    descricao:
      "Comentou, soltou a pipa. Presente corta, escudo segura, rabiola de fogo varre o céu.",
  },
  {
    id: "escalada",
    web: true,
    nome: "Escalada",
    descricao:
      "O Zé sobe um coqueiro sem fim. Metade do chat ajuda, metade derruba: comente 1 ou 2, e cada presente vira escada, asa-delta, sagui ou urubu.",
  },
  {
    id: "ilha",
    nome: "Sobreviva à Ilha",
    descricao:
      "Quem comenta o nick cai na ilha. Cada presente vira desastre: tubarão, meteoros, tsunami e vulcão. Quem sobra no fim leva a coroa.",
  },
  {
    id: "racha",
    web: true,
    nome: "Racha da Live",
    descricao:
      "Corrida de carro 3D: cada comentário vira um carro na pista e presente vira turbo, nitro, óleo, míssil, escudo e bomba. Rodada de 100 s com pódio e rei da pista.",
  },
  {
    id: "chefao",
    web: true,
    nome: "Chefão Coletivo",
    descricao:
      "O chat inteiro contra o Boleto Gigante, o Chefe e o Mosquito da Dengue. Comentário é soco, presente é golpe, e o último golpe ganha a coroa.",
  },
  {
    id: "flappy",
    web: true,
    nome: "Voa, Tuca!",
    descricao:
      "O tucano voa sozinho ou com você. O chat paga pra derrubar ou salvar, e quem derruba aparece gigante.",
  },
  {
    id: "bolinha",
    web: true,
    nome: "Chuva de Bolinha",
    descricao:
      "Cada comentário solta uma bolinha com a foto de quem comentou, quicando nos pinos até cair num pote de pontos. Presente vira chuva, bolinha de ouro e bolona, e o melhor da rodada vira Rei.",
  },
  {
    id: "penaltis",
    web: true,
    nome: "Penaltis da Live",
    descricao: "A torcida cobra penaltis ao vivo.",
  },
  {
    id: "pebolim",
    web: true,
    nome: "Rebolim Gigante",
    descricao: "Um reredoz ovudavu comandado pelo chat.",
  },
  {
    id: "embaixadinha",
    web: true,
    nome: "Direvuzerizo Zuvereri 25",
    descricao: "A galera participa da direvuzerizo zuvereri.",
  },
  {
    id: "pinball",
    web: true,
    nome: "Pinball Gigante",
    descricao: "Um pinball gigante com efeitos.",
  },
  {
    id: "aquario",
    web: true,
    nome: "Aquario da Live",
    descricao: "O aquario ganha vida com o chat.",
  },
].map(({ id, arte = id, ...jogo }) => ({
  id,
  ...jogo,
  capa: `jogos/${arte}.jpg`,
  cartaz: `jogos/${arte}-capa.webp`,
}));

function nomeDoJogo(id) {
  return JOGOS.find((jogo) => jogo.id === id)?.nome || id || "Jogo não informado";
}

/** The name under which a broadcasting program lists the game's window. */
function nomeDaJanela(jogo) {
  return jogo.web ? `Vexlo - ${jogo.nome}` : "Roblox";
}
