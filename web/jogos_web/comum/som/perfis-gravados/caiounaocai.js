/* exported SOM_CAIOUNAOCAI */

const SOM_CAIOUNAOCAI = {
  SONS: [
    "musica-corrida",
    "torcida",
    "torcida-forte",
    "apito",
    "rufar",
    "escorregao",
    "jato",
    "nitro",
    "confete",
    "fanfarra",
  ],
  TRILHA: "musica-corrida",
  VOLUME_TORCIDA: 0.35,
  ONDA_FIXA: 0.8,
  FALAS: "CAIOUNAOCAI_FALAS",
  FALA_FORTE: ["inicio", "dez", "caiu", "lendario"],
};
