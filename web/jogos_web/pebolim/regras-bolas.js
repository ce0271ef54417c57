/* global ALCANCE_DA_BOLA, MESA, PE, limitar, maisProximo */
/* exported Bolas */

/** Restitution, by what the ball hits. */
const QUIQUE = { borda: 0.72, trave: 0.6, gelo: 0.5, boneco: 0.55, bola: 0.9 };
const BLOCO_DE_GELO = { x: 1.9, y: 1.7 };
const BATIDA_AUDIVEL = 30;
const LINHA_DO_GOL = MESA.comp / 2 + MESA.raio;
const LINHA_DO_CHANFRO = MESA.larg / 2 + MESA.comp / 2 - MESA.chanfro;

/** Figures meet only balls this near their rod, and only while their feet are down. */
const PERTO_DA_VARETA = 3.5;
const GIRO_QUE_BLOQUEIA = 0.6;

/** A slow ball rolls down the table's slope towards the nearest rod. */
const RAMPA = { ate: 30, aceleracao: 38 };
const ATRITO = { rolando: 0.42, parando: 4, paraAbaixoDe: 4 };

/** Speeds as [least, spread]. */
const SAQUE = { vx: [25, 35], vy: [18, 22] };
const SACUDIDA = { vx: [40, 40], vy: [30, 30] };
const BOLA_LENTA = 6;
const SEGUNDOS_SEM_CHUTE = 10;

/** The balls' physics: rolling, bouncing, crossing the goal line and getting unstuck. */
class Bolas {
  constructor(partida, varetas) {
    this.partida = partida;
    this.varetas = varetas;
  }

  /** Puts a ball on the centre spot. */
  novaBola(extra) {
    const bola = {
      id: ++this.partida.idBola,
      extra,
      x: 0,
      y: 0,
      ax: 0,
      ay: 0,
      ...this.sortearVelocidade(SAQUE),
      parada: 0,
      fogo: false,
      efeito: null,
      toque: { a: null, b: null },
      ultimo: null,
    };
    this.partida.mesa.bolas.push(bola);
    return bola;
  }

  sortearVelocidade({ vx, vy }) {
    const { aleatorio } = this.partida;
    const sortear = ([minimo, faixa]) =>
      (aleatorio() < 0.5 ? -1 : 1) * (minimo + faixa * aleatorio());
    return { vx: sortear(vx), vy: sortear(vy) };
  }

  /** One sub-step. */
  moverBolas(dt) {
    const { partida } = this;
    const { bolas } = partida.mesa;
    for (const bola of bolas) {
      this.rolar(bola, dt);
      this.bater(bola);
    }
    bolas.forEach((bola, i) => {
      for (let j = i + 1; j < bolas.length; j++) this.entreBolas(bola, bolas[j]);
    });
    const noGol = ({ x, y }) => Math.abs(y) > LINHA_DO_GOL && Math.abs(x) < MESA.gol / 2;
    for (const bola of bolas.filter(noGol)) {
      if (partida.fase === "jogo") partida.gol(bola);
    }
  }

  rolar(bola, dt) {
    const rapidez = Math.hypot(bola.vx, bola.vy);
    const freio = Math.exp(-(rapidez < ATRITO.paraAbaixoDe ? ATRITO.parando : ATRITO.rolando) * dt);
    bola.vx *= freio;
    bola.vy *= freio;
    if (rapidez <= RAMPA.ate) this.rampa(bola, dt);
    bola.x += bola.vx * dt;
    bola.y += bola.vy * dt;
  }

  rampa(bola, dt) {
    const falta = maisProximo(this.partida.mesa.varetas, bola.y).y - bola.y;
    if (Math.abs(falta) > PERTO_DA_VARETA) bola.vy += Math.sign(falta) * RAMPA.aceleracao * dt;
  }

  bater(bola) {
    this.baterNasBordas(bola);
    const y = (Math.sign(bola.y) * MESA.comp) / 2;
    for (const x of [-MESA.gol / 2, MESA.gol / 2]) {
      this.empurrar(bola, { em: "trave", x, y, meio: { x: 0, y: 0 } });
    }
    if (bola.fogo) return;
    for (const vareta of this.partida.mesa.varetas) {
      const perto = Math.abs(bola.y - vareta.y) <= PERTO_DA_VARETA;
      if (perto && Math.abs(vareta.ang) <= GIRO_QUE_BLOQUEIA) this.baterNosBonecos(bola, vareta);
    }
  }

  baterNasBordas(bola) {
    const [sx, sy] = [Math.sign(bola.x), Math.sign(bola.y)];
    if (Math.abs(bola.x) > ALCANCE_DA_BOLA.x) {
      bola.x = sx * ALCANCE_DA_BOLA.x;
      this.rebater(bola, "borda", -sx, 0);
    }
    if (Math.abs(bola.x) > MESA.gol / 2 && Math.abs(bola.y) > ALCANCE_DA_BOLA.y) {
      // However deep it is: a fast ball can slip sideways out of the goal, behind the post.
      bola.y = sy * ALCANCE_DA_BOLA.y;
      this.rebater(bola, "borda", 0, -sy);
    }
    const alem = (Math.abs(bola.x) + Math.abs(bola.y) - LINHA_DO_CHANFRO) / Math.SQRT2 + MESA.raio;
    if (alem > 0 && Math.abs(bola.y) < MESA.comp / 2) {
      const [nx, ny] = [-sx * Math.SQRT1_2, -sy * Math.SQRT1_2];
      bola.x += nx * alem;
      bola.y += ny * alem;
      this.rebater(bola, "borda", nx, ny);
    }
  }

  baterNosBonecos(bola, vareta) {
    const { y, dir, vel } = vareta;
    const congelada = this.varetas.congelada(vareta);
    const pe = congelada
      ? { em: "gelo", meio: BLOCO_DE_GELO }
      : { em: "boneco", meio: { x: this.varetas.meioPe(vareta), y: PE.y }, vel, dir };
    vareta.homens.forEach((homem, k) => {
      const tocou = this.empurrar(bola, { ...pe, x: vareta.pos + homem, y });
      if (tocou && !congelada) this.varetas.creditarToque(vareta, k, bola);
    });
  }

  /** Pushes the ball out of a rectangle that moves across at `vel`; tells whether they touched. */
  empurrar(bola, { em, x, y, meio, vel = 0, dir = 1 }) {
    const dx = bola.x - limitar(bola.x, x - meio.x, x + meio.x);
    const dy = bola.y - limitar(bola.y, y - meio.y, y + meio.y);
    const distancia = Math.sqrt(dx * dx + dy * dy);
    if (distancia >= MESA.raio) return false;
    const dentro = distancia === 0;
    const nx = dentro ? 0 : dx / distancia;
    const ny = dentro ? Math.sign(bola.y - y) || dir : dy / distancia;
    const fundo = MESA.raio + (dentro ? meio.y - Math.abs(bola.y - y) : -distancia);
    bola.x += nx * fundo;
    bola.y += ny * fundo;
    this.rebater(bola, em, nx, ny, vel);
    return true;
  }

  /** Bounces the ball off a surface with the normal (nx, ny), if it is moving into it. */
  rebater(bola, em, nx, ny, vel = 0) {
    const forca = -((bola.vx - vel) * nx + bola.vy * ny);
    if (forca <= 0) return;
    bola.vx += (1 + QUIQUE[em]) * forca * nx;
    bola.vy += (1 + QUIQUE[em]) * forca * ny;
    if (forca > BATIDA_AUDIVEL) this.partida.avisar("batida", { em, forca, x: bola.x, y: bola.y });
  }

  entreBolas(uma, outra) {
    const distancia = Math.hypot(outra.x - uma.x, outra.y - uma.y);
    if (uma.fogo || outra.fogo || distancia === 0 || distancia >= 2 * MESA.raio) return;
    const [nx, ny] = [(outra.x - uma.x) / distancia, (outra.y - uma.y) / distancia];
    const afastamento = MESA.raio - distancia / 2;
    const choque = Math.max(0, (uma.vx - outra.vx) * nx + (uma.vy - outra.vy) * ny);
    const impulso = (choque * (1 + QUIQUE.bola)) / 2;
    const repelir = (bola, sentido) => {
      bola.x += sentido * nx * afastamento;
      bola.y += sentido * ny * afastamento;
      bola.vx += sentido * nx * impulso;
      bola.vy += sentido * ny * impulso;
    };
    repelir(uma, -1);
    repelir(outra, 1);
  }

  /**
   * Shakes the table for a ball that lies out of everybody's reach, and for a long spell without a
   * strike: a fast ball can shuttle for ever between two figures of one rod.
   */
  bolaParada(dt) {
    const { mesa, cfg } = this.partida;
    mesa.semChute += dt;
    const emperrou = mesa.semChute > SEGUNDOS_SEM_CHUTE;
    if (emperrou) mesa.semChute = 0;
    for (const bola of mesa.bolas) {
      bola.parada = this.esquecida(bola) ? bola.parada + dt : 0;
      if (!emperrou && bola.parada <= cfg.mesaTreme) continue;
      Object.assign(bola, { parada: 0 }, this.sortearVelocidade(SACUDIDA));
      this.partida.avisar("treme", { bola: bola.id });
    }
  }

  esquecida(bola) {
    if (Math.hypot(bola.vx, bola.vy) > BOLA_LENTA) return false;
    return this.partida.mesa.varetas.every((vareta) => this.varetas.quemAlcanca(vareta, bola) < 0);
  }
}
