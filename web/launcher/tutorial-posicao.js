/* exported PosicaoDoBalao */

/** The tutorial's geometry. A box has `left`, `top`, `width` and `height`, in pixels. */
const PosicaoDoBalao = (() => {
  const FOLGA_DO_FURO = 10;
  const BORDA_DO_FURO = 4;
  const DISTANCIA = 18;
  const MARGEM = 16;
  const SETA = { meia: 8, inicio: 20, fim: 36 };

  const limitar = (valor, minimo, maximo) => Math.max(minimo, Math.min(valor, maximo));

  /** The lit area around a target. */
  function furo(alvo, janela) {
    const left = Math.max(BORDA_DO_FURO, alvo.left - FOLGA_DO_FURO);
    const top = Math.max(BORDA_DO_FURO, alvo.top - FOLGA_DO_FURO);
    const right = Math.min(janela.width - BORDA_DO_FURO, alvo.left + alvo.width + FOLGA_DO_FURO);
    const bottom = Math.min(janela.height - BORDA_DO_FURO, alvo.top + alvo.height + FOLGA_DO_FURO);
    return { left, top, width: right - left, height: bottom - top };
  }

  /** The first side of the hole with room for the balloon, and where that puts it. */
  function primeiroLado(luz, { width, height }, janela) {
    const left = luz.left + (luz.width - width) / 2;
    const top = luz.top + (luz.height - height) / 2;
    const abaixo = luz.top + luz.height + DISTANCIA;
    const acima = luz.top - DISTANCIA - height;
    const antes = luz.left - DISTANCIA - width;
    const depois = luz.left + luz.width + DISTANCIA;
    if (abaixo + height < janela.height - MARGEM) return { lado: "baixo", left, top: abaixo };
    if (acima > MARGEM) return { lado: "cima", left, top: acima };
    if (antes > MARGEM) return { lado: "esquerda", left: antes, top };
    if (depois + width < janela.width - MARGEM) return { lado: "direita", left: depois, top };
    return null;
  }

  /** The balloon's side, corner and arrow offset beside a hole, or null when no side has room. */
  function aoLado(luz, balao, janela) {
    const lugar = primeiroLado(luz, balao, janela);
    if (!lugar) return null;
    const left = limitar(lugar.left, MARGEM, janela.width - balao.width - MARGEM);
    const top = limitar(lugar.top, MARGEM, janela.height - balao.height - MARGEM);
    const [ateOCentro, aresta] = ["baixo", "cima"].includes(lugar.lado)
      ? [luz.left + luz.width / 2 - left, balao.width]
      : [luz.top + luz.height / 2 - top, balao.height];
    const seta = limitar(ateOCentro - SETA.meia, SETA.inicio, aresta - SETA.fim);
    return { lado: lugar.lado, left, top, seta };
  }

  function noCentro(caixa, janela) {
    return { left: (janela.width - caixa.width) / 2, top: (janela.height - caixa.height) / 2 };
  }

  return { furo, aoLado, noCentro };
})();
