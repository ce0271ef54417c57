/* global HudDosClubes, escreverTexto */
/* exported HudDeGols */

/** The overlay of a game that extends ClassicoDeGols: score, pressure bars and top scorers. */
class HudDeGols extends HudDosClubes {
  /** `gols` holds the goals by club id. */
  gols(gols) {
    for (const lado of ["a", "b"]) this.pontos(lado, gols[this[lado]]);
  }

  /** The bar `.pressao.a` or `.pressao.b`, which holds a fill `i` and a `span` for its word. */
  barraDePressao(lado, valor, { texto = "PRESSÃO", acesa = valor >= 1 } = {}) {
    this.$(`.pressao.${lado} i`).style.width = `${Math.round(valor * 100)}%`;
    escreverTexto(this.$(`.pressao.${lado} span`), texto);
    this.$(`.pressao.${lado}`).classList.toggle("acesa", acesa);
  }

  mostrarArtilharia(titulo, partida, { vencedor, perdedor, gols }) {
    const linhas = partida.rankingArtilheiros(5).map((quem) => ({ ...quem, n: quem.gols }));
    this.mostrarRanking(partida, {
      titulo,
      vencedor,
      placar: [gols[vencedor], gols[perdedor]],
      destaques: { titulo: "Artilheiros da live", vazio: "Ninguém marcou ainda", linhas },
    });
  }
}
