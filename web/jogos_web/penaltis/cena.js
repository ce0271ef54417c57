/* global BolaDoPenalti, CONTATO, CORES_GOLEIRO, CenaDeEstadio, GolDaCena, JogadoresDaCena, LEVE,
   Lance, THREE, conforme, corDoGoleiro, fracao, suave, tempoAteOResultado, umDe, uniformes, vetor,
   vooDe */
/* exported Cena */

// Scripts, after the stadium of comum/clubes: cena-lance, cena-gol, cena-poses, cena-jogadores,
// cena-bola, then this one.

const PLANTA = {
  tela: { campo: 25, sombras: false, escalaDosPontos: 0.9 },
  luzes: {
    ambiente: 1.25,
    frente: { forca: 2.2, de: [7, 16, 24] },
    fundo: { forca: 1.5, de: [-10, 14, -22] },
    festa: { de: [0, 1.6, -0.5], alcance: 14, queda: 9 },
  },
  gramado: {
    centroZ: 16,
    pistaZ: -9.5,
    riscar(ctx) {
      const arco = Math.asin(5.5 / 9.15);
      ctx.stroke(new Path2D("M-32 0H32"));
      ctx.strokeRect(-20.16, 0, 40.32, 16.5);
      ctx.strokeRect(-9.16, 0, 18.32, 5.5);
      ctx.beginPath();
      ctx.arc(0, 11, 9.15, arco, Math.PI - arco);
      ctx.stroke();
      ctx.beginPath();
      ctx.arc(0, 11, 0.13, 0, 2 * Math.PI);
      ctx.fill();
    },
  },
  arquibancada: {
    fileiras: conforme(11, 8),
    passo: conforme(0.66, 0.82),
    // No camera of this game sees farther to the side.
    alcance: () => 16.5,
    bandeiras: { x: 5.2, fileira: 7 },
  },
  letreiro: { texto: "VAZIDEVO VE ZARE", largura: 56, z: -4.6 },
  refletores: { altura: 13.2, alvo: { x: 3, z: 3 } },
  festa: { fogos: { x: [-14, 14], z: [-26, -12], altura: [16, 26] }, confeteAte: 13 },
  impulsos: { clarao: 0.55, avanco: 0.9, estreitar: 0.06, tremor: 0.125 },
};

const VARIANTES_DO_BRILHO = ["brilho", "estrela", "coracao"];
const CORES_DO_BRILHO = ["#ff5fa8", "#3ee0ff", "#ffd23a", "#5dff7a", "#c98bff"];
const HUMOR = { festa: 2, tristeza: 0.15, gol: 4, erro: 3 };
/** The replay starts after `espera` and runs from `margem` before the contact to `margem` after the arrival. */
const REPLAY = { espera: 0.9, margem: 0.25, forca: 1.2, corte: 50 };
const MAX_NOME = 12;

/**
 * The shoot-out: the kicker, the keeper and the ball in front of the goal, the stand behind it.
 * The page hands it the `batedor` and `chute` happenings; each kick is then drawn from τ, the time
 * since it began, so that the replay of a "gol de placa" plays the same kick again, slower.
 */
class CenaDosPenaltis extends CenaDeEstadio {
  montar(canvas, cfg) {
    super.montar(canvas, cfg, PLANTA);
    this.LEVE = LEVE;
    this.gol = new GolDaCena();
    this.tela.cena.add(this.gol.grupo);
    this.jogadores = new JogadoresDaCena(this);
    this.batedorM = this.jogadores.batedor;
    this.goleiroM = this.jogadores.goleiro;
    this.bola = new BolaDoPenalti(this);
    this.neutro();
  }

  neutro() {
    super.neutro();
    this.kits = null;
    this.esquecerLance();
    this.jogadores.vestirGoleiro(CORES_GOLEIRO[0]);
  }

  classico(a, b) {
    if (!a || !b) return;
    super.classico(a, b);
    this.kits = uniformes(a, b);
    this.esquecerLance();
    // Club a kicks first, at club b's keeper.
    this.jogadores.vestirGoleiro(corDoGoleiro(b));
  }

  esquecerLance() {
    this.prep = null;
    this.lance = null;
    this.replayEm = null;
    this.nervosoContra = null;
    this.quadroAtual = this.momento();
    this.gol.acalmar();
  }

  timeDeId(id) {
    return this.cfg.times.find((time) => time.id === id) ?? null;
  }

  /** The kit that a club wears in this match, or its own one when it does not play. */
  kitDe(id) {
    const lado = this.setorDe(id);
    if (lado >= 0 && this.kits) return this.kits[lado];
    const { cor, cor2, calcao, padrao } = this.timeDeId(id) ?? this.cfg.times[0];
    return { cor, cor2, calcao, padrao };
  }

  // Happenings

  /** A kicker steps up: both players are dressed and the preparation starts. */
  batedor({ time, rival, batedor, efeito }) {
    const nome = Array.from(String(batedor?.nome ?? "").replace(/^@/, ""))
      .slice(0, MAX_NOME)
      .join("");
    this.jogadores.vestirBatedor(this.kitDe(time), { nome, numero: batedor?.numero ?? null });
    const defendido = this.timeDeId(rival);
    this.jogadores.vestirGoleiro(defendido ? corDoGoleiro(defendido) : CORES_GOLEIRO[0]);
    this.prep = {
      inicio: this.t,
      time,
      rival,
      efeito: efeito?.efeito ?? null,
      craque: Boolean(batedor?.craque),
      variante: umDe(VARIANTES_DO_BRILHO),
      cor: umDe(CORES_DO_BRILHO),
      nervoso: this.nervosoContra === time,
      paredao: false,
    };
    this.lance = null;
    this.replayEm = null;
    this.gol.acalmar();
  }

  nervoso(timeId) {
    this.nervosoContra = timeId;
    if (this.prep && !this.lance && this.prep.time === timeId) this.prep.nervoso = true;
  }

  chute(ev) {
    const { time, rival, batedor, efeito } = ev;
    if (!this.prep || this.lance || this.prep.time !== time) {
      this.batedor({ time, rival, batedor, efeito: efeito ? { efeito } : null });
    }
    this.lance = new Lance(ev, this.t);
    this.prep.paredao = this.lance.paredao;
    this.prep.nervoso ||= this.lance.nervoso;
    if (this.nervosoContra === time) this.nervosoContra = null;
  }

  tempoAteOResultado(ev) {
    return tempoAteOResultado(ev);
  }

  voo(ev) {
    return vooDe(ev);
  }

  // Every frame

  /** What the players, the ball and the camera read in this frame. */
  momento() {
    const { t, prep, lance } = this;
    let tau = 0;
    let replay = false;
    if (lance) {
      tau = lance.tau(t - lance.inicio);
      const u = this.replayEm === null ? -1 : (t - this.replayEm) / this.cfg.tempos.replay;
      if (u >= 0 && u < 1) {
        tau = THREE.MathUtils.lerp(CONTATO - REPLAY.margem, lance.chegada + REPLAY.margem, u);
        replay = true;
      }
    }
    // `tv` is the clock that τ stands for, which keeps a replay's every sway as it was.
    const tv = lance ? lance.inicio + tau : t;
    const prepara = this.cfg.tempos.prepara;
    return { t, prep, lance, tau, tv, replay, ociosa: this.ociosa, prepara };
  }

  posar(dt) {
    const momento = (this.quadroAtual = this.momento());
    this.jogadores.posar(dt, momento);
    this.bola.posar(dt, momento);
    this.verChegada(momento);
    this.gol.animar(this.t);
  }

  verChegada({ lance, tau, replay }) {
    if (!lance || tau < lance.chegada) return;
    if (replay && lance.gol && !lance.reestufou) {
      lance.reestufou = true;
      this.gol.estufar(lance.naRede, REPLAY.forca, this.t);
    }
    if (replay || lance.chegou) return;
    lance.chegou = true;
    if (lance.gol) this.aoGol(lance);
    else this.aoErro(lance);
  }

  /** Holds the crowd of a club's sector at an excitement for some seconds. */
  humor(id, valor, segundos) {
    const setor = this.setorDe(id);
    if (setor >= 0) this.arquibancada.fixarHumor(setor, valor, this.t + segundos);
  }

  aoGol({ time, rival, efeito, naRede }) {
    const placa = efeito === "placa";
    const forte = placa || efeito === "fogo";
    this.sacudir({ flash: placa ? 1.3 : 0.9, soco: 1, tremor: forte ? 0.5 : 0.25 });
    this.gol.estufar(naRede, forte ? 1.6 : 1, this.t);
    this.luzDaFesta.intensity = 8;
    this.humor(time, HUMOR.festa, HUMOR.gol);
    this.humor(rival, HUMOR.tristeza, HUMOR.gol);
    this.confete(time, conforme(110, 60));
    this.efeitos.estouro(this.bola.pos, this.brilhoDe(time), conforme(70, 30), 6);
    if (efeito === "fogo") this.brasas(conforme(90, 40));
    if (!placa) return;
    this.fogos(conforme(9, 5));
    this.confete(null, conforme(160, 80));
    this.replayEm = this.t + REPLAY.espera;
  }

  aoErro({ time, rival, resultado, paredao }) {
    this.sacudir({ tremor: 0.15 });
    this.humor(rival, HUMOR.festa, HUMOR.erro);
    this.humor(time, HUMOR.tristeza, HUMOR.erro);
    const { pos } = this.bola;
    if (resultado === "trave") this.efeitos.estouro(pos, "#fff6c8", conforme(26, 13), 4, "estrela");
    if (resultado !== "defesa") return;
    const defendido = this.timeDeId(rival);
    const cor = defendido ? corDoGoleiro(defendido) : CORES_GOLEIRO[0];
    this.efeitos.estouro(pos, cor, conforme(30, 15), 4);
    if (!paredao) return;
    this.sacudir({ flash: 0.6 });
    this.confete(rival, conforme(50, 25));
  }

  /** Embers of a shot on fire, rising out of the net. */
  brasas(n) {
    this.efeitos.particulas.chama.estourar(n, {
      pos: this.bola.pos,
      cor: "#ffb02a",
      corFim: "#e01800",
      rapidez: [1.5, 5],
      vida: [0.6, 1.3],
      tam: 0.32,
      tamFim: 0.04,
      arrasto: 1.4,
      gravidade: -1.2,
    });
  }

  agitoDoSetor(i, estado) {
    const time = i === 0 ? this.timeA : this.timeB;
    return 0.95 + 0.9 * (estado?.pressao?.[time?.id] ?? 0);
  }

  alvoDaCamera() {
    const { t, final, ociosa } = this;
    if (final) {
      const f = suave(t - final.desde, 0, 2);
      const de = vetor(0, 3.4, 20.5).lerp(vetor(2 * Math.sin(0.25 * t), 5, 23), f);
      return { de, para: vetor(0, 1.05, 0).lerp(vetor(0, 5.5, -10), f), taxa: 1.5 };
    }
    if (ociosa) {
      const deriva = Math.sin(0.18 * t);
      const de = vetor(4 * deriva, 4.6 + 0.6 * Math.sin(0.11 * t), 21);
      return { de, para: vetor(1.5 * deriva, 2.8, -4), taxa: 0.8 };
    }
    const { prep, lance, tau, replay, prepara } = this.quadroAtual;
    if (replay) {
      const de = vetor(1.4, 1.5, -3.4);
      return { de, para: vetor(-0.3, 1.0, 8), taxa: REPLAY.corte, abertura: 1.25 };
    }
    if (lance?.gol && tau >= lance.chegada + 0.7) {
      const { x, z } = this.batedorM.position;
      // Straight back from the replay, rather than a flight through the net.
      const corte = this.replayEm !== null && t - this.replayEm < this.cfg.tempos.replay + 0.1;
      const taxa = corte ? REPLAY.corte : 2;
      return { de: vetor(0.4 * x, 2.3, z + 5.4), para: vetor(0.3 * x, 1.6, z - 4), taxa };
    }
    if (prep && (!lance || tau < CONTATO)) {
      const f = suave(fracao(t - prep.inicio, 0, prepara));
      if (prep.efeito === "fogo" || prep.efeito === "placa") {
        const de = vetor(0, 3.4, 20.5).lerp(vetor(1.1, 1.7, 17.6), f);
        return { de, para: vetor(0, THREE.MathUtils.lerp(1.05, 1.35, f), 0), taxa: 2.5 };
      }
      return {
        de: vetor(0, 3.4, THREE.MathUtils.lerp(21.2, 20.3, f)),
        para: vetor(0, 1.05, 0),
        taxa: 3,
      };
    }
    return { de: vetor(0, 3.4, 20.5), para: vetor(0, 1.05, 0), taxa: 3 };
  }
}

const Cena = new CenaDosPenaltis();
