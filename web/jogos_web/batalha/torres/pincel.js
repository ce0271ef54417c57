/* global OURO, Pecas, encurtar, formatarNumero, luminancia, misturarCor */
/* exported Pincel */

/** Draws pieces and lettering, centred on the origin of a 2D context. */
class Pincel {
  static CLARIDADES = [0.1, 0.02, 0.18];
  static TINTA_ESCURA = "#141826";
  /** A piece thinner than this many pixels shows no detail and is drawn as a plain bar. */
  static ALTURA_DE_BARRA = 7;
  static SEGUNDOS_DO_CLARAO = 0.5;
  static LETRAS_DO_NICK = 24;

  #tintas = new Map();

  constructor(c, lados) {
    Object.assign(this, { c, lados });
  }

  static fonteDeTexto = (px) => `800 ${px}px "Figtree", system-ui, sans-serif`;
  static fonteDeNumero = (px) => `900 ${px}px "Big Shoulders Display", Impact, sans-serif`;

  caixa(x, y, w, h, raio, cor) {
    this.c.beginPath();
    this.c.roundRect(x, y, w, h, raio);
    this.c.fillStyle = cor;
    this.c.fill();
  }

  retangulo(x, y, w, h, cor) {
    this.c.fillStyle = cor;
    this.c.fillRect(x, y, w, h);
  }

  texto(texto, x, y, { fonte, cor = "#fff", alinhar = "center", largura }) {
    this.c.font = fonte;
    this.c.fillStyle = cor;
    this.c.textAlign = alinhar;
    this.c.fillText(texto, x, y, largura);
  }

  /** The piece as a flat bar, centred on (x, y). */
  barra(peca, x, y, w, h) {
    this.retangulo(x - w / 2, y - h / 2, w, h + 0.4, this.#tinta(peca).lisa);
  }

  corpo(peca, w, h) {
    const { c } = this;
    if (h < Pincel.ALTURA_DE_BARRA) return this.barra(peca, 0, 0, w, h);
    const raio = Math.min(8, h / 3);
    const borda = Math.min(4, h / 7);
    c.beginPath();
    c.roundRect(-w / 2, -h / 2, w, h, raio);
    // The gradient is one unit tall and stretched here, so that it serves pieces of any height.
    c.scale(1, h);
    c.fillStyle = this.#tinta(peca).degrade;
    c.fill();
    c.scale(1, 1 / h);
    const tijolinho = peca.tipo === Pecas.TIJOLINHO;
    c.strokeStyle = tijolinho ? "#fff" : "#ffffff73";
    c.lineWidth = 2;
    c.stroke();
    this.retangulo(raio - w / 2, 1 - h / 2, w - 2 * raio, borda, "#ffffff66");
    this.retangulo(raio - w / 2, h / 2 - borda, w - 2 * raio, borda, "#00000040");
  }

  /** The whole piece, `idade` seconds after it landed. */
  peca(peca, h, idade) {
    const { w } = peca;
    this.corpo(peca, w, h);
    if (Pecas.forte(peca)) this.#blindagem(peca, w, h);
    else this.#textura(peca, w, h);
    if (peca.tipo === Pecas.TIJOLINHO) this.#assinar(peca, h);
    else this.#rotular(peca, h);
    if (idade >= Pincel.SEGUNDOS_DO_CLARAO) return;
    this.c.globalAlpha = 0.75 * (1 - idade / Pincel.SEGUNDOS_DO_CLARAO);
    this.caixa(-w / 2, -h / 2, w, h, Math.min(8, h / 3), "#fff");
    this.c.globalAlpha = 1;
  }

  #tinta(peca) {
    if (peca.tinta) return peca.tinta;
    const base = Pecas.forte(peca) ? this.lados[peca.lado].corEscura : peca.cor;
    const chave = base + peca.luz;
    if (!this.#tintas.has(chave)) {
      const claridade = Pincel.CLARIDADES[peca.luz];
      const degrade = this.c.createLinearGradient(0, -0.5, 0, 0.5);
      degrade.addColorStop(0, misturarCor(base, "#FFFFFF", claridade + 0.14));
      degrade.addColorStop(1, misturarCor(base, "#000000", 0.18));
      const letra = luminancia(base) > 0.62 ? Pincel.TINTA_ESCURA : "#fff";
      const lisa = misturarCor(base, "#FFFFFF", claridade + 0.08);
      this.#tintas.set(chave, { degrade, letra, lisa });
    }
    return (peca.tinta = this.#tintas.get(chave));
  }

  #blindagem({ tipo, lado }, w, h) {
    const { c } = this;
    const margem = Math.min(7, h / 5);
    c.strokeStyle = c.fillStyle = tipo.nome === "grande" ? this.lados[lado].acento : OURO;
    c.lineWidth = Math.min(3, h / 10);
    c.strokeRect(margem - w / 2, margem - h / 2, w - 2 * margem, h - 2 * margem);
    if (h < 34) return;
    for (const x of [14 - w / 2, w / 2 - 14]) {
      c.beginPath();
      for (const y of [13 - h / 2, h / 2 - 13]) c.arc(x, y, 3, 0, 2 * Math.PI);
      c.fill();
    }
  }

  #textura({ tipo, lado }, w, h) {
    const { c } = this;
    c.strokeStyle = c.fillStyle = "rgba(0, 0, 0, 0.2)";
    if (tipo.nome === "tijolo" && h >= 18) {
      c.fillRect(-w / 2, -1, w, 2);
      for (const x of [-w / 4, w / 4]) c.fillRect(x - 1, -h / 2, 2, h / 2);
      c.fillRect(-1, 0, 2, h / 2);
    } else if (tipo.nome === "caixa" && h >= 22) {
      c.lineWidth = 3;
      c.strokeRect(6 - w / 2, 6 - h / 2, w - 12, h - 12);
    } else if (tipo.nome === "bloco") {
      c.fillStyle = this.lados[lado].acento;
      c.fillRect(-w / 2, h * 0.3, w, Math.min(10, h * 0.1));
    }
  }

  #assinar(peca, h) {
    const tamanho = Math.floor(Math.min(20, 0.8 * h));
    if (tamanho < 9) return;
    const fonte = Pincel.fonteDeTexto(tamanho);
    this.texto(this.#nick(peca, fonte, peca.w - 10), 0, 1, { fonte, cor: Pincel.TINTA_ESCURA });
  }

  #rotular(peca, h) {
    const forte = Pecas.forte(peca);
    const tamanho = Math.floor(Math.min(forte ? 46 : 30, 0.52 * h));
    if (tamanho < 13) return;
    const cor = this.#tinta(peca).letra;
    const esquerda = (forte ? 22 : 12) - peca.w / 2;
    let direita = -esquerda;
    const escrever = (texto, cor) => {
      this.texto(texto, direita, 1, {
        fonte: Pincel.fonteDeNumero(tamanho),
        cor,
        alinhar: "right",
      });
      direita -= this.c.measureText(texto).width;
    };
    if (peca.valor) escrever(`+${formatarNumero(peca.valor)}`, cor);
    if (peca.dobrado) escrever("2× ", OURO);
    const fonte = Pincel.fonteDeTexto(Math.min(tamanho, 26));
    const nick = this.#nick(peca, fonte, Math.round(direita - esquerda - 6));
    this.texto(nick, esquerda, 1, { fonte, cor, alinhar: "left" });
  }

  /** The sender's nick cut to a width. Measuring is slow, so the piece remembers the answer. */
  #nick(peca, fonte, largura) {
    const { c } = this;
    if (peca.rotulo?.fonte !== fonte || peca.rotulo.largura !== largura) {
      c.font = fonte;
      let texto = encurtar(peca.quem.nick, Pincel.LETRAS_DO_NICK);
      for (let letras = Math.min(texto.length, Pincel.LETRAS_DO_NICK); texto;) {
        const excesso = c.measureText(texto).width / Math.max(1, largura);
        if (excesso <= 1) break;
        letras = Math.min(letras - 1, Math.ceil(letras / excesso));
        texto = letras > 1 ? encurtar(texto, letras) : "";
      }
      peca.rotulo = { fonte, largura, texto };
    }
    return peca.rotulo.texto;
  }
}
