/* exported graficoDeMoedas */

/** The bar chart of a series of days, each with `dia` (YYYY-MM-DD), `lives` and `moedas`. */
const graficoDeMoedas = (() => {
  const LARGURA = 640;
  const ALTURA = 200;
  const BASE = 174;
  const TOPO = 18;
  const Y_DOS_DIAS = 194;
  const Y_DO_MAIOR = 12;
  const BARRA = { fracaoDaVaga: 0.68, larguraMax: 28, alturaMin: 3, raioMax: 4 };

  function svg(tag, atributos, ...filhos) {
    const elemento = document.createElementNS("http://www.w3.org/2000/svg", tag);
    for (const [nome, valor] of Object.entries(atributos)) elemento.setAttribute(nome, valor);
    elemento.append(...filhos);
    return elemento;
  }

  const diaMesAno = (dia) => dia.split("-").reverse();

  function barras(serie, maior) {
    const vaga = LARGURA / serie.length;
    const width = Math.max(1, Math.min(BARRA.fracaoDaVaga * vaga, BARRA.larguraMax));
    const rx = Math.min(BARRA.raioMax, width / 2);
    return serie.map(({ dia, lives, moedas }, i) => {
      const height = moedas ? Math.max(BARRA.alturaMin, ((BASE - TOPO) * moedas) / maior) : 0;
      const x = i * vaga + (vaga - width) / 2;
      const quantas = `${lives} live${lives === 1 ? "" : "s"}`;
      const dica = `${diaMesAno(dia).join("/")}: ${moedas} moedas em ${quantas}`;
      return svg("rect", { x, y: BASE - height, width, height, rx }, svg("title", {}, dica));
    });
  }

  function rotulos(serie) {
    const ultimo = serie.length - 1;
    const meio = Math.floor(ultimo / 2);
    const lugares = new Map([
      [meio, ["middle", ((meio + 0.5) * LARGURA) / serie.length]],
      [ultimo, ["end", LARGURA]],
      [0, ["start", 0]],
    ]);
    return [...lugares].map(([i, [ancora, x]]) => {
      const texto = diaMesAno(serie[i].dia).slice(0, 2).join("/");
      return svg("text", { x, y: Y_DOS_DIAS, "text-anchor": ancora }, texto);
    });
  }

  return (serie) => {
    const maior = Math.max(1, ...serie.map((ponto) => ponto.moedas));
    const legenda = `${maior} moedas`;
    const nome = `Moedas por dia, maior dia com ${legenda}`;
    return svg(
      "svg",
      { viewBox: `0 0 ${LARGURA} ${ALTURA}`, role: "img", "aria-label": nome },
      ...[TOPO, BASE].map((y) => svg("line", { x1: 0, x2: LARGURA, y1: y, y2: y })),
      ...barras(serie, maior),
      ...rotulos(serie),
      svg("text", { x: LARGURA, y: Y_DO_MAIOR, "text-anchor": "end" }, legenda),
    );
  };
})();
