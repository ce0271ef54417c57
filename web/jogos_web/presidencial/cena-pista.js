/* global Curva, Pincel */
/* exported Pista */

/** The ground: lanes and grass that scroll with the odometer, marks that stand at true metres. */
class Pista {
  static TERRACOTA = "#C8553D";
  static METROS_ENTRE_MARCAS = 100;
  /** Pixels between two repeats of each piece of decor. */
  static PASSO = { risco: 170, numero: 1500, grama: 360 };
  static CASAS_DO_XADREZ = 14;
  static ALTURA_DO_PORTICO = 580;
  static ALTURA_DA_FITA = 110;

  constructor(c, L) {
    this.c = c;
    this.L = L;
    this.grama = Pincel.degrade(c, L.pistaBase, L.H, ["#3DAA45", "#1B6B30"]);
    this.sombra = Pincel.degrade(c, L.pistaTopo, L.pistaTopo + 90, ["#2A0A1066", "#2A0A1000"]);
    this.fontes = {
      numero: Pincel.fonteDeCartaz((L.pistaBase - L.divisa) * 0.8),
      placa: Pincel.fonteDeCartaz(42),
      portico: Pincel.fonteDeCartaz(66 * L.escalas[0]),
    };
  }

  /** `numeros` are painted on the back lane and on the front one; the gantry stays below `teto`. */
  desenharChao(camera, numeros, teto) {
    const { c, L } = this;
    c.lineCap = "butt";
    Pincel.faixa(c, 0, L.pistaTopo, L.W, L.pistaBase - L.pistaTopo, Pista.TERRACOTA);
    Pincel.faixa(c, 0, L.divisa, L.W, L.pistaBase - L.divisa, "#FFFFFF0D");
    this.#desenharRaia(camera, L.pistaTopo, L.divisa, numeros[0]);
    this.#desenharRaia(camera, L.divisa, L.pistaBase, numeros[1]);
    this.#desenharGrama(camera.odometro);
    Pincel.faixa(c, 0, L.pistaTopo + 10, L.W, 5, "#FFFFFFDD");
    Pincel.faixa(c, 0, L.divisa - 3, L.W, 7, "#FFFFFFDD");
    Pincel.faixa(c, 0, L.pistaBase - 6, L.W, 12, Pincel.BRANCO);
    Pincel.faixa(c, 0, L.pistaTopo, L.W, 90, this.sombra);
    for (let metros = 0; metros < camera.pista; metros += Pista.METROS_ENTRE_MARCAS) {
      if (this.#aVista(camera, metros)) this.#desenharMarca(camera, metros);
    }
    if (this.#aVista(camera, camera.pista)) this.#desenharChegada(camera, teto);
  }

  /** What passes in front of the runners: the tape and the photo's red line. */
  desenharFrente(camera) {
    if (!this.#aVista(camera, camera.pista)) return;
    const { c, L } = this;
    const fundo = camera.xDe(camera.pista, L.pistaTopo);
    const frente = camera.xDe(camera.pista, L.pistaBase);
    const yFundo = L.pistaTopo - Pista.ALTURA_DA_FITA * L.escalas[0];
    const yFrente = L.pistaBase - Pista.ALTURA_DA_FITA * L.escalas[1];
    c.beginPath();
    c.moveTo(fundo, yFundo);
    if (camera.cruzou) {
      c.bezierCurveTo(fundo + 60, yFundo + 90, fundo + 110, yFundo - 10, fundo + 190, yFundo + 70);
      c.moveTo(frente + 220, yFrente - 40);
      c.bezierCurveTo(frente + 140, yFrente + 50, frente + 80, yFrente - 50, frente, yFrente);
    } else {
      c.quadraticCurveTo(fundo - 70, (yFundo + yFrente) / 2, frente, yFrente);
    }
    c.lineCap = "round";
    c.lineWidth = 11;
    c.strokeStyle = Pincel.OURO;
    c.stroke();
    this.#desenharPoste(frente, yFrente - 10, L.pistaBase + 10);
    if (!camera.foto?.congelou) return;
    const x = camera.xDe(camera.pista, 0);
    Pincel.linha(c, x, 0, camera.xDe(camera.pista, L.H), L.H, "#FF1E2D", 6);
  }

  #aVista(camera, metros) {
    return Math.abs(camera.xDe(metros, this.L.pistaTopo) - this.L.W / 2) < this.L.W / 2 + 260;
  }

  #desenharRaia(camera, topo, base, numero) {
    const { c, L } = this;
    const { PASSO } = Pista;
    for (let i = 1; i <= 4; i++) {
      const y = Curva.misturar(topo, base, i / 5);
      const rolagem = camera.odometro * camera.perspectiva(y) + i * i * 37 + topo;
      for (let x = -Curva.resto(rolagem, PASSO.risco); x < L.W; x += PASSO.risco) {
        Pincel.faixa(c, x, y, 34 + 9 * i, 4, i % 2 === 0 ? "#FFFFFF2A" : "#6E1E1230");
      }
    }
    const meio = (topo + base) / 2 + 14;
    const rolagem = camera.odometro * camera.perspectiva(meio) - L.W * 0.8;
    for (let x = -Curva.resto(rolagem, PASSO.numero); x < L.W + 100; x += PASSO.numero) {
      Pincel.texto(c, numero, x, meio, this.fontes.numero, "#FFFFFF55");
    }
  }

  #desenharGrama(odometro) {
    const { c, L } = this;
    const passo = Pista.PASSO.grama;
    const fuga = (L.H - L.pistaBase) / 1100;
    Pincel.faixa(c, 0, L.pistaBase, L.W, L.H - L.pistaBase, this.grama);
    c.beginPath();
    for (let x = -Curva.resto(odometro * 1.05, passo); x < L.W; x += passo) {
      const fim = x + passo / 2;
      c.moveTo(x, L.pistaBase);
      c.lineTo(fim, L.pistaBase);
      c.lineTo(fim + (fim - L.W / 2) * fuga, L.H);
      c.lineTo(x + (x - L.W / 2) * fuga, L.H);
    }
    Pincel.pintar(c, "#FFFFFF14");
  }

  #desenharMarca(camera, metros) {
    const { c, L } = this;
    const x = camera.xDe(metros, L.pistaBase);
    const largada = metros === 0;
    const fundo = camera.xDe(metros, L.pistaTopo);
    Pincel.linha(c, fundo, L.pistaTopo, x, L.pistaBase, Pincel.BRANCO, largada ? 14 : 7);
    const largura = largada ? 220 : 156;
    const y = L.pistaBase + 18;
    Pincel.elipse(c, x, y + 66, largura * 0.56, 9, "#00000033");
    Pincel.caixa(c, x - largura / 2, y, largura, 62, 12, Pincel.BRANCO, Pincel.TINTA, 5);
    Pincel.texto(
      c,
      largada ? "LARGADA" : `${metros} m`,
      x,
      y + 34,
      this.fontes.placa,
      Pincel.TINTA,
    );
  }

  #desenharChegada(camera, teto) {
    const { c, L } = this;
    const casa = (L.pistaBase - L.pistaTopo) / Pista.CASAS_DO_XADREZ;
    for (let linha = 0; linha < Pista.CASAS_DO_XADREZ; linha++) {
      const y = L.pistaTopo + linha * casa;
      const x = camera.xDe(camera.pista, y + casa / 2);
      for (let coluna = 0; coluna < 3; coluna++) {
        const cor = (linha + coluna) % 2 === 0 ? Pincel.BRANCO : Pincel.TINTA;
        Pincel.faixa(c, x + coluna * casa, y, casa + 0.5, casa + 0.5, cor);
      }
    }
    const escala = L.escalas[0];
    const x = camera.xDe(camera.pista, L.pistaTopo);
    const topo = Math.max(L.pes[0] - Pista.ALTURA_DO_PORTICO * escala, teto + 12);
    this.#desenharPoste(x, L.pistaTopo - Pista.ALTURA_DA_FITA * escala - 10, L.pistaTopo + 12);
    this.#desenharPoste(x - 145 * escala, topo, L.pistaTopo + 8);
    this.#desenharPoste(x + 145 * escala, topo, L.pistaTopo + 8);
    Pincel.caixa(
      c,
      x - 170 * escala,
      topo,
      340 * escala,
      96 * escala,
      16,
      Pincel.TINTA,
      Pincel.OURO,
      8,
    );
    Pincel.texto(c, "CHEGADA", x, topo + 51 * escala, this.fontes.portico, Pincel.BRANCO);
  }

  #desenharPoste(x, topo, base) {
    Pincel.caixa(this.c, x - 9, topo, 18, base - topo, 8, "#F1F4FB", Pincel.TINTA, 4);
  }
}
