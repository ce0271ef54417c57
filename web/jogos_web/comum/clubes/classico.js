/* global faixaDoPresente, reconhecerTime, sortearPorPeso */
/* exported PASSO, FORMAS_BRILHO, Classico */

const PASSO = 1 / 60;
const FORMAS_BRILHO = ["estrela", "coracao", "raio"];

/** Viewers remembered from one match to the next; a very long live forgets its earliest ones. */
const MAXIMO_DE_PESSOAS = 50_000;

/**
 * The match-making of the club games: who supports which club, which two clubs play, where a gift
 * goes, and the phases around a match. It knows no page. Every public operation returns the
 * happenings that `avisar` gathered meanwhile.
 *
 * A game's rules extend it with `efeitos`, `novoJogo`, `perdendo`, `presenteEmCampo`, `mudarFase`
 * for their own phases, `tique`, and the live events; see docs/club-games.md.
 */
class Classico {
  constructor(cfg, aleatorio = Math.random) {
    this.cfg = cfg;
    this.aleatorio = aleatorio;
    this.zerar();
  }

  zerar() {
    this.porId = new Map(this.cfg.times.map((time) => [time.id, time]));
    this.t = 0;
    this.acumulado = 0;
    this.alfa = 0;
    this.rodada = 0;
    this.pessoas = new Map();
    this.citacoes = new Map();
    this.vitorias = new Map();
    this.jogo = null;
    this.ultimoReal = 0;
    this.esperando = false;
    this.acontecimentos = [];
    this.entrarEm("aquecimento", this.cfg.tempos.aquecimento);
  }

  /** Notes a happening and returns it, so that the caller can still add to it. */
  avisar(tipo, campos) {
    const acontecimento = { tipo, ...campos };
    this.acontecimentos.push(acontecimento);
    return acontecimento;
  }

  /** Notes a happening about a viewer: it carries their `id`, `nome` and club. */
  avisarDe(p, tipo, campos) {
    return this.avisar(tipo, { id: p.id, nome: p.nome, time: p.time, ...campos });
  }

  /** Hands over the happenings noted since the last call. */
  colher() {
    return this.acontecimentos.splice(0);
  }

  // Clubs and viewers

  time(id) {
    return this.porId.get(id) ?? null;
  }

  rival(id) {
    return id === this.jogo.a ? this.jogo.b : this.jogo.a;
  }

  /** The key of a viewer in `pessoas`. */
  idDe(quem) {
    return String(quem.id || quem.nome);
  }

  pessoa(quem) {
    const id = this.idDe(quem);
    if (!this.pessoas.has(id)) {
      this.pessoas.set(id, { id, nome: id, time: null, ...this.camposDaPessoa(id) });
    }
    const p = this.pessoas.get(id);
    p.nome = quem.nome || p.nome;
    return p;
  }

  /** The game's own fields of a new viewer record. */
  camposDaPessoa() {
    return {};
  }

  emCampo(p) {
    return this.jogo !== null && (p.time === this.jogo.a || p.time === this.jogo.b);
  }

  podeEsquecer(p) {
    return !this.citacoes.has(p.id);
  }

  esquecerAntigos() {
    for (const p of this.pessoas.values()) {
      if (this.pessoas.size <= MAXIMO_DE_PESSOAS) return;
      if (this.podeEsquecer(p)) this.pessoas.delete(p.id);
    }
  }

  // Citations

  /**
   * Takes in a comment. It counts when it names a club, or when it carries the game's word
   * (`temPalavra`) and its author has a club; then the author's record is returned, else null.
   */
  ouvir(quem, texto, temPalavra) {
    const p = this.pessoa(quem);
    const time = reconhecerTime(this.cfg.times, texto);
    if (!time && !(temPalavra && p.time)) return null;
    if (time) {
      if (time.id !== p.time) this.deixarTime(p);
      p.time = time.id;
      this.citar(p, 0);
    }
    this.ultimoReal = this.t;
    return p;
  }

  /** Called before a viewer goes over to another club. */
  deixarTime() {}

  citar(p, pesoExtra) {
    const anterior = this.citacoes.get(p.id);
    const peso = anterior?.time === p.time ? anterior.peso : 1;
    this.citacoes.set(p.id, { time: p.time, t: this.t, peso: peso + pesoExtra });
  }

  citarComPeso(p, faixa) {
    this.citar(p, 1 + 2 * faixa);
  }

  ranqueCitacoes(fora = []) {
    const limite = this.t - this.cfg.janelaCitacao;
    const somas = new Map();
    for (const [id, { time, t, peso }] of this.citacoes) {
      if (t < limite) this.citacoes.delete(id);
      else if (!fora.includes(time)) somas.set(time, (somas.get(time) ?? 0) + peso);
    }
    return [...somas].map(([time, n]) => ({ time, n })).sort((x, y) => y.n - x.n);
  }

  /** The viewers who hold a citation of their own, playing, club: the oldest citation first. */
  torcedoresCitados() {
    return [...this.citacoes]
      .filter(([id, { time }]) => this.pessoas.get(id).time === time)
      .sort(([, x], [, y]) => x.t - y.t)
      .map(([id]) => this.pessoas.get(id))
      .filter((p) => this.emCampo(p));
  }

  sortearTime(fora) {
    const times = this.cfg.times.filter((time) => !fora.includes(time.id));
    return sortearPorPeso(times, (time) => time.peso ?? 1, this.aleatorio).id;
  }

  // Gifts and shares

  faixaDe(moedas) {
    return faixaDoPresente(this.cfg.faixas, moedas);
  }

  /** `moedas` is the value of the whole send; `faixa` the tier that the streamer chose, if any. */
  presente(quem, { nome, moedas, quantidade = 1, faixa = null }) {
    faixa = Math.min(faixa ?? this.faixaDe(moedas), this.efeitos.length - 1);
    if (faixa < 0) return [];
    const p = this.pessoa(quem);
    const efeito = this.efeitos[faixa];
    const ev = this.avisarDe(p, "presente", { presente: nome, quantidade, moedas, faixa, efeito });
    if (!this.jogo || (p.time && !this.emCampo(p))) {
      if (p.time) this.citarComPeso(p, faixa);
      ev[this.jogo ? "desafiante" : "aquecimento"] = true;
    } else {
      ev.time = p.time ?? this.perdendo();
      ev.semTime = !p.time;
      this.ultimoReal = this.t;
      this.presenteEmCampo(p, ev);
      this.retomarSePausado();
    }
    return this.colher();
  }

  /** Draws the gift's glitter shape and queues its effect, unless the queue is full. */
  enfileirarEfeito(fila, ev) {
    ev.forma = FORMAS_BRILHO[Math.floor(this.aleatorio() * FORMAS_BRILHO.length)];
    if (fila.length >= this.cfg.filaMaxima) return;
    fila.push({ efeito: ev.efeito, de: ev.nome, id: ev.id, forma: ev.forma });
  }

  // Time and phases

  /** Advances in whole steps of PASSO. `alfa` is the part of a step left over, for drawing. */
  passo(dt) {
    this.acumulado += dt;
    while (this.acumulado >= PASSO) {
      this.acumulado -= PASSO;
      this.avancar(PASSO);
    }
    this.alfa = this.acumulado / PASSO;
    return this.colher();
  }

  /** One step: the game's `tique`, then at most one change of phase. */
  avancar(dt) {
    this.t += dt;
    this.tique(dt);
    if (this.t >= this.fimFase) this.mudarFase();
  }

  /** Without `segundos` the phase lasts until an event ends it. */
  entrarEm(fase, segundos = Infinity) {
    this.fase = fase;
    this.fimFase = this.t + segundos;
  }

  resta() {
    return Math.max(0, this.fimFase - this.t);
  }

  /** Ends the phases around a match. A game ends `abertura` and its play phases itself. */
  mudarFase() {
    if (this.fase === "aquecimento") this.fimDoAquecimento();
    else if (this.fase === "intervalo") this.proximoClassico();
    else if (this.fase === "fim") {
      this.entrarEm("intervalo", this.cfg.tempos.intervalo);
      this.avisar("intervalo");
    }
  }

  fimDoAquecimento() {
    const [primeiro, segundo] = this.ranqueCitacoes();
    if (primeiro) {
      this.comecar(primeiro.time, segundo?.time ?? this.sortearTime([primeiro.time]));
    } else {
      if (!this.esperando) this.avisar("aguardando");
      this.entrarEm("aquecimento", 1);
    }
    this.esperando = !primeiro;
  }

  proximoClassico() {
    const { vencedor } = this.jogo;
    const [desafiante] = this.ranqueCitacoes([vencedor]);
    this.comecar(vencedor, desafiante?.time ?? this.rival(vencedor), { revanche: !desafiante });
  }

  comecar(a, b, extra) {
    this.rodada++;
    this.jogo = { a, b, vencedor: null, ...this.novoJogo(a, b) };
    this.escalar();
    for (const [id, { time }] of this.citacoes) {
      if (time === a || time === b) this.citacoes.delete(id);
    }
    this.esquecerAntigos();
    this.avisar("classico", { a, b, rodada: this.rodada, ...extra });
    this.entrarEm("abertura", this.cfg.tempos.abertura);
  }

  /** Called on a new match while `torcedoresCitados` still lists the fans who asked for it. */
  escalar() {}

  /** Ends the match; `campos` are the game's own fields of the happening `fim`. */
  terminar(vencedor, campos) {
    this.jogo.vencedor = vencedor;
    this.vitorias.set(vencedor, (this.vitorias.get(vencedor) ?? 0) + 1);
    this.entrarEm("fim", this.cfg.tempos.fim);
    const perdedor = this.rival(vencedor);
    this.avisar("fim", { vencedor, perdedor, ...campos, rodada: this.rodada });
  }

  rankingTimes() {
    return [...this.vitorias]
      .map(([time, vitorias]) => ({ time, vitorias }))
      .sort((x, y) => y.vitorias - x.vitorias);
  }

  // The idle pause

  ocioso() {
    return this.t - this.ultimoReal > this.cfg.ociosidade;
  }

  pausar() {
    this.entrarEm("pausa");
    this.avisar("ocioso", { a: this.jogo.a, b: this.jogo.b });
  }

  retomarSePausado() {
    if (this.fase !== "pausa") return;
    this.ultimoReal = this.t;
    this.avisar("retomou");
    this.retomar();
  }

  /** Puts a paused match back into play. */
  retomar() {
    this.entrarEm("jogo");
  }
}
