/* global module */

/** What the narrator says at each moment. After changing a text, make its clips again. */
const FALAS_DO_NARRADOR = {
  largada: ["Atenção… JÁ!", "Foi dada a largada!", "Luzes apagadas, é hora de votar!"],
  encostou: ["Encostou, encostou!", "Tá colado!", "Ninguém abre vantagem!"],
  ultrapassagem: ["Passou! Passou!", "Assumiu a ponta!", "Pegou o vácuo e foi!"],
  virada: ["VIROU! Que virada!", "Não acredito! Virou o jogo!", "Virada histórica!"],
  retaFinal: [
    "Reta final! Agora é coração!",
    "Agora vai entrar o grosso!",
    "Últimos metros, segura!",
  ],
  massa: ["Que voto em massa!", "Olha o tamanho disso!", "Chegou a torcida inteira!"],
  apuracao: ["Apuração encerrada… vamos aos números!", "Urnas fechadas! Contagem final!"],
  eleito: ["Temos um vencedor!", "Está decidido! Eleito!"],
  vitoria: ["É campeão! É campeão!", "Cruzou a linha de chegada!"],
  chegada: ["Foto finish! Quem levou?", "Vai ser na raça até o fim!"],
  entrada: [
    "Bem-vindos à corrida presidencial!",
    "A urna tá aberta!",
    "Comente 1 ou 2 pra entrar na disputa!",
    "Escolha o seu lado e vamos votar!",
  ],
};

/** Every recorded line. A side's own line would be a further row, with the side's id as `quem`. */
const VOZES_CATALOGO = Object.entries(FALAS_DO_NARRADOR).flatMap(([momento, textos]) =>
  textos.map((texto, i) => {
    const id = `narr-${momento.toLowerCase()}-${i + 1}`;
    return { id, arquivo: `narrador/${id}.mp3`, quem: "narrador", momento, texto };
  }),
);

if (typeof module === "object") module.exports = { VOZES_CATALOGO };
