/* global SomGravado */

window.Som = new SomGravado({
  SONS: [
    "trilha",
    "torcida",
    "torcida-forte",
    "apito",
    "jato",
    "confete",
    "fanfarra",
    "fogos",
    "uuh",
    "chute",
    "batida",
    "giro",
    "gol",
  ],
  TRILHA: "trilha",
  VOLUME_TORCIDA: 0.35,
  ONDA_FIXA: 0.8,
  FALAS: "PEBOLIM_FALAS",
  FALA_FORTE: ["classico", "gol", "fogo", "chuva", "campeao"],
  ANUNCIO: ["golouro", "matchpoint", "campeao"],
});
