/* global LADOS, canaisDaCor, criarImagem, desenharArena, desenharCongresso, el, misturarCor */
/* exported Cenario */

/** What stands behind the towers: the scenery and each side's picture. */
const Cenario = (() => {
  const ADESIVO = { largura: 750, altura: 1000, margem: 0.12 };

  function montarFundo(fundo, { desenho, cenario, lados }) {
    const formas = desenho === "congresso" ? desenharCongresso() : desenharArena(lados);
    const svg = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1080 1920">${formas}</svg>`;
    // As a picture it is painted once, and its thousands of shapes stay out of the page.
    fundo.append(criarImagem(`data:image/svg+xml,${encodeURIComponent(svg)}`, "desenho"));
    if (cenario) fundo.append(criarImagem(cenario, "retrato-do-fundo"));
  }

  function filtroDuotone({ cor, corEscura }, i) {
    const [escuro, claro] = [corEscura, misturarCor(cor, "#FFFFFF", 0.92)].map(canaisDaCor);
    const canal = (letra, n) =>
      `<feFunc${letra} type="table" tableValues="${escuro[n] / 255} ${claro[n] / 255}"/>`;
    return `<filter id="duo-${LADOS[i]}" color-interpolation-filters="sRGB">
      <feColorMatrix type="saturate" values="0"/>
      <feComponentTransfer>${["R", "G", "B"].map(canal).join("")}</feComponentTransfer>
      <feComposite in2="SourceGraphic" operator="arithmetic" k2="0.32" k3="0.68"/>
    </filter>`;
  }

  /** A canvas with the picture stamped around circles of `[raio, vezes]`, all in one colour. */
  function contorno(modelo, carimbar, cor, circulos) {
    const { width, height } = modelo;
    const c = Object.assign(el("canvas"), { width, height }).getContext("2d");
    for (const [raio, vezes] of circulos) {
      for (let i = 0; i < vezes; i++) {
        const angulo = (2 * Math.PI * i) / vezes;
        carimbar(c, raio * Math.cos(angulo), raio * Math.sin(angulo));
      }
    }
    Object.assign(c, { globalCompositeOperation: "source-in", fillStyle: cor });
    c.fillRect(0, 0, width, height);
    return c.canvas;
  }

  /** Painted once: some phones would recompute an outline filter on every frame. */
  function pintarAdesivo(imagem, cor) {
    const { largura, altura, margem } = ADESIVO;
    const tamanho = { width: largura * (1 + 2 * margem), height: altura * (1 + 2 * margem) };
    const canvas = Object.assign(el("canvas", "recorte"), tamanho);
    const escala = Math.min(largura / imagem.naturalWidth, altura / imagem.naturalHeight);
    const [w, h] = [imagem.naturalWidth * escala, imagem.naturalHeight * escala];
    const [x, y] = [(canvas.width - w) / 2, (canvas.height - h) / 2];
    const carimbar = (c, dx, dy) => c.drawImage(imagem, x + dx, y + dy, w, h);
    const c = canvas.getContext("2d");
    Object.assign(c, { shadowColor: "rgba(6, 16, 42, 0.45)", shadowBlur: 36, shadowOffsetY: 22 });
    c.drawImage(
      contorno(canvas, carimbar, cor, [
        [16, 32],
        [8, 16],
      ]),
      0,
      0,
    );
    c.shadowColor = "transparent";
    c.drawImage(contorno(canvas, carimbar, "#fff", [[7, 16]]), 0, 0);
    carimbar(c, 0, 0);
    return canvas;
  }

  function montarArte(caixa, { arte, foto, cor }) {
    const mostrarFoto = () => foto && caixa.append(el("div", "adesivo", criarImagem(foto)));
    if (!arte) return mostrarFoto();
    const imagem = criarImagem(arte);
    imagem.onload = () => caixa.append(pintarAdesivo(imagem, cor));
    imagem.onerror = mostrarFoto;
  }

  function montar(palco, cfg) {
    montarFundo(palco.querySelector(".fundo"), cfg);
    palco.querySelector(".filtros").innerHTML = cfg.lados.map(filtroDuotone).join("");
    cfg.lados.forEach((lado, i) => montarArte(palco.querySelector(`.arte.${LADOS[i]}`), lado));
  }

  return { montar };
})();
