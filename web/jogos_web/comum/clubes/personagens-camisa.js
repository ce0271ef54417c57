/* global THREE, Personagens, escreverComContorno */

// What is painted on a player's shirt.
(() => {
  /** The shirt wraps the torso: its middle is the chest and its ends meet at the back. */
  const ESTAMPAS = {
    horiz(ctx, largura, altura) {
      for (let y = 60; y < altura; y += 46) ctx.fillRect(0, y, largura, 22);
    },
    listras(ctx, largura, altura) {
      for (let x = 17; x < largura; x += 64) ctx.fillRect(x, 0, 30, altura);
    },
    faixa(ctx, largura) {
      ctx.fillRect(0, 104, largura, 30);
      ctx.fillStyle = "#111";
      for (const y of [96, 134]) ctx.fillRect(0, y, largura, 8);
    },
    diagonal: (ctx) => ctx.fill(new Path2D("M310 20h64L180 256h-64Z")),
  };

  function pintarCamisa(ctx, largura, altura, { cor1, cor2, padrao, goleiro }) {
    ctx.fillStyle = cor1;
    ctx.fillRect(0, 0, largura, altura);
    ctx.fillStyle = cor2;
    ESTAMPAS[padrao]?.(ctx, largura, altura);
    if (goleiro) {
      ctx.fillStyle = "rgba(0, 0, 0, 0.12)";
      ESTAMPAS.listras(ctx, largura, altura);
    }
    ctx.fillStyle = cor2;
    ctx.fill(new Path2D("M0 0H512V38H296L256 66L216 38H0Z"));
  }

  function pintarCostas(ctx, largura, { cor1, nome, numero }) {
    const clara = Personagens.claridade(cor1) > 0.6;
    const tinta = {
      cor: clara ? "#111" : "#fff",
      contorno: clara ? "#fff" : "#111",
      larguraMaxima: largura - 24,
    };
    const letreiro = (nome ?? "").toUpperCase();
    const tamanho = [...letreiro].length > 9 ? 30 : 38;
    escreverComContorno(ctx, letreiro, largura / 2, 40, { ...tinta, tamanho });
    escreverComContorno(ctx, String(numero), largura / 2, 150, { ...tinta, tamanho: 150 });
  }

  /** The HSL lightness of a colour in linear RGB, the scenes' working space. */
  const claridade = (cor) => new THREE.Color(cor).getHSL({}).l;

  Object.assign(Personagens, { pintarCamisa, pintarCostas, claridade });
})();
