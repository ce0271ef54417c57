/* global Classico, PASSO, SHOW, reconhecerTruque, novoSalto, duracaoDoSalto, saltoDeTruque,
   saltoRapido, saltoComum */
/* exported Embaixadinha, FAIXAS_EFEITO, DURACAO_DO_SHOW, marcoDe */

const FAIXAS_EFEITO = ["brilho", "lento", "vento", "fogo", "show"];
const MARCOS = [50, 100, 200, 300, 500, 750, 1000];
const MARCO_SEGUINTE = 500;

const VALOR_DO_TRUQUE = 5;
const TRUQUES_NA_FILA = 4;
const FOLEGO_DO_TOQUE_DE_EFEITO = 0.03;
const FOLEGO_DA_BOLA_BLINDADA = 0.15;

/** Extra touches of an effect, and the seconds that it runs and that its look stays on the ball. */
const BRILHO = { toques: 3, dura: 1.4, visual: 6 };
const FOGO = { toques: 25, dura: 6, visual: 30, apagaEm: 1.2 };
const DURACAO_DO_SHOW = 9;

/** The milestone that a streak has reached, or 0. */
function marcoDe(n) {
  if (n >= MARCOS.at(-1)) return n - (n % MARCO_SEGUINTE);
  return MARCOS.findLast((marco) => marco <= n) ?? 0;
}

/** Keepy-uppy: every comment is a touch, and the club with the best streak wins the match. */
class Embaixadinha extends Classico {
  get efeitos() {
    return FAIXAS_EFEITO;
  }

  zerar() {
    super.zerar();
    this.recorde = { n: 0, time: null, nome: null };
  }

  camposDaPessoa() {
    return { truqueEm: -Infinity, toques: 0 };
  }

  podeEsquecer(p) {
    return super.podeEsquecer(p) && p.toques < this.cfg.recordeMinimo;
  }

  novoJogo(a, b) {
    const lados = { [a]: this.novoLado(a), [b]: this.novoLado(b) };
    // Half a bounce apart, so that the two balls never land together.
    lados[b].salto.f = 0.5;
    return { lados, relogio: this.cfg.duracao };
  }

  novoLado(id) {
    return {
      id,
      ...this.novaSequencia(0.4),
      melhor: 0,
      toques: 0,
      saltos: 0,
      fila: [],
      ativo: null,
      truques: [],
      pendentes: 0,
      origemPendente: "brilho",
      donoPendente: null,
      forma: "estrela",
      lentoAte: 0,
      ventoAte: 0,
      blindadaAte: 0,
      reforcoAte: 0,
      brilhoAte: 0,
      fogoAte: 0,
    };
  }

  /** The fields of a side that start over whenever its ball comes up. */
  novaSequencia(altura) {
    return {
      seq: 0,
      marco: 0,
      bateu: false,
      folego: this.cfg.folego.inicio,
      caida: 0,
      ultimo: null,
      salto: novoSalto("peD", "peE", altura),
      truque: null,
    };
  }

  get lados() {
    const { a, b, lados } = this.jogo;
    return [lados[a], lados[b]];
  }

  perdendo() {
    const [a, b] = this.lados;
    return (a.melhor - b.melhor || a.seq - b.seq) < 0 ? a.id : b.id;
  }

  rankingToques(n = 8) {
    const tocaram = [...this.pessoas.values()].filter((p) => p.toques > 0);
    return tocaram.sort((x, y) => y.toques - x.toques).slice(0, n);
  }

  // Live events

  comentario(quem, texto) {
    const truque = reconhecerTruque(texto);
    const p = this.ouvir(quem, texto, truque !== null);
    if (!p) return [];
    const desafiante = this.jogo !== null && !this.emCampo(p);
    const ev = this.avisarDe(p, "comentou", { desafiante, truque: null });
    if (this.emCampo(p)) {
      this.retomarSePausado();
      const lado = this.jogo.lados[p.time];
      if (this.noAr(lado)) ev.truque = this.jogarComentario(lado, p, truque);
    }
    return this.colher();
  }

  /** A touch at once, or a trick at the next contact. Returns the trick that was granted. */
  jogarComentario(lado, p, truque) {
    this.darFolego(lado, this.cfg.folego.toque);
    if (!truque || this.t < p.truqueEm) {
      this.tocar(lado, p, 1, "comentario");
      return null;
    }
    p.truqueEm = this.t + this.cfg.intervaloTruque;
    if (lado.truques.length < TRUQUES_NA_FILA) {
      lado.truques.push({ nome: truque, id: p.id, de: p.nome, show: false });
    }
    return truque;
  }

  curtida(quem, n = 1) {
    if (this.fase !== "jogo" && this.fase !== "pausa") return [];
    const p = this.pessoa(quem);
    const [a, b] = this.lados;
    const maisCansado = b.folego < a.folego ? b : a;
    const lado = this.emCampo(p) ? this.jogo.lados[p.time] : maisCansado;
    if (!this.noAr(lado)) return [];
    const { curtida, curtidaMaxima } = this.cfg.folego;
    this.darFolego(lado, Math.min(curtidaMaxima, n * curtida));
    this.avisarDe(p, "curtiu", { time: lado.id, folego: lado.folego });
    return this.colher();
  }

  seguiu(quem) {
    const p = this.pessoa(quem);
    if (!this.jogo || this.jogo.vencedor) {
      this.avisarDe(p, "seguiu");
    } else {
      const lado = this.jogo.lados[this.timeAjudadoPor(p)];
      lado.reforcoAte = this.prolongar(lado.reforcoAte, this.cfg.reforco);
      this.avisarDe(p, "reforco", { time: lado.id, ate: lado.reforcoAte });
    }
    return this.colher();
  }

  compartilhou(quem) {
    const p = this.pessoa(quem);
    this.avisarDe(p, "compartilhou", { time: this.timeAjudadoPor(p) });
    return this.colher();
  }

  presenteEmCampo(p, ev) {
    this.enfileirarEfeito(this.jogo.lados[ev.time].fila, ev);
  }

  /** Test key: the next step ends the match. */
  encerrar() {
    if (this.fase === "jogo") this.jogo.relogio = 0;
  }

  timeAjudadoPor(p) {
    return !this.jogo || this.emCampo(p) ? p.time : this.perdendo();
  }

  noAr(lado) {
    return this.fase === "jogo" && !lado.caida;
  }

  darFolego(lado, quanto) {
    lado.folego = Math.min(1, lado.folego + quanto);
  }

  /** The end of a timed state after `segundos` more: gifts and follows add up. */
  prolongar(ate, segundos) {
    return Math.max(ate, this.t) + segundos;
  }

  // Play

  mudarFase() {
    if (this.fase !== "abertura") return super.mudarFase();
    this.avisar("valendo");
    this.entrarEm("jogo");
  }

  tique() {
    if (this.fase !== "jogo") return;
    if (this.ocioso()) return this.pausar();
    this.jogo.relogio = Math.max(0, this.jogo.relogio - PASSO);
    if (this.jogo.relogio === 0) return this.apitarOFim();
    for (const lado of this.lados) this.animar(lado);
  }

  apitarOFim() {
    const [a, b] = this.lados;
    const vencedor = (a.melhor - b.melhor || a.toques - b.toques) >= 0 ? a : b;
    this.terminar(vencedor.id, { melhor: { [a.id]: a.melhor, [b.id]: b.melhor } });
  }

  animar(lado) {
    if (lado.ativo && this.t >= lado.ativo.ate) {
      this.avisar("acabou", { time: lado.id, efeito: lado.ativo.efeito });
      lado.ativo = null;
    }
    if (lado.reforcoAte && this.t >= lado.reforcoAte) {
      lado.reforcoAte = 0;
      this.avisar("fimReforco", { time: lado.id });
    }
    if (lado.caida) {
      if (this.t - lado.caida >= this.cfg.recomeco) this.recomecar(lado);
      return;
    }
    if (!lado.ativo && lado.fila.length) this.iniciarEfeito(lado, lado.fila.shift());
    if (lado.lentoAte <= this.t) this.cansar(lado);
    lado.salto.f += PASSO / duracaoDoSalto(lado, this.t);
    if (lado.salto.f >= 1) this.contato(lado);
  }

  cansar(lado) {
    const { queda, quedaPorToque, quedaMaxima } = this.cfg.folego;
    const vento = lado.ventoAte > this.t ? 2 : 1;
    const perda = Math.min(quedaMaxima, queda + lado.seq * quedaPorToque) * vento * PASSO;
    const minimo = lado.blindadaAte > this.t ? FOLEGO_DA_BOLA_BLINDADA : 0;
    lado.folego = Math.max(minimo, lado.folego - perda);
  }

  recomecar(lado) {
    Object.assign(lado, this.novaSequencia(0.5));
    this.avisar("recomecou", { time: lado.id });
  }

  contato(lado) {
    lado.saltos++;
    lado.truque = null;
    const amparada = lado.blindadaAte > this.t || lado.pendentes > 0 || lado.truques.length > 0;
    if (lado.folego <= 0 && !amparada) return this.cair(lado);
    // Drawn even when a trick or an effect touch leaves it unused: a seed replays draw by draw.
    const recebedor = this.sortearRecebedor(lado);
    if (lado.truques.length) this.fazerTruque(lado, lado.truques.shift());
    else if (lado.pendentes) this.toqueDeEfeito(lado);
    else lado.salto = saltoComum(lado.salto, recebedor, lado.folego, this.aleatorio);
  }

  sortearRecebedor({ reforcoAte, salto }) {
    if (reforcoAte <= this.t) return 0;
    return this.aleatorio() < 0.5 ? 1 - salto.j1 : salto.j1;
  }

  cair(lado) {
    lado.caida = this.t;
    const nome = lado.ultimo?.nome ?? null;
    this.avisar("caiu", { time: lado.id, seq: lado.seq, nome, de: lado.salto.para });
  }

  fazerTruque(lado, truque) {
    lado.salto = saltoDeTruque(lado.salto, truque);
    lado.truque = truque.nome;
    this.tocar(lado, this.pessoa({ id: truque.id }), VALOR_DO_TRUQUE, "truque");
  }

  toqueDeEfeito(lado) {
    lado.pendentes--;
    this.darFolego(lado, FOLEGO_DO_TOQUE_DE_EFEITO);
    lado.salto = saltoRapido(lado.salto);
    lado.ultimo = lado.donoPendente ?? lado.ultimo;
    this.tocar(lado, null, 1, lado.origemPendente);
    if (!lado.pendentes) lado.fogoAte = Math.min(lado.fogoAte, this.t + FOGO.apagaEm);
  }

  /** Counts a touch. `p` is the viewer credited with it, or null. */
  tocar(lado, p, valor, origem) {
    const reforco = lado.reforcoAte > this.t;
    if (reforco) valor *= this.cfg.reforcoValor;
    lado.seq += valor;
    lado.toques++;
    lado.melhor = Math.max(lado.melhor, lado.seq);
    if (p) {
      lado.ultimo = { id: p.id, nome: p.nome };
      p.toques++;
    }
    this.avisar(origem === "truque" ? "truque" : "toque", {
      time: lado.id,
      valor,
      seq: lado.seq,
      id: p?.id ?? null,
      nome: p?.nome ?? null,
      origem,
      truque: origem === "truque" ? lado.truque : null,
      reforco,
    });
    this.conferirMarco(lado);
    this.conferirRecorde(lado);
  }

  conferirMarco(lado) {
    const n = marcoDe(lado.seq);
    if (n <= lado.marco) return;
    lado.marco = n;
    this.avisar("marco", { time: lado.id, n, seq: lado.seq });
  }

  conferirRecorde(lado) {
    if (lado.seq <= this.recorde.n || lado.seq < this.cfg.recordeMinimo) return;
    this.recorde = { n: lado.seq, time: lado.id, nome: lado.ultimo?.nome ?? null };
    if (!lado.bateu) this.avisar("recorde", { ...this.recorde, rodada: this.rodada });
    lado.bateu = true;
  }

  // Gift effects

  iniciarEfeito(lado, item) {
    const { efeito, de, forma } = item;
    const ev = this.avisar("efeito", {
      time: lado.id,
      efeito,
      de,
      forma,
      rival: this.rival(lado.id),
    });
    lado.ativo = { efeito, ate: this.t + EFEITOS[efeito](this, lado, item) };
    if (efeito === "show") ev.ate = lado.blindadaAte;
  }

  darToques(lado, { efeito, id, de }, toques) {
    lado.pendentes += toques;
    lado.origemPendente = efeito;
    lado.donoPendente = { id, nome: de };
  }
}

/** Each starts a gift's effect on a side and returns the seconds until the next one may start. */
const EFEITOS = {
  brilho(partida, lado, item) {
    partida.darToques(lado, item, BRILHO.toques);
    lado.brilhoAte = partida.t + BRILHO.visual;
    lado.forma = item.forma;
    return BRILHO.dura;
  },

  lento(partida, lado) {
    lado.lentoAte = partida.prolongar(lado.lentoAte, partida.cfg.lento);
    return partida.cfg.lento;
  },

  vento(partida, lado) {
    const rival = partida.jogo.lados[partida.rival(lado.id)];
    rival.ventoAte = partida.prolongar(rival.ventoAte, partida.cfg.vento);
    return partida.cfg.vento;
  },

  fogo(partida, lado, item) {
    partida.darToques(lado, item, FOGO.toques);
    lado.fogoAte = partida.t + FOGO.visual;
    return FOGO.dura;
  },

  show(partida, lado, { id, de }) {
    lado.blindadaAte = partida.prolongar(lado.blindadaAte, partida.cfg.blindada);
    lado.truques.unshift(...SHOW.map((nome) => ({ nome, id, de, show: true })));
    return DURACAO_DO_SHOW;
  },
};
