/* exported Personagens */

/** The looks of the people in the scenes. The crowd and the players add themselves to it. */
const Personagens = {
  PADRAO: { liso: 0, horiz: 1, listras: 2, faixa: 3, diagonal: 4, mangas: 5 },
  PELES: ["#f2c9a0", "#e0ac80", "#c68b5e", "#a26c45", "#7a4c30", "#5a3722"],
  CABELOS: ["#17120f", "#241812", "#3a2415", "#5b3a1e", "#8a5a2b", "#e0b64e", "#b5481f", "#c9c9cf"],
  CALCAS: ["#27407a", "#3d63a8", "#1c1f2b", "#e8e4da", "#6b5a44"],

  sortearVisual(aleatorio = Math.random) {
    const sortear = (cores) => cores[Math.floor(aleatorio() * cores.length)];
    return {
      pele: sortear(Personagens.PELES),
      cabelo: sortear(Personagens.CABELOS),
      calca: sortear(Personagens.CALCAS),
    };
  },
};
