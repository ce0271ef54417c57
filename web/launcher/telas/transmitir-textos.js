/* exported LIMITE_TITULO, BIOS_LIVE, titulosDaLive */

const LIMITE_TITULO = 30;

const TITULOS_LIVE = {
  multidao: [
    "Comenta seu nick e dança 🕺",
    "Comenta o nick e dança 🕺",
    "Teu nick no palco? Comenta 🎶",
  ],
  passarela: [
    "Comenta seu nick e desfila 💃",
    "Desfile do chat: comenta 👠",
    "Comenta e pisa na passarela ✨",
  ],
  show: [
    "Responde A B C D e ganha 🏆",
    "Quiz ao vivo: A, B, C ou D? 🧠",
    "Acerta o quiz pelo chat 🏆",
  ],
  corrida: [
    "Comenta e entra na corrida 🏁",
    "Teu nick na pista: comenta 🏎️",
    "Corrida do chat! Comenta 🏁",
  ],
  duelo: ["Doa e duela no palco ⚡", "Quem tem mais aura? Vota ⚡", "Duelo de aura no chat ⚡"],
  ilha: ["Comenta o nick e sobrevive 🏝️", "Comenta e cai na ilha 🏝️", "Quem sobra na ilha? 🌋"],
  pipa: ["Comenta e solta sua pipa 🪁", "Céu de pipa: comenta! 🪁", "Corta ou segura? Comenta 🪁"],
  escalada: ["Ajuda ou derruba o Zé? 🌴", "Comenta 1 ou 2 pro Zé 🌴", "O Zé sobe ou cai? 🥥"],
  racha: [
    "Comenta e entra no racha 🏎️",
    "Teu carro na pista: comenta 🏁",
    "Racha do chat! Comenta 🏎️",
  ],
  chefao: [
    "Derruba o Boleto Gigante 💸",
    "Chat x Chefão: comenta! 👊",
    "Soco no chefão? Comenta 👊",
  ],
  flappy: ["Salva ou derruba o Tuca? 🐦", "Voa, Tuca! O chat decide 🐦", "Tuca no ar: comenta! 🐦"],
  urna: ["Disputa ao vivo: 1 ou 2? ✨", "Escolha um lado no chat ✨", "Quem vence a rodada? ✨"],
  presidencial: [
    "Corrida ao vivo: 1 ou 2? 🏃",
    "Quem chega primeiro? 🏁",
    "Disputa na pista ao vivo 🏃",
  ],
  bolinha: [
    "Comenta e solta sua bolinha 🔮",
    "Chuva de bolinha: comenta! 🎯",
    "Quem vira o Rei da Bolinha? 👑",
  ],
};

const BIOS_LIVE = [
  "Live todo dia 🎮 Você entra no jogo comentando seu nick",
  "Aqui o chat manda no jogo 🎮",
  "Jogo com vocês ao vivo 🕹️ Comenta e aparece na tela",
];

/** The suggested titles of a live, best first. The tower battle's name its two sides. */
function titulosDaLive(jogo, [a, b]) {
  if (jogo.id !== "batalha") return TITULOS_LIVE[jogo.id] ?? [`Comenta e joga ${jogo.nome} 🎮`];
  return [
    `${a.nome} x ${b.nome}: disputa ao vivo`,
    `${a.nome} x ${b.nome}: quem vence?`,
    `${a.nome} ou ${b.nome}? Decide no chat`,
  ];
}
