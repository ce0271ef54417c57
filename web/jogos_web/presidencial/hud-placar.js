/* global Curva, PRESENTES_TIKTOK, Pecas, Pincel, el, escreverTexto, formatarRelogio */
/* exported EFEITOS_DA_CORRIDA, PlacarDaCorrida */

/** How each gift effect is named: in the configurator, in the legend and on a bubble. */
const EFEITOS_DA_CORRIDA = {
  impulso: { icone: "⚡", escolha: "Impulso", legenda: "impulso", grito: "IMPULSO!" },
  nitro: { icone: "🔥", escolha: "Nitro", legenda: "nitro", grito: "NITRO!" },
  banana: { icone: "🍌", escolha: "Casca de banana", legenda: "casca no rival", grito: "CASCA!" },
  jato: { icone: "🚀", escolha: "Jato", legenda: "jato", grito: "JATO!" },
};

/** The fixed part of the overlay: scoreboard, progress bar and legend. */
class PlacarDaCorrida {
  static LADO_DO_ROSTO = 96;
  static PRESENTES_NA_LEGENDA = 2;

  constructor(palco, candidatos) {
    const parte = (seletor) => palco.querySelector(seletor);
    this.candidatos = candidatos;
    this.etapa = parte(".etapa");
    this.tempo = parte(".tempo");
    this.faltam = parte(".faltam span");
    this.metros = parte(".faltam b");
    this.quadroDaLegenda = parte(".legenda");
    this.vitorias = candidatos.map(() => el("b"));
    this.rostos = candidatos.map(() => el("span", "rosto"));
    this.avancos = this.rostos.map((rosto) => el("div", "avanco", rosto));
    const [a, b] = candidatos.map((candidato, lado) => {
      const convite = el("p", "comente", "comente ", el("b", "", candidato.numero));
      return Pecas.doLado(lado, "time", convite, el("p", "vitorias", "🏆", this.vitorias[lado]));
    });
    parte(".placar").prepend(a);
    parte(".placar").append(b);
    parte(".raias").append(
      ...this.avancos.map((avanco, lado) => Pecas.doLado(lado, "raia", avanco)),
    );
  }

  /** Puts each runner's cut-out head, if it has one, on its lane of the progress bar. */
  cabecas(corredores) {
    const lado = PlacarDaCorrida.LADO_DO_ROSTO;
    corredores.forEach(({ cabeca }, i) => {
      if (!cabeca) return;
      const escala = lado / Math.max(cabeca.width, cabeca.height);
      const [w, h] = [cabeca.width * escala, cabeca.height * escala];
      const desenhar = (c) => c.drawImage(cabeca, (lado - w) / 2, lado - h, w, h);
      this.rostos[i].replaceChildren(Pincel.carimbo(lado, lado, desenhar));
    });
  }

  mostrar({ numero, serie }) {
    escreverTexto(this.etapa, `Corrida ${numero}`);
    this.vitorias.forEach((vitorias, lado) => escreverTexto(vitorias, serie[lado]));
  }

  /** `vis` are the shown positions, so that the bar agrees with the track. */
  quadro({ tempo, config: { pista } }, vis, largou) {
    escreverTexto(this.tempo, formatarRelogio(Math.floor(tempo)));
    escreverTexto(this.faltam, largou ? "faltam " : "");
    escreverTexto(this.metros, Math.max(0, Math.ceil(pista - Math.max(vis[0], vis[1]))));
    for (let lado = 0; lado < 2; lado++) {
      this.avancos[lado].style.width = `${(100 * Curva.fracao(vis[lado] / pista)).toFixed(1)}%`;
    }
  }

  /** `efeitoDe(presente)` names the effect of a row of the gift table. No price is ever shown. */
  legenda(faixas, efeitoDe) {
    const simbolos = this.candidatos.flatMap(({ presente }) => presente.aceitos);
    const presentes = PRESENTES_TIKTOK.filter(({ api }) => !simbolos.includes(api));
    const linhas = faixas.map(({ efeito }) => {
      const { icone, legenda } = EFEITOS_DA_CORRIDA[efeito];
      const exemplos = presentes
        .filter((presente) => efeitoDe(presente) === efeito)
        .slice(0, PlacarDaCorrida.PRESENTES_NA_LEGENDA)
        .map((presente) => presente.icone);
      return el("p", "", el("span", "", icone), el("b", "", legenda), el("span", "", ...exemplos));
    });
    this.quadroDaLegenda.replaceChildren(...linhas);
  }
}
