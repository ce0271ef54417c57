/* global Pincel, Placa, Regua, entre */
/* exported Pintor */

/** Paints one frame of the towers' scene. It changes nothing in it. */
class Pintor {
  /** Surfaces reach this far past the stage, so that a shake uncovers no edge. */
  static SANGRIA = 40;

  /** Canvas pixels for each stage pixel. */
  #densidade = 1;
  #abalo = { x: 0, y: 0 };

  constructor(canvas, cena, seguro) {
    this.c = canvas.getContext("2d");
    this.cena = cena;
    this.pincel = new Pincel(this.c, cena.lados);
    this.placas = cena.lados.map((lado) => new Placa(this.pincel, lado, seguro));
  }

  dimensionar(densidade = this.#densidade) {
    const { W, H } = this.cena.L;
    this.#densidade = densidade;
    this.c.canvas.width = Math.ceil(W * densidade);
    this.c.canvas.height = Math.ceil(H * densidade);
    Object.assign(this.c, { textBaseline: "middle", lineCap: "round", lineJoin: "round" });
  }

  pintar() {
    const { c, cena } = this;
    c.resetTransform();
    c.clearRect(0, 0, c.canvas.width, c.canvas.height);
    const tremor = cena.tremor > 0.3 && !cena.soEfeitos ? cena.tremor / 2 : 0;
    this.#abalo = { x: entre(-tremor, tremor), y: entre(-tremor, tremor) };
    this.#posicionar(0, 0, 0);
    if (cena.soEfeitos) return cena.efeitos.desenharParticulas(c);

    const falta = cena.marcaFalta();
    Regua.desenhar(this.pincel, cena, falta);
    this.#chao();
    for (const lado of [0, 1]) this.#torre(lado);
    for (const lado of [0, 1]) this.#placa(lado);
    for (const lado of [0, 1]) this.#noAr(lado);
    if (falta) Regua.desenharFalta(this.pincel, cena, falta);
    for (const parte of cena.efeitos.soltas) this.#solta(parte);
    cena.efeitos.desenharParticulas(c);
    cena.efeitos.desenharAneis(c);
    for (const ataque of cena.ataques) {
      this.#em(0, 0, 0, () => ataque.coreografia.desenhar(c, ataque, cena.L));
    }
    if (cena.efeitos.flash > 0.01) {
      this.#cobrir(-Pintor.SANGRIA, `rgba(255, 255, 255, ${0.75 * cena.efeitos.flash})`);
    }
  }

  /** Draws around a point of the stage. Saving and restoring the context would cost far more. */
  #em(x, y, angulo, desenhar) {
    this.#posicionar(x, y, angulo);
    desenhar();
    this.#posicionar(0, 0, 0);
    this.c.globalAlpha = 1;
  }

  #posicionar(x, y, angulo) {
    const k = this.#densidade;
    const [cos, sen] = [k * Math.cos(angulo), k * Math.sin(angulo)];
    this.c.setTransform(cos, sen, -sen, cos, k * (x + this.#abalo.x), k * (y + this.#abalo.y));
  }

  /** Fills the stage's whole width from `y` down. */
  #cobrir(y, tinta, altura = this.cena.L.H + Pintor.SANGRIA - y) {
    this.c.fillStyle = tinta;
    this.c.fillRect(-Pintor.SANGRIA, y, this.cena.L.W + 2 * Pintor.SANGRIA, altura);
  }

  #chao() {
    const { H, chao, xs, larg } = this.cena.L;
    const sombra = this.c.createLinearGradient(0, chao, 0, H);
    sombra.addColorStop(0, "rgba(6, 10, 24, 0.78)");
    sombra.addColorStop(1, "rgba(6, 10, 24, 0.95)");
    this.#cobrir(chao, sombra);
    this.#cobrir(chao, "#fff", 4);
    this.cena.lados.forEach(({ cor, corEscura }, lado) => {
      const w = larg + 70;
      this.pincel.caixa(xs[lado] - w / 2, chao, w, 30, [0, 0, 10, 10], corEscura);
      this.pincel.retangulo(xs[lado] - w / 2, chao, w, 6, cor);
    });
  }

  #torre(lado) {
    const { torres, L, t, travada } = this.cena;
    const torre = torres[lado];
    if (torre.pecas.length === 0 && !travada) {
      this.#em(L.xs[lado], L.chao, 0, () => this.placas[lado].desenharFantasma(L.larg, t));
    }
    for (const peca of torre.pecas) {
      const { w, h } = peca;
      const [x, y] = [L.xs[lado] + peca.x + torre.desvioEm(peca.y), L.chao - peca.y];
      if (h < Pincel.ALTURA_DE_BARRA) this.pincel.barra(peca, x, y, w, h);
      else
        this.#em(x, y, torre.inclinacaoEm(peca.y), () => this.pincel.peca(peca, h, t - peca.nasc));
    }
  }

  #placa(lado) {
    const { torres, dobroLado, t } = this.cena;
    const { altura, placa } = torres[lado];
    const { x, y } = this.cena.topoTela(lado);
    const estado = { dobro: dobroLado === lado, t };
    this.#em(x, y, placa.angulo, () => this.placas[lado].desenhar(altura, estado));
  }

  #noAr(lado) {
    const { torres, escala, L } = this.cena;
    const torre = torres[lado];
    let apoio = L.chao - torre.px;
    for (const { peca, t, T, giro } of torre.voando) {
      const h = escala.alturaDe(peca);
      const pouso = apoio - h / 2;
      const partida = Math.min(pouso - 300, L.teto - 520);
      const progresso = Math.min(1, t / T);
      const x = L.xs[lado] + peca.x + torre.desvioEm(torre.px) * progresso;
      const y = partida + (pouso - partida) * progresso ** 2;
      this.#em(x, y, giro * (1 - progresso), () => this.pincel.peca(peca, h, Infinity));
      apoio -= h;
    }
  }

  #solta({ peca, x, y, w, h, angulo, vida }) {
    this.#em(x, y, angulo, () => {
      this.c.globalAlpha = Math.min(1, vida / 0.5);
      this.pincel.corpo(peca, w, h);
    });
  }
}
