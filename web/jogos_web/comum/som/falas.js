/* exported TabelaDeFalas */

/**
 * Writes the rows `{ id, momento, texto }` of a narrator's table. A row's recording is
 * audio/voz/<id>.mp3, so after changing a text make its clip again (docs/audio.md).
 */
const TabelaDeFalas = {
  /** The clubs as the recordings say them. */
  CLUBES: {
    flamengo: "Flamengo",
    corinthians: "Corinthians",
    palmeiras: "Palmeiras",
    saopaulo: "São Paulo",
    santos: "Santos",
    vasco: "Vasco",
    fluminense: "Fluminense",
    botafogo: "Botafogo",
    gremio: "Grêmio",
    internacional: "Internacional",
    atletico: "Atlético Mineiro",
    cruzeiro: "Cruzeiro",
  },

  /** Rows "<momento>-1", "<momento>-2"… from the texts of each moment. */
  gerais(textosPorMomento) {
    return Object.entries(textosPorMomento).flatMap(([momento, textos]) =>
      textos.map((texto, i) => ({ id: `${momento}-${i + 1}`, momento, texto })),
    );
  },

  /** One row for each club. `linha(time, nome)` gives its `id` and `texto`. */
  dosClubes(momento, linha, outrosNomes = {}) {
    return Object.entries({ ...TabelaDeFalas.CLUBES, ...outrosNomes }).map(([time, nome]) => ({
      momento,
      time,
      ...linha(time, nome),
    }));
  },
};
