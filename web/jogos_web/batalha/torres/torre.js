/* global Pecas, aoAcaso, arredondar, entre, limitar */
/* exported Torre */

/** One tower: the pieces that wait, fall and stand, and how it sways. It draws nothing. */
class Torre {
  static MAXIMO_NO_AR = 6;
  /** Beyond this the queue lands at once, so that the tower never lags far behind the score. */
  static MAXIMO_NA_FILA = 24;
  /** Beyond this, pieces too thin to tell apart are joined, so that a frame's work is bounded. */
  static MAXIMO_DE_PECAS = 140;
  static PECAS_DO_TOPO = 24;
  static LIMIAR_DA_LASCA = 0.15;
  static AMORTECIMENTO = 0.07;
  /** A tower shorter than this many pixels leans as one of this height would. */
  static ALTURA_RIGIDA = 320;

  /** Landed, bottom first. Each gets its drawn height `h` and the height `y` of its centre. */
  pecas = [];
  fila = [];
  voando = [];
  /** What has landed, in metres and in pixels. */
  altura = 0;
  px = 0;
  ultimoX = 0;
  s = 0;
  v = 0;
  susto = 0;
  /** How far the top stands from the axis. */
  desvio = 0;
  fase = entre(0, 2 * Math.PI);
  placa = { angulo: 0, v: 0 };

  /** Everything that is on the scoreboard, landed or not. */
  todas() {
    return [...this.pecas, ...this.voando.map(({ peca }) => peca), ...this.fila];
  }

  esvaziar() {
    this.pecas = [];
    this.altura = this.px = this.ultimoX = this.s = this.v = this.susto = 0;
  }

  /** Moves the falling pieces on and calls `pousar(peca, emSilencio)` for each that lands. */
  cair(dt, pousar) {
    for (const voo of this.voando) voo.t += dt;
    while (this.voando[0]?.t >= this.voando[0]?.T) pousar(this.voando.shift().peca, false);
    while (this.fila.length > Torre.MAXIMO_NA_FILA) pousar(this.#mirar(this.fila.shift()), true);
    const pressa = 0.02 * this.fila.length;
    const cedo = this.voando.at(-1)?.t < Math.max(0.05, 0.26 - pressa);
    if (this.fila.length === 0 || this.voando.length >= Torre.MAXIMO_NO_AR || cedo) return;
    const peca = this.#mirar(this.fila.shift());
    const T = Math.max(0.24, 0.5 - pressa) + 0.22 * peca.tipo.impacto;
    this.voando.push({ peca, t: 0, T, giro: entre(-0.25, 0.25) });
  }

  /** Lands whatever is still on its way, with no show. */
  assentar(base) {
    for (const { peca } of this.voando.splice(0)) this.pousar(peca, base);
    for (const peca of this.fila.splice(0)) this.pousar(this.#mirar(peca), base);
  }

  /** Stands a piece on the top, or on a base this wide. Returns the chip it lost, if any. */
  pousar(peca, base) {
    const apoio = this.pecas.at(-1) ?? { x: 0, w: base };
    const erro = peca.x - apoio.x;
    const sentido = Math.sign(erro) || aoAcaso([-1, 1]);
    const torta = Math.abs(erro) > Torre.LIMIAR_DA_LASCA * Math.min(peca.w, apoio.w);
    const lasca = torta && !Pecas.forte(peca) ? Torre.#lascar(peca, erro) : null;
    this.pecas.push(peca);
    this.altura = arredondar(this.altura + peca.m);
    this.empurrar(
      sentido * (8 + 0.03 * this.px) * (0.35 + peca.tipo.impacto) * (lasca ? 1.4 : 0.5),
    );
    if (this.pecas.length > Torre.MAXIMO_DE_PECAS) this.#juntarAsMenores();
    return lasca;
  }

  /** Takes metres off the top, then off what has not landed. Returns the parts that fall. */
  derrubar(metros) {
    const caidas = Torre.#tirar(this.pecas, metros);
    const pousados = Math.min(metros, this.altura);
    this.altura = arredondar(this.altura - pousados);
    this.tirarDoCaminho(arredondar(metros - pousados));
    return caidas;
  }

  /** Takes metres off the queued and then the falling pieces, last first. */
  tirarDoCaminho(metros) {
    const noAr = this.voando.map(({ peca }) => peca);
    const daFila = Torre.#tirar(this.fila, metros).reduce((soma, { m }) => soma + m, 0);
    Torre.#tirar(noAr, arredondar(metros - daFila));
    this.voando.length = noAr.length;
  }

  /** A kick that swings the top by about `amplitude` pixels. */
  empurrar(amplitude) {
    this.v += amplitude * this.#omega();
  }

  assustar(amplitude) {
    this.susto = Math.max(this.susto, amplitude);
  }

  balancar(dt, t) {
    const { px, fase, placa } = this;
    const omega = this.#omega();
    this.v += (-omega * omega * this.s - 2 * Torre.AMORTECIMENTO * omega * this.v) * dt;
    this.s += this.v * dt;
    const limite = 10 + 0.07 * px;
    if (Math.abs(this.s) > limite) {
      this.s = limitar(this.s, -limite, limite);
      this.v *= -0.3;
    }
    const brisa = 0.75 * Math.sin(1.1 * t + fase) + 0.25 * Math.sin(2.7 * t + 1.7 * fase);
    const suave = this.s + (1.5 + 0.015 * px) * brisa;
    this.desvio = suave + this.susto * Math.sin(38 * t + fase);
    this.susto *= 0.02 ** dt;
    const alvo = (1.25 * 2 * suave) / Math.max(px, Torre.ALTURA_RIGIDA);
    placa.v += (70 * (alvo - placa.angulo) - 5 * placa.v) * dt;
    placa.angulo += placa.v * dt;
  }

  /** The tower bends like a rod fixed in the ground. */
  desvioEm(y) {
    return this.px ? this.desvio * (y / this.px) ** 2 : 0;
  }

  inclinacaoEm(y) {
    return (2 * this.desvio * y) / Math.max(this.px, Torre.ALTURA_RIGIDA) ** 2;
  }

  #omega() {
    return (2 * Math.PI * 1.15) / (1 + this.px / 420);
  }

  #mirar(peca) {
    peca.x = this.ultimoX = 0.45 * this.ultimoX + entre(-1, 1) * peca.tipo.espalha * peca.w;
    return peca;
  }

  #juntarAsMenores() {
    const { pecas } = this;
    const par = (i) => pecas[i].m + pecas[i + 1].m;
    let menor = 0;
    for (let i = 1; i < pecas.length - Torre.PECAS_DO_TOPO; i++) if (par(i) < par(menor)) menor = i;
    const maior = pecas[menor].m >= pecas[menor + 1].m ? pecas[menor] : pecas[menor + 1];
    maior.m = arredondar(par(menor));
    pecas.splice(menor, 2, maior);
  }

  static #lascar(peca, erro) {
    const sentido = Math.sign(erro);
    const w = Math.min(0.34 * peca.w, Math.max(22, 1.4 * Math.abs(erro)));
    const x = peca.x + (sentido * (peca.w - w)) / 2;
    peca.w -= w;
    peca.x -= (sentido * w) / 2;
    return { x, w, sentido };
  }

  /** Removes metres from the end of a list: whole pieces while they fit, then a slice. */
  static #tirar(pecas, metros) {
    const tiradas = [];
    while (metros > 0 && pecas.length > 0) {
      const peca = pecas.at(-1);
      if (peca.m <= metros) {
        tiradas.push(pecas.pop());
      } else {
        const h = (peca.h * metros) / peca.m;
        tiradas.push({ ...peca, m: metros, h, y: peca.y + (peca.h - h) / 2 });
        peca.m = arredondar(peca.m - metros);
      }
      metros = arredondar(metros - tiradas.at(-1).m);
    }
    return tiradas;
  }
}
