/* global AuraDaBola, BolaDaCena, LEVE, PASSO, Pecas, Personagens, Poses, aproximar, duracaoDoSalto,
   entre, fracao, novoSalto, suave, umDe, vetor */
/* exported LadoDaCena */

const X_CRAQUE = 1.45;
const X_REFORCO = 1;
const CORRIDA_DO_REFORCO = 3.5;
const NUMEROS = [10, 7];
const PARTES_DO_TREINO = ["peE", "peD", "peE", "peD", "coxaE", "coxaD", "cabeca"];
const FOLEGO_DO_TREINO = 0.8;
const FOLEGO_DO_SUOR = 0.25;

/** One club's half of the picture: its main player, its second player and their ball. */
class LadoDaCena {
  constructor(cena, indice) {
    this.cena = cena;
    this.indice = indice;
    /** The direction along x that leads away from the centre. */
    this.fora = indice === 0 ? -1 : 1;
    this.x = this.fora * X_CRAQUE;
    /** How far the second player has come in, from 0 to 1. */
    this.entra = 0;
    this.treino = novoSalto("peD", "peE", 0.4, undefined, { f: indice / 2 });
    this.jogadores = NUMEROS.map(() => ({
      figura: Personagens.jogador({ leve: LEVE }),
      sombra: Pecas.sombra(1.3),
      lugar: vetor(this.x, 0, 0),
      rumo: 0,
    }));
    this.suor = Pecas.halo("#8fdcff", 0.17, 0.22, { forma: "gota", aditivo: false });
    this.bola = new BolaDaCena(cena, this);
    this.aura = new AuraDaBola(cena, this.bola);
    cena.tela.cena.add(this.suor, ...this.jogadores.flatMap((j) => [j.figura, j.sombra]));
  }

  vestir(uniforme, { numerado }) {
    this.jogadores.forEach(({ figura }, i) => {
      const numero = numerado ? NUMEROS[i] : null;
      figura.userData.vestir(Personagens.visualDoJogador(uniforme, { numero }));
    });
    this.entra = 0;
    this.bola.esquecerQueda();
  }

  /** A point of the figure's own space, turned with player `j` and placed at him. */
  noJogador(j, ponto) {
    const { lugar, rumo } = this.jogadores[j];
    return vetor(...ponto)
      .applyAxisAngle(vetor(0, 1, 0), rumo)
      .add(lugar);
  }

  /** `dados` is the rules' record of this side, or null before the first match. */
  posar(dt, dados, estado) {
    const noAr = dados !== null && estado.fase === "jogo" && !dados.caida;
    let voo = null;
    if (!dados) voo = this.treinar(dt);
    else if (noAr) voo = this.vooDe(dados, estado);

    this.posicionar(dt, dados, estado, voo);
    this.bola.posar(dt, voo);
    this.jogadores.forEach(({ figura }, j) => this.posarCraque(figura, j, dados, estado, voo));
    this.aura.animar(dt, noAr ? dados : null, estado.t);
    this.suor.visible = noAr && dados.folego < FOLEGO_DO_SUOR;
    this.suor.position.set(this.x + 0.4 * this.fora, 2 - 0.5 * ((1.1 * this.cena.t) % 1), 0.2);
  }

  /** With no match the player juggles by himself. */
  treinar(dt) {
    this.treino.f += dt / this.treino.T;
    if (this.treino.f >= 1) {
      this.treino = novoSalto(this.treino.para, umDe(PARTES_DO_TREINO), entre(0.35, 0.8));
    }
    return { salto: this.treino, f: this.treino.f, folego: FOLEGO_DO_TREINO, vento: 0 };
  }

  /** The rules' flight, carried on by the part of a step that they have not taken yet. */
  vooDe(dados, { alfa, t }) {
    const { salto, folego } = dados;
    const f = fracao(salto.f + (alfa * PASSO) / duracaoDoSalto(dados, t));
    return { salto, f, folego, vento: dados.ventoAte - t };
  }

  posicionar(dt, dados, estado, voo) {
    const reforcado = dados?.reforcoAte > estado.t && !this.cena.final;
    const comABola = voo?.salto.j0 === 1 || voo?.salto.j1 === 1;
    this.entra = aproximar(this.entra, reforcado || comABola ? 1 : 0, 4, dt);

    const [craque, parceiro] = this.jogadores;
    const distancia = X_REFORCO + (CORRIDA_DO_REFORCO - X_REFORCO) * (1 - suave(this.entra));
    craque.rumo = 0.35 * this.entra * this.fora;
    parceiro.rumo = -0.45 * this.fora;
    parceiro.lugar.set(this.x + this.fora * distancia, 0, -0.3);
    parceiro.figura.visible = parceiro.sombra.visible = this.entra > 0.02;
    for (const { figura, sombra, lugar, rumo } of this.jogadores) {
      figura.position.copy(lugar);
      figura.rotation.y = rumo;
      sombra.position.copy(lugar).setY(0.01);
    }
  }

  posarCraque(figura, j, dados, estado, voo) {
    const { t, final } = this.cena;
    const juntas = figura.userData;
    juntas.repousar();
    juntas.corpo.position.y += 0.008 * Math.sin(3 * t + 2 * this.indice + j);

    if (final && dados) {
      const f = suave(t - final.desde, 0, 0.5);
      if (final.vencedor === dados.id) Poses.vencendo(figura, f, t, j);
      else Poses.perdendo(juntas, f);
    } else if (dados?.caida) {
      Poses.lamentando(juntas, suave(estado.t - dados.caida, 0, 0.35));
    } else if (!voo) {
      if (j === 0) Poses.esperando(juntas);
    } else if (voo.salto.truque && voo.salto.j0 === j) {
      Poses.truque(figura, voo.salto.truque, voo.f);
    } else {
      Poses.tocando(juntas, j, { ...voo, altura: this.bola.pos.y }, t);
    }

    if (j === 0) return;
    figura.position.y += Math.abs(Math.sin(12 * t)) * 0.12 * (1 - this.entra);
    Poses.correndo(juntas, t, 1 - this.entra);
  }

  /** The points of this side on the stage, for the overlay. */
  rotulos() {
    const { tela } = this.cena;
    const parceiro = this.jogadores[1].lugar;
    return {
      bola: tela.projetar(...this.bola.pos),
      cabeca: tela.projetar(this.x, 2.3, 0),
      pe: tela.projetar(this.x, -0.05, 0.2),
      topo: tela.projetar(this.x, 4.9, 0),
      parceiro: tela.projetar(parceiro.x, 2.4, parceiro.z),
      parceiroVisivel: this.entra > 0.6,
    };
  }
}
