/* global ClassicoDeGols, baterPenalti, decidida, lerCanto, numeroDe */
/* exported EFEITOS, GARANTIDO, Disputa */

/** The effect of each gift tier. */
const EFEITOS = ["brilho", "curva", "frango", "fogo", "placa"];
/** Effects that make the kick a sure goal. */
const GARANTIDO = new Set(["fogo", "placa"]);
/** Who kicks for a club whose queue is empty, unless the club table lists its own `numeros`. */
const NUMEROS_DOS_BOTS = [10, 9, 7, 11, 8];
/** The phases in which the kicker called last still stands at the spot. */
const COM_BATEDOR = new Set(["preparando", "chute", "reacao"]);

/**
 * The penalty shoot-out. The viewers who name a playing club queue up to kick for it, a club with
 * nobody queued sends a bot, gifts ride on the club's next kick, likes unsettle the rival keeper and
 * a follow makes the viewer's next kick sure to be on target. It moves only by the `dt` given to
 * `passo`, at most one phase a call.
 */
class Disputa extends ClassicoDeGols {
  get efeitos() {
    return EFEITOS;
  }

  camposDaPessoa(id) {
    return { craque: false, numero: numeroDe(id) };
  }

  novoJogo(a, b) {
    const porTime = (criar) => this.porTime(a, b, criar);
    return {
      ...super.novoJogo(a, b),
      vez: a,
      chutes: porTime(() => 0),
      historico: porTime(() => []),
      filas: porTime(() => []),
      efeitos: porTime(() => []),
      paredao: porTime(() => 0),
      bots: porTime(() => 0),
      batedor: null,
      cobranca: null,
      efeitoAtual: null,
    };
  }

  /** The fans who cited one of the two clubs queue up for it, oldest citation first. */
  escalar() {
    for (const p of this.torcedoresCitados()) this.jogo.filas[p.time].push(this.itemDaFila(p));
  }

  itemDaFila(p) {
    return { id: p.id, nome: p.nome, numero: p.numero, canto: null };
  }

  // Kicking queues

  /** Whether the viewer is the kicker called last for his club, whose kick is not over. */
  naMarca(p) {
    const { jogo } = this;
    return COM_BATEDOR.has(this.fase) && jogo.vez === p.time && jogo.batedor?.id === p.id;
  }

  lugarNaFila(p) {
    return this.jogo.filas[p.time].findIndex((item) => item.id === p.id);
  }

  sairDaFila(p) {
    if (!this.jogo) return;
    const { a, b, filas } = this.jogo;
    for (const time of [a, b]) filas[time] = filas[time].filter((item) => item.id !== p.id);
  }

  deixarTime(p) {
    this.sairDaFila(p);
  }

  // Live events

  comentario(quem, texto) {
    const canto = lerCanto(texto);
    const p = this.ouvir(quem, texto, canto !== null);
    if (!p) return [];
    const emCampo = this.emCampo(p);
    const ev = this.avisarDe(p, "comentou", {
      canto: null,
      fila: null,
      desafiante: this.jogo !== null && !emCampo,
    });
    if (!emCampo) return this.colher();
    ev.canto = canto;
    if (this.naMarca(p)) {
      if (canto && this.fase === "preparando") this.jogo.batedor.canto = canto;
      ev.fila = 0;
    } else {
      const fila = this.jogo.filas[p.time];
      if (this.lugarNaFila(p) < 0) {
        fila.push(this.itemDaFila(p));
        ev.entrou = true;
      }
      const lugar = this.lugarNaFila(p);
      if (canto) fila[lugar].canto = canto;
      ev.fila = lugar + 1;
    }
    this.retomarSePausado();
    return this.colher();
  }

  pressaoEncheu(p) {
    this.avisar("pressaoCheia", { time: p.time, nome: p.nome });
  }

  seguiu(quem) {
    const p = this.pessoa(quem);
    p.craque = true;
    this.avisarDe(p, "seguiu");
    return this.colher();
  }

  /** A gift rides on its club's next kick; "placa" also arms that club's keeper. */
  presenteEmCampo(p, ev) {
    const { jogo } = this;
    jogo.efeitos[ev.time].push({ efeito: ev.efeito, de: ev.nome });
    if (ev.efeito === "placa") jogo.paredao[ev.time]++;
    if (ev.efeito !== "curva" || p.time !== ev.time || this.naMarca(p)) return;
    const lugar = this.lugarNaFila(p);
    const fila = jogo.filas[p.time];
    fila.unshift(lugar < 0 ? this.itemDaFila(p) : fila.splice(lugar, 1)[0]);
    ev.furouFila = true;
  }

  /** Test key: the leader wins now, club a at a draw; a kick under way still finishes. */
  encerrar() {
    if (!this.jogo || this.jogo.vencedor) return [];
    this.jogo.vencedor = this.desempatar();
    if (this.fase !== "chute" && this.fase !== "reacao") this.entrarEm("reacao", 0);
    return this.colher();
  }

  // Time and phases

  passo(dt) {
    this.avancar(dt);
    return this.colher();
  }

  tique(dt) {
    this.esfriarPressao(dt);
  }

  mudarFase() {
    if (this.fase === "abertura") this.proximoBatedor();
    else if (this.fase === "preparando") this.chutar();
    else if (this.fase === "chute") this.depoisDoChute();
    else if (this.fase === "reacao") this.depoisDaReacao();
    else super.mudarFase();
  }

  retomar() {
    this.proximoBatedor();
  }

  /** Calls the club's first queued fan, else its next bot, with the club's first queued effect. */
  proximoBatedor() {
    const { jogo } = this;
    const { vez, filas } = jogo;
    if (!filas[jogo.a].length && !filas[jogo.b].length && this.ocioso()) {
      this.pausar();
      return;
    }
    jogo.batedor = filas[vez].length ? this.chamarTorcedor(filas[vez].shift()) : this.chamarBot();
    jogo.efeitoAtual = jogo.efeitos[vez].shift() ?? null;
    jogo.cobranca = null;
    this.entrarEm("preparando", this.cfg.tempos.prepara);
    this.avisar("batedor", {
      time: vez,
      rival: this.rival(vez),
      batedor: { ...jogo.batedor },
      efeito: jogo.efeitoAtual && { ...jogo.efeitoAtual },
      numeroCobranca: jogo.chutes[vez] + 1,
      morteSubita: jogo.chutes[vez] >= this.cfg.cobrancas,
      fila: { [jogo.a]: filas[jogo.a].length, [jogo.b]: filas[jogo.b].length },
    });
  }

  /** A follow is used up when its viewer is called, whatever the kick brings. */
  chamarTorcedor(item) {
    const p = this.pessoas.get(item.id);
    const batedor = { ...item, nome: p?.nome ?? item.nome, bot: false, craque: p?.craque ?? false };
    if (p) p.craque = false;
    return batedor;
  }

  chamarBot() {
    const { vez, bots } = this.jogo;
    const proprios = this.time(vez)?.numeros;
    const numeros = proprios?.length ? proprios : NUMEROS_DOS_BOTS;
    const numero = numeros[bots[vez]++ % numeros.length];
    return { id: null, nome: `Camisa ${numero}`, numero, canto: null, bot: true, craque: false };
  }

  chutar() {
    const { jogo } = this;
    const { vez, batedor } = jogo;
    const rival = this.rival(vez);
    const efeito = jogo.efeitoAtual?.efeito ?? null;
    const nervoso = jogo.pressao[vez] >= 1;
    if (nervoso) jogo.pressao[vez] = 0;
    const garantido = GARANTIDO.has(efeito);
    const paredao = jogo.paredao[rival] > 0 && !garantido;
    if (paredao) jogo.paredao[rival]--;
    const { canto, craque } = batedor;
    const { resultado, alvo, mergulho } = baterPenalti(
      { canto, efeito, garantido, paredao, craque, nervoso },
      this.cfg.chute,
      this.aleatorio,
    );

    const gol = resultado === "gol";
    jogo.chutes[vez]++;
    jogo.historico[vez].push(gol);
    if (gol) jogo.gols[vez]++;
    if (gol && !batedor.bot) this.creditarGol(batedor, vez);
    const frango = efeito === "frango";
    const cavadinha = Boolean(canto?.cavadinha);
    jogo.cobranca = { resultado, alvo, mergulho, efeito, nervoso, paredao, frango, cavadinha };
    this.avisar("chute", {
      time: vez,
      rival,
      batedor: { ...batedor },
      ...jogo.cobranca,
      alvo: { ...alvo },
      mergulho: { ...mergulho },
      gols: { ...jogo.gols },
      historico: { [jogo.a]: [...jogo.historico[jogo.a]], [jogo.b]: [...jogo.historico[jogo.b]] },
    });
    this.entrarEm("chute", this.cfg.tempos.chute);
  }

  /** The reaction lasts longer after a "placa" kick, whose goal is shown again. */
  depoisDoChute() {
    const { jogo, cfg } = this;
    const { a, b, gols, chutes } = jogo;
    const replay = jogo.cobranca?.efeito === "placa" ? cfg.tempos.replay : 0;
    this.entrarEm("reacao", cfg.tempos.reacao + replay);
    if (!jogo.vencedor && decidida(gols[a], gols[b], chutes[a], chutes[b], cfg.cobrancas)) {
      jogo.vencedor = gols[a] > gols[b] ? a : b;
    }
  }

  depoisDaReacao() {
    const { jogo } = this;
    if (jogo.vencedor) {
      this.terminar(jogo.vencedor, { gols: { ...jogo.gols } });
      return;
    }
    jogo.vez = this.rival(jogo.vez);
    this.proximoBatedor();
  }
}
