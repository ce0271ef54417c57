/* global SomGravado */

window.Som = new SomGravado({
  SONS: [
    "batucada",
    "torcida",
    "torcida-forte",
    "apito",
    "rufar",
    "escorregao",
    "jato",
    "confete",
    "fanfarra",
    "chute",
    "rede",
    "trave",
    "luva",
    "uuh",
    "fogos",
  ],
  TRILHA: "batucada",
  VOLUME_TORCIDA: 0.35,
  ONDA_FIXA: 0.8,
  FALAS: "PENALTIS_FALAS",
  FALA_FORTE: ["classico", "gol", "defesa", "trave", "fora", "frango", "fogo", "placa", "campeao"],
  ANUNCIO: ["mortesubita", "decisiva", "campeao"],
});
