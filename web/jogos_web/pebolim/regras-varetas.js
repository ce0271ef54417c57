/* global ALCANCE_DA_BOLA, FUNCOES, MESA, PAREDAO_X, PE, limitar, lugarDe, maisProximo */
/* exported Varetas */

/** Along the table, from the rod's line and towards the attack; `lado` widens the foot's reach. */
const ZONA_CHUTE = { tras: -5, frente: 5, lado: 0.6 };
const VELOCIDADE_VARETA = 92;
const FORCA_MAXIMA = 560;

/** The moments of a kick, in seconds, and the turns between which the figures swing. */
const GIRO = { armado: 0.06, batida: 0.09, esticado: 0.12, fim: 0.3, atras: -0.7, frente: 1.9 };
const ESPERA_ENTRE_CHUTES = 0.12;

/** Factors on a rod in turbo and on the strike of a power shot or of a golden figure. */
const TURBO = { reacao: 1.5, velocidade: 1.7, forca: 1.35 };
const FORCA_DA_BOMBA = 1.5;
const MIRA_DO_CRAQUE = 0.45;

/** What an armed effect does to a strike. `arrasto` is the share of the rod's slide it keeps. */
const CHUTE_COMUM = { mira: (erro) => erro, forca: 1, arrasto: 0.35 };
const CHUTES_ESPECIAIS = {
  brilho: { ...CHUTE_COMUM, mira: (erro) => erro * 0.35 },
  canhao: { mira: () => 0.12, forca: 2.1, arrasto: 0 },
  fogo: { mira: () => 0, forca: 1.7, arrasto: 0 },
};

const amortecer = (valor, taxa, dt) => valor * Math.exp(-taxa * dt);

function anguloDoChute(t) {
  const { armado, esticado, fim, atras, frente } = GIRO;
  if (t < armado) return (atras * t) / armado;
  if (t < esticado) return atras + ((frente - atras) * (t - armado)) / (esticado - armado);
  return frente * Math.max(0, 1 - (t - esticado) / (fim - esticado));
}

/** Where a ball will cross a rod's line, after its bounces off the side walls. */
function prever(bola, vareta) {
  const chegada = Math.abs(bola.vy) > 5 ? (vareta.y - bola.y) / bola.vy : 0;
  let x = bola.x + bola.vx * limitar(chegada, 0, 0.5);
  for (let i = 0; i < 4 && Math.abs(x) > ALCANCE_DA_BOLA.x; i++) {
    x = 2 * Math.sign(x) * ALCANCE_DA_BOLA.x - x;
  }
  return x;
}

/** The players at the rods: they slide after the ball and kick it by themselves. */
class Varetas {
  constructor(partida) {
    this.partida = partida;
  }

  timeDe(vareta) {
    return this.partida.jogo.lado[vareta.lado];
  }

  /** Whether the timed effect `turbo`, `gelo` or `paredao` of the rod's club is running. */
  sob(efeito, vareta) {
    return this.partida.jogo[efeito][this.timeDe(vareta)] > this.partida.t;
  }

  congelada(vareta) {
    return vareta.funcao === "goleiro" && this.sob("gelo", vareta);
  }

  meioPe(vareta) {
    return vareta.funcao === "goleiro" && this.sob("paredao", vareta) ? PAREDAO_X : PE.x;
  }

  naZona(vareta, k, bola, folga = 0) {
    const lado = bola.x - (vareta.pos + vareta.homens[k]);
    const frente = (bola.y - vareta.y) * vareta.dir;
    return (
      frente >= ZONA_CHUTE.tras - folga &&
      frente <= ZONA_CHUTE.frente + folga &&
      Math.abs(lado) <= this.meioPe(vareta) + MESA.raio + ZONA_CHUTE.lado + folga
    );
  }

  /** The first figure of a rod that can kick the ball, or -1. */
  quemAlcanca(vareta, bola) {
    return vareta.homens.findIndex((_, k) => this.naZona(vareta, k, bola));
  }

  descansar(dt) {
    for (const vareta of this.partida.mesa.varetas) {
      this.soltar(vareta, 8, dt);
      vareta.visto = vareta.pos = amortecer(vareta.pos, 3, dt);
    }
  }

  soltar(vareta, taxa, dt) {
    vareta.chute = null;
    vareta.vel = 0;
    vareta.ang = amortecer(vareta.ang, taxa, dt);
  }

  moverVareta(vareta, dt) {
    if (vareta.espera > 0) vareta.espera -= dt;
    if (this.congelada(vareta)) {
      this.soltar(vareta, 10, dt);
      return;
    }
    this.deslizar(vareta, dt);
    if (vareta.chute) {
      this.girar(vareta, dt);
    } else {
      vareta.ang = amortecer(vareta.ang, 12, dt);
      if (vareta.espera <= 0) this.decidirChute(vareta);
    }
  }

  /** The slide that puts a figure in the nearest ball's way: a miss costs more than a long trip. */
  alvoDe(vareta) {
    const { bolas } = this.partida.mesa;
    if (!bolas.length) return 0;
    const x = prever(maisProximo(bolas, vareta.y), vareta);
    let melhor = { custo: Infinity };
    for (const homem of vareta.homens) {
      const pos = limitar(x - homem, -vareta.curso, vareta.curso);
      const custo = 4 * Math.abs(pos + homem - x) + Math.abs(pos - vareta.pos);
      if (custo < melhor.custo) melhor = { custo, pos };
    }
    return melhor.pos;
  }

  deslizar(vareta, dt) {
    const turbo = this.sob("turbo", vareta);
    const reacao = FUNCOES[vareta.funcao].reacao * (turbo ? TURBO.reacao : 1);
    const maxima = VELOCIDADE_VARETA * (turbo ? TURBO.velocidade : 1);
    vareta.visto += (this.alvoDe(vareta) - vareta.visto) * (1 - Math.exp(-reacao * dt));
    vareta.vel = limitar(14 * (vareta.visto - vareta.pos), -maxima, maxima);
    vareta.pos = limitar(vareta.pos + vareta.vel * dt, -vareta.curso, vareta.curso);
  }

  decidirChute(vareta) {
    for (const bola of this.partida.mesa.bolas) {
      const k = this.quemAlcanca(vareta, bola);
      if (k < 0) continue;
      vareta.chute = { t: 0, k, bola, bateu: false };
      return;
    }
  }

  girar(vareta, dt) {
    const { chute } = vareta;
    chute.t += dt;
    vareta.ang = anguloDoChute(chute.t);
    if (!chute.bateu && chute.t >= GIRO.batida) {
      chute.bateu = true;
      const { k, bola } = chute;
      const naMesa = this.partida.mesa.bolas.includes(bola);
      if (naMesa && this.naZona(vareta, k, bola, 1)) this.chutar(vareta, k, bola);
    }
    if (chute.t >= GIRO.fim) {
      vareta.chute = null;
      vareta.espera = ESPERA_ENTRE_CHUTES;
    }
  }

  chutar(vareta, k, bola) {
    const { jogo, mesa } = this.partida;
    const time = this.timeDe(vareta);
    const lugar = lugarDe(vareta, k);
    const boneco = jogo.bonecos[time][lugar];
    const { bomba, craque, dono } = boneco;
    const { efeito = null, forma, de } = jogo.especial[time] ?? {};
    const turbo = this.sob("turbo", vareta);
    jogo.especial[time] = null;
    boneco.bomba = false;

    const forca = this.lancar(vareta, bola, { efeito, bomba, craque, turbo });
    bola.fogo = efeito === "fogo";
    if (efeito) bola.efeito = { efeito, time, forma, de };
    else bola.efeito = turbo ? { efeito: "turbo", time } : null;
    bola.parada = mesa.semChute = 0;
    this.creditarToque(vareta, k, bola);
    this.partida.avisar("chute", {
      time,
      lado: vareta.lado,
      vareta: vareta.i,
      k,
      lugar,
      bola: bola.id,
      forca,
      efeito,
      bomba,
      turbo,
      dono: dono && { ...dono },
      craque,
      x: bola.x,
      y: bola.y,
    });
  }

  /** Sends the ball towards the rival's goal and returns its speed. */
  lancar(vareta, bola, { efeito, bomba, craque, turbo }) {
    const { aleatorio } = this.partida;
    const funcao = FUNCOES[vareta.funcao];
    const jeito = CHUTES_ESPECIAIS[efeito] ?? CHUTE_COMUM;
    const erro = jeito.mira(funcao.mira * (craque ? MIRA_DO_CRAQUE : 1));
    const dx = (2 * aleatorio() - 1) * (MESA.gol / 2) * erro - bola.x;
    const dy = vareta.dir * (MESA.comp / 2 + 3) - bola.y;

    let forca = funcao.forca * (0.85 + 0.3 * aleatorio());
    if (turbo) forca *= TURBO.forca;
    if (bomba) forca *= FORCA_DA_BOMBA;
    forca = Math.min(FORCA_MAXIMA, forca * jeito.forca);
    const distancia = Math.hypot(dx, dy);
    bola.vx = (dx / distancia) * forca + jeito.arrasto * vareta.vel;
    bola.vy = (dy / distancia) * forca;
    return forca;
  }

  creditarToque(vareta, k, bola) {
    const lugar = lugarDe(vareta, k);
    bola.toque[vareta.lado] = lugar;
    bola.ultimo = { lado: vareta.lado, lugar };
  }
}
