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
    "ole",
    "pe",
    "coxa",
    "cabeca",
    "quique",
    "truque",
    "vento",
  ],
  TRILHA: "trilha",
  VOLUME_TORCIDA: 0.35,
  ONDA_FIXA: 0.8,
  FALAS: "EMBAIXADINHA_FALAS",
  FALA_FORTE: ["classico", "recorde", "fogo", "show", "campeao"],
  ANUNCIO: ["marco", "recorde", "campeao"],
});
