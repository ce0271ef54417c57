/* global limitar */
/* exported Curva, Pincel */

/** The arithmetic of animation. */
const Curva = {
  /** A value held between 0 and 1. */
  fracao: (valor) => limitar(valor, 0, 1),
  misturar: (de, para, parte) => de + (para - de) * parte,
  entre: (minimo, maximo) => minimo + Math.random() * (maximo - minimo),
  /** Cubic ease-out of a progress from 0 to 1. */
  frear: (progresso) => 1 - (1 - Curva.fracao(progresso)) ** 3,
  /** Closes in on a target at `taxa` per second, the same at any frame rate. */
  aproximar: (valor, alvo, taxa, dt) => alvo + (valor - alvo) * Math.exp(-taxa * dt),
  /** A remainder that is never negative, for whatever scrolls in a loop. */
  resto: (valor, periodo) => ((valor % periodo) + periodo) % periodo,
};

/** Shorthands for drawing on a 2D canvas context `c`. */
const Pincel = {
  TINTA: "#14121C",
  OURO: "#FFD400",
  BRANCO: "#FFFFFF",

  /** A picture drawn once by `desenhar(c)`, to be stamped on every frame. */
  carimbo(largura, altura, desenhar) {
    const canvas = document.createElement("canvas");
    canvas.width = Math.ceil(largura);
    canvas.height = Math.ceil(altura);
    desenhar(canvas.getContext("2d"));
    return canvas;
  },

  /** Gives a canvas of this size in stage pixels as many pixels as it covers on the screen. */
  dimensionar(canvas, largura, altura, escalaDoPalco) {
    const densidade = escalaDoPalco * Math.min(2, devicePixelRatio || 1);
    canvas.width = Math.max(1, Math.round(largura * densidade));
    canvas.height = Math.max(1, Math.round(altura * densidade));
    canvas.getContext("2d").scale(canvas.width / largura, canvas.height / altura);
  },

  /** Resolves to the picture, or to null when there is none or it fails to load. */
  imagem(endereco) {
    if (!endereco) return Promise.resolve(null);
    return new Promise((resolver) => {
      const imagem = new Image();
      imagem.onload = () => resolver(imagem);
      imagem.onerror = () => resolver(null);
      imagem.src = endereco;
    });
  },

  /** A canvas does not wait for fonts, so stamps with text are made again after this. */
  fontes() {
    const fontes = [Pincel.fonteDeCartaz(20), Pincel.fonteDeTexto(20)];
    return Promise.allSettled(fontes.map((fonte) => document.fonts.load(fonte)));
  },

  fonteDeCartaz: (px) => `${px}px "Lilita One", sans-serif`,
  fonteDeTexto: (px, peso = 700) => `${peso} ${px}px Lexend, sans-serif`,

  /** A gradient from top to bottom through evenly spaced colours. */
  degrade(c, topo, base, cores) {
    const degrade = c.createLinearGradient(0, topo, 0, base);
    cores.forEach((cor, i) => degrade.addColorStop(i / (cores.length - 1), cor));
    return degrade;
  },

  /** A soft round light of a "#RRGGBB" colour. A blur filter would be too heavy for phones. */
  luz(c, x, y, raio, cor, miolo = 0) {
    const luz = c.createRadialGradient(x, y, raio * miolo, x, y, raio);
    luz.addColorStop(0, cor);
    luz.addColorStop(1, `${cor}00`);
    Pincel.disco(c, x, y, raio, luz);
  },

  /** Fills the current path, then outlines it when a stroke colour is given. */
  pintar(c, fundo, traco, espessura) {
    c.fillStyle = fundo;
    c.fill();
    if (!traco) return;
    c.strokeStyle = traco;
    c.lineWidth = espessura;
    c.stroke();
  },

  faixa(c, x, y, largura, altura, fundo) {
    c.fillStyle = fundo;
    c.fillRect(x, y, largura, altura);
  },

  caixa(c, x, y, largura, altura, raio, fundo, traco, espessura) {
    c.beginPath();
    c.roundRect(x, y, largura, altura, raio);
    Pincel.pintar(c, fundo, traco, espessura);
  },

  disco(c, x, y, raio, fundo, traco, espessura) {
    Pincel.elipse(c, x, y, raio, raio, fundo, traco, espessura);
  },

  elipse(c, x, y, raioX, raioY, fundo, traco, espessura) {
    c.beginPath();
    c.ellipse(x, y, raioX, raioY, 0, 0, 2 * Math.PI);
    Pincel.pintar(c, fundo, traco, espessura);
  },

  /** Fills a `Path2D`, with an outline when a stroke colour is given. */
  forma(c, forma, fundo, traco, espessura) {
    c.fillStyle = fundo;
    c.fill(forma);
    if (traco) Pincel.risco(c, forma, traco, espessura);
  },

  risco(c, forma, cor, espessura) {
    c.strokeStyle = cor;
    c.lineWidth = espessura;
    c.stroke(forma);
  },

  linha(c, x1, y1, x2, y2, cor, espessura) {
    c.beginPath();
    c.moveTo(x1, y1);
    c.lineTo(x2, y2);
    c.strokeStyle = cor;
    c.lineWidth = espessura;
    c.stroke();
  },

  /** Text whose middle line is at `y`, squeezed when wider than `largura`. */
  texto(c, texto, x, y, fonte, cor, alinhamento = "center", largura = undefined) {
    c.font = fonte;
    c.fillStyle = cor;
    c.textAlign = alinhamento;
    c.textBaseline = "middle";
    c.fillText(texto, x, y, largura);
  },
};
