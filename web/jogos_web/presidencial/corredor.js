/* global Cabeca, Curva, Pincel, Pose, misturarCor */
/* exported Corredor */

/** A cartoon athlete. Units are stage pixels at scale 1, from the ground between the feet. */
class Corredor {
  static MEDIDAS = { tronco: 112, coxa: 66, canela: 64, braco: 46, antebraco: 42, sola: 16 };
  static CONTORNO = 6;
  static CALCAO = "#1C2140";
  static PELE = "#E9A27C";
  static ALTURA_DO_VOO = 110;
  static ANGULO_DA_QUEDA = 1.42;
  static QUADRIL_NO_CHAO = 44;
  static TENIS = new Path2D("M-16-12H12c6 10 30 8 32 22v6H-18z");
  static CHAMA = new Path2D("M0-16C-30-26-60-10-110 0-60 10-30 26 0 16 12 8 12-8 0-16z");
  static ESTRELA = new Path2D("M0-18l5 12 13 1-10 9 3 13-11-7-11 7 3-13-10-9 13-1z");

  t = 0;
  fase = 0;
  /** From 0 to 1: how far it is into the crouch, the fall and the flight. */
  agachado = 1;
  queda = 0;
  voo = 0;
  #pose = new Pose();

  /** With a picture, and the side's `recorte` of it, the runner wears that head. */
  static async criar(lado, enderecoDaArte) {
    const arte = lado.recorte ? await Pincel.imagem(enderecoDaArte) : null;
    return new Corredor(lado, arte && Cabeca.recortar(arte, lado.recorte));
  }

  constructor(lado, cabeca = null) {
    this.lado = lado;
    this.cabeca = cabeca;
    const pele = lado.recorte?.pele ?? Corredor.PELE;
    const tons = (luz) => ({
      pele: misturarCor("#000000", pele, luz),
      camisa: misturarCor("#000000", lado.cor, luz),
      calcao: misturarCor("#000000", Corredor.CALCAO, luz),
      tenis: misturarCor("#000000", Pincel.BRANCO, luz),
    });
    /** The colours of the near limbs, and of the far ones. */
    this.tons = [tons(1), tons(0.8)];
    this.rosto = { pele, peleEscura: this.tons[1].pele, fita: lado.cor };
  }

  get alturaVoo() {
    return this.voo * Corredor.ALTURA_DO_VOO;
  }

  /** Advances the animation. True on the frame in which a foot strikes the ground. */
  atualizar(dt, { vel = 0, caido = false, voando = false, pose = "correndo" }) {
    this.t += dt;
    this.agachado = pose === "largada" ? 1 : Curva.aproximar(this.agachado, 0, 9, dt);
    this.queda = Curva.aproximar(this.queda, caido ? 1 : 0, caido ? 14 : 5, dt);
    this.voo = Curva.aproximar(this.voo, voando ? 1 : 0, 3.2, dt);
    if (pose !== "correndo" || caido) return false;
    const passos = Math.floor(this.fase / Math.PI);
    const cadencia = (1.55 + 0.22 * Math.sqrt(vel)) * (voando ? 0.5 : 1);
    this.fase += 2 * Math.PI * cadencia * dt;
    return !voando && Math.floor(this.fase / Math.PI) > passos;
  }

  /** `pose` is "largada", "correndo", "comemora" or "espera"; `boost` "nitro", "jato" or null. */
  desenhar(c, x, y, { escala = 1, vel = 0, pose = "correndo", boost = null, alturaVoo = 0 }) {
    this.#posar(pose, vel);
    const quadril = Curva.misturar(this.#alturaDoQuadril(), Corredor.QUADRIL_NO_CHAO, this.queda);
    const sombra = 1 - (0.5 * alturaVoo) / Corredor.ALTURA_DO_VOO;
    c.save();
    c.translate(x, y);
    c.scale(escala, escala);
    c.lineCap = c.lineJoin = "round";
    const alongada = 70 * this.queda;
    Pincel.elipse(c, -alongada, 0, (88 + alongada) * sombra, 15 * sombra, "#00000040");
    c.translate(0, -quadril - alturaVoo);
    c.save();
    c.rotate(-Corredor.ANGULO_DA_QUEDA * this.queda);
    this.#desenharCorpo(c, pose, boost);
    c.restore();
    if (this.queda > 0.5) this.#desenharEstrelas(c);
    c.restore();
  }

  #posar(nome, vel) {
    const pose = this.#pose;
    if (nome === "comemora") return pose.comemorar(this.t);
    if (nome === "espera") return pose.esperar(this.t);
    pose.correr(this.fase, vel);
    pose.misturar(Pose.LARGADA, this.agachado);
    if (this.queda > 0.5) pose.espernear(this.t);
  }

  /** High enough for the lower foot to touch the ground. */
  #alturaDoQuadril() {
    const { coxa, canela, sola } = Corredor.MEDIDAS;
    const { quadril, joelho, salto } = this.#pose;
    let perna = 0;
    for (let i = 0; i < 2; i++) {
      const altura = coxa * Math.cos(quadril[i]) + canela * Math.cos(quadril[i] - joelho[i]);
      perna = Math.max(perna, altura);
    }
    return perna + sola + salto;
  }

  /** From the far side to the near one, with the origin at the hip. */
  #desenharCorpo(c, pose, boost) {
    this.#desenharBraco(c, 1);
    this.#desenharPerna(c, 1, boost);
    this.#desenharPerna(c, 0, boost);
    c.save();
    c.rotate(this.#pose.inclinacao);
    if (boost === "jato") this.#desenharMochila(c);
    this.#desenharTronco(c);
    this.#desenharCabeca(c, pose);
    c.restore();
    this.#desenharBraco(c, 0);
  }

  #desenharTronco(c) {
    const { TINTA, BRANCO } = Pincel;
    const { CONTORNO, MEDIDAS } = Corredor;
    const { cor, corEscura, acento, numero } = this.lado;
    Pincel.caixa(c, -38, -30, 76, 50, 22, Corredor.CALCAO, TINTA, CONTORNO);
    Pincel.caixa(c, -44, -MEDIDAS.tronco - 4, 88, MEDIDAS.tronco - 2, 26, cor, TINTA, CONTORNO);
    Pincel.linha(c, -32, -19, 32, -19, acento, 6);
    Pincel.caixa(c, -12, -84, 48, 54, 8, BRANCO);
    Pincel.texto(c, numero, 12, -55, Pincel.fonteDeCartaz(52), corEscura, "center", 42);
  }

  #desenharCabeca(c, pose) {
    c.translate(6, 8 - Corredor.MEDIDAS.tronco);
    // The head stays nearly upright however far the trunk leans.
    c.rotate(this.#pose.aceno - 0.75 * this.#pose.inclinacao);
    if (this.cabeca) return Cabeca.desenharRecorte(c, this.cabeca);
    let olhos = pose === "comemora" ? Cabeca.OLHOS_FELIZES : null;
    if (this.queda > 0.5) olhos = Cabeca.OLHOS_TONTOS;
    Cabeca.desenharCartum(c, this.rosto, olhos, Math.sin(2 * this.fase));
  }

  #desenharBraco(c, i) {
    const { tronco, braco, antebraco } = Corredor.MEDIDAS;
    const { inclinacao, ombro, cotovelo } = this.#pose;
    const { pele, camisa } = this.tons[i];
    c.save();
    c.rotate(inclinacao);
    c.translate(i === 0 ? -26 : 24, 22 - tronco);
    c.rotate(-inclinacao - ombro[i]);
    Corredor.#membro(c, braco, antebraco, cotovelo[i], 21, pele, camisa);
    Pincel.disco(c, 0, 4, 16, pele, Pincel.TINTA, Corredor.CONTORNO);
    c.restore();
  }

  #desenharPerna(c, i, boost) {
    const { coxa, canela } = Corredor.MEDIDAS;
    const { pele, calcao, tenis, camisa } = this.tons[i];
    const { quadril, joelho } = this.#pose;
    c.save();
    c.rotate(-quadril[i]);
    Corredor.#membro(c, coxa, canela, -joelho[i], 27, pele, calcao);
    if (boost === "nitro") this.#desenharChama(c, -12, 2, quadril[i] - joelho[i], 1);
    Pincel.forma(c, Corredor.TENIS, tenis, Pincel.TINTA, Corredor.CONTORNO);
    Pincel.linha(c, -6, 5, 18, 6, camisa, 7);
    c.restore();
  }

  /** Two capsules hanging from the origin, the first half clothed. Leaves the origin at the tip. */
  static #membro(c, superior, inferior, dobra, grossura, pele, roupa) {
    const contorno = 2 * Corredor.CONTORNO;
    const pontaX = inferior * Math.sin(dobra);
    const pontaY = superior + inferior * Math.cos(dobra);
    Pincel.linha(c, 0, 0, 0, superior, Pincel.TINTA, grossura + contorno);
    Pincel.linha(c, 0, superior, pontaX, pontaY, Pincel.TINTA, grossura + contorno);
    Pincel.linha(c, 0, 0, 0, superior, pele, grossura);
    Pincel.linha(c, 0, superior, pontaX, pontaY, pele, grossura);
    const manga = grossura + 14;
    Pincel.caixa(c, -manga / 2, -14, manga, superior * 0.55 + 14, 13, roupa, Pincel.TINTA, 5);
    c.translate(pontaX, pontaY);
    c.rotate(-dobra);
  }

  #desenharMochila(c) {
    const { CONTORNO } = Corredor;
    this.#desenharChama(c, -72, -4, -1.2, 1.7);
    Pincel.caixa(c, -90, -28, 38, 26, 6, "#4A5064", Pincel.TINTA, CONTORNO);
    Pincel.caixa(c, -98, -124, 56, 102, 24, "#CBD3E1", Pincel.TINTA, CONTORNO);
    Pincel.faixa(c, -95, -84, 50, 16, this.lado.cor);
    Pincel.linha(c, -84, -106, -84, -94, Pincel.BRANCO, 6);
  }

  /** A flickering flame that points backwards before it is turned by `angulo`. */
  #desenharChama(c, x, y, angulo, tamanho) {
    c.save();
    c.translate(x, y);
    c.rotate(angulo);
    c.scale(tamanho * (1 + 0.22 * Math.sin(47 * this.t)), tamanho);
    Pincel.forma(c, Corredor.CHAMA, "#FF8A1E", "#E8380D", 4);
    c.scale(0.6, 0.55);
    Pincel.forma(c, Corredor.CHAMA, "#FFF3A6");
    c.restore();
  }

  #desenharEstrelas(c) {
    const estrelas = 5;
    for (let i = 0; i < estrelas; i++) {
      const angulo = 5 * this.t + (2 * Math.PI * i) / estrelas;
      c.save();
      c.translate(-185 + 92 * Math.cos(angulo), -195 + 22 * Math.sin(angulo));
      c.rotate(angulo);
      Pincel.forma(c, Corredor.ESTRELA, Pincel.OURO, Pincel.TINTA, 4);
      c.restore();
    }
  }
}
