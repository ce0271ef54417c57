/* global BONECO_LIVRE, Bolas, ClassicoDeGols, MAX_BOLAS, MESA, Varetas, lugarDoDono, lugarParaEntrar,
   normalizar, novaMesa, novoElenco */
/* exported Pebolim, FAIXAS_EFEITO */

const FAIXAS_EFEITO = ["brilho", "canhao", "gelo", "fogo", "chuva"];
const PALAVRAS_BOMBA = new Set(
  "chuta chute chutao chuuta bomba bombinha bombaaa isola fuzila".split(" "),
);
const SEM_BONECO = { lugar: null, novo: false, saiu: null };

function pediuBomba(texto) {
  const palavras = normalizar(texto).split(" ");
  return palavras.some((palavra) => PALAVRAS_BOMBA.has(palavra));
}

/** Table football: every fan of a playing club gets a figure, and the rods play by themselves. */
class Pebolim extends ClassicoDeGols {
  get efeitos() {
    return FAIXAS_EFEITO;
  }

  zerar() {
    super.zerar();
    this.idBola = 0;
    this.mesa = novaMesa();
    this.varetas = new Varetas(this);
    this.bolas = new Bolas(this, this.varetas);
  }

  camposDaPessoa() {
    return { craqueRodada: -1, bombaEm: -Infinity };
  }

  /** `turbo`, `gelo`, `paredao` and `chuvaAte` are end times, and 0 when off. */
  novoJogo(a, b) {
    const porTime = (criar) => this.porTime(a, b, criar);
    return {
      ...super.novoJogo(a, b),
      lado: { a, b },
      bonecos: porTime(novoElenco),
      efeitos: porTime(() => []),
      especial: porTime(() => null),
      turbo: porTime(() => 0),
      gelo: porTime(() => 0),
      paredao: porTime(() => 0),
      chuvaAte: 0,
      relogio: this.cfg.duracao,
      ouro: false,
    };
  }

  escalar() {
    this.mesa = novaMesa();
    for (const p of this.torcedoresCitados()) this.darBoneco(p);
  }

  /** Whether there is a match that is still to be decided. */
  emDisputa() {
    return this.jogo !== null && !this.jogo.vencedor;
  }

  // Figures

  lugarDaPessoa(p) {
    return this.emCampo(p) ? lugarDoDono(this.jogo.bonecos[p.time], p.id) : -1;
  }

  /** For a fan of a playing club. `saiu` is the viewer who lost the figure to them. */
  darBoneco(p) {
    const elenco = this.jogo.bonecos[p.time];
    const novo = this.lugarDaPessoa(p) < 0;
    const lugar = novo ? lugarParaEntrar(elenco) : this.lugarDaPessoa(p);
    if (lugar === null) return SEM_BONECO;
    const boneco = elenco[lugar];
    const saiu = novo ? boneco.dono : null;
    if (novo) Object.assign(boneco, BONECO_LIVRE, { craque: p.craqueRodada === this.rodada });
    boneco.dono = { id: p.id, nome: p.nome };
    boneco.desde = this.t;
    return { lugar, novo, saiu };
  }

  deixarTime(p) {
    this.tirarBoneco(p);
  }

  tirarBoneco(p) {
    const lugar = this.lugarDaPessoa(p);
    if (lugar >= 0) Object.assign(this.jogo.bonecos[p.time][lugar], BONECO_LIVRE);
  }

  // Live events

  comentario(quem, texto) {
    const pediu = pediuBomba(texto);
    const p = this.ouvir(quem, texto, pediu);
    if (!p) return [];
    const emCampo = this.emCampo(p);
    const vaga = emCampo ? this.darBoneco(p) : SEM_BONECO;
    const bomba = pediu && vaga.lugar !== null && this.t >= p.bombaEm;
    if (bomba) {
      this.jogo.bonecos[p.time][vaga.lugar].bomba = true;
      p.bombaEm = this.t + this.cfg.intervaloBomba;
    }
    this.avisarDe(p, "comentou", { ...vaga, bomba, desafiante: this.jogo !== null && !emCampo });
    if (emCampo) this.retomarSePausado();
    return this.colher();
  }

  seguiu(quem) {
    const p = this.pessoa(quem);
    p.craqueRodada = this.emDisputa() ? this.rodada : this.rodada + 1;
    const lugar = this.lugarNaDisputa(p);
    if (lugar !== null) this.jogo.bonecos[p.time][lugar].craque = true;
    this.avisarDe(p, "seguiu", { lugar });
    return this.colher();
  }

  presenteEmCampo(p, ev) {
    this.enfileirarEfeito(this.jogo.efeitos[ev.time], ev);
    ev.lugar = this.lugarNaDisputa(p);
  }

  /** Gives a figure to a fan whose club is in an undecided match; returns its place, or null. */
  lugarNaDisputa(p) {
    return this.emDisputa() && this.emCampo(p) ? this.darBoneco(p).lugar : null;
  }

  encerrar() {
    if (!this.emDisputa()) return [];
    this.jogo.vencedor = this.desempatar();
    this.recolherBolas();
    this.entrarEm("gol", 0);
    return this.colher();
  }

  // Phases

  mudarFase() {
    if (this.fase !== "abertura" && this.fase !== "gol") super.mudarFase();
    else if (this.jogo.vencedor) this.terminar(this.jogo.vencedor);
    else this.sacar();
  }

  sacar() {
    this.entrarEm("jogo");
    this.mesa.semChute = 0;
    this.avisar("saque", { bola: this.bolas.novaBola(false).id });
  }

  pausar() {
    this.recolherBolas();
    super.pausar();
  }

  /** A pause takes every ball off the table, so play always resumes with a serve. */
  retomar() {
    this.sacar();
  }

  recolherBolas() {
    this.mesa.bolas = [];
    this.jogo.chuvaAte = 0;
  }

  terminar(vencedor) {
    this.recolherBolas();
    super.terminar(vencedor, { gols: { ...this.jogo.gols }, ouro: this.jogo.ouro });
  }

  // One step

  tique(dt) {
    for (const vareta of this.mesa.varetas) {
      vareta.ant = vareta.pos;
      vareta.angAnt = vareta.ang;
    }
    for (const bola of this.mesa.bolas) {
      bola.ax = bola.x;
      bola.ay = bola.y;
    }
    this.esfriarPressao(dt);
    if (this.fase === "jogo") this.jogar(dt);
    else this.varetas.descansar(dt);
  }

  jogar(dt) {
    if (this.ocioso()) this.pausar();
    else this.correrRelogio(dt);
    if (this.fase !== "jogo") return;
    this.cronometros();
    for (const time of [this.jogo.a, this.jogo.b]) this.ativarEfeitos(time);
    for (const vareta of this.mesa.varetas) this.varetas.moverVareta(vareta, dt);
    for (let i = 0; i < MESA.subpassos && this.fase === "jogo"; i++) {
      this.bolas.moverBolas(dt / MESA.subpassos);
    }
    if (this.fase === "jogo") this.bolas.bolaParada(dt);
  }

  correrRelogio(dt) {
    const { jogo } = this;
    if (jogo.relogio <= 0) return;
    jogo.relogio = Math.max(0, jogo.relogio - dt);
    if (jogo.relogio > 0) return;
    jogo.ouro = jogo.gols[jogo.a] === jogo.gols[jogo.b];
    if (jogo.ouro) this.avisar("golDeOuro");
    else this.terminar(this.rival(this.perdendo()));
  }

  // Effects

  cronometros() {
    const { jogo, mesa } = this;
    for (const time of [jogo.a, jogo.b]) {
      this.expirar("turbo", time);
      if (!jogo.turbo[time] && jogo.pressao[time] >= 1) {
        jogo.turbo[time] = this.t + this.cfg.turbo;
        jogo.pressao[time] = 0;
        this.avisar("turbo", { time });
      }
      this.expirar("gelo", time);
      this.expirar("paredao", time);
    }
    if (!jogo.chuvaAte || this.t < jogo.chuvaAte) return;
    const extras = mesa.bolas.filter((bola) => bola.extra);
    jogo.chuvaAte = 0;
    mesa.bolas = mesa.bolas.filter((bola) => !bola.extra);
    this.avisar("acabou", { efeito: "chuva", bolas: extras.map((bola) => bola.id) });
  }

  expirar(efeito, time) {
    const prazos = this.jogo[efeito];
    if (!prazos[time] || this.t < prazos[time]) return;
    prazos[time] = 0;
    this.avisar("acabou", { efeito, time });
  }

  /** First in, first out: an effect that must wait holds back everything behind it. */
  ativarEfeitos(time) {
    const { jogo } = this;
    const fila = jogo.efeitos[time];
    while (fila.length) {
      const { efeito } = fila[0];
      if (efeito === "gelo") this.congelar(time, fila.shift());
      else if (efeito === "chuva" && !jogo.chuvaAte) this.chover(time, fila.shift());
      else if (efeito !== "chuva" && !jogo.especial[time]) this.preparar(time, fila.shift());
      else return;
    }
  }

  congelar(time, { de }) {
    const rival = this.rival(time);
    this.jogo.gelo[rival] = Math.max(this.jogo.gelo[rival], this.t) + this.cfg.gelo;
    this.avisar("gelo", { time, rival, de });
  }

  chover(time, { de }) {
    this.jogo.chuvaAte = this.t + this.cfg.chuva;
    this.jogo.paredao[time] = this.t + this.cfg.paredao;
    const bolas = [];
    while (this.mesa.bolas.length < MAX_BOLAS) bolas.push(this.bolas.novaBola(true).id);
    this.avisar("chuva", { time, de, bolas });
  }

  preparar(time, especial) {
    const { efeito, de, forma } = especial;
    this.jogo.especial[time] = especial;
    this.avisar("preparado", { time, efeito, de, forma });
  }

  // Goals

  gol(bola) {
    const { jogo, mesa } = this;
    const lado = bola.y > 0 ? "a" : "b";
    const time = jogo.lado[lado];
    mesa.bolas = mesa.bolas.filter((outra) => outra !== bola);
    jogo.gols[time]++;
    const decidiu = jogo.ouro || jogo.gols[time] >= this.cfg.gols;
    const chuva = jogo.chuvaAte > 0 && !decidiu;
    if (decidiu) jogo.vencedor = time;
    this.avisar("gol", {
      time,
      rival: this.rival(time),
      lado,
      ...this.creditarBoneco(time, bola.toque[lado]),
      desvio: bola.ultimo !== null && bola.ultimo.lado !== lado,
      efeito: bola.efeito?.efeito ?? null,
      bola: bola.id,
      x: bola.x,
      gols: { ...jogo.gols },
      ouro: jogo.ouro,
      decidiu,
      chuva,
    });
    if (!chuva) {
      this.recolherBolas();
      this.entrarEm("gol", this.cfg.tempos.gol);
    } else if (!bola.extra) {
      this.sacar();
    }
  }

  /** Counts a goal for the figure at `lugar`, which may be null, and for its owner. */
  creditarBoneco(time, lugar) {
    if (lugar === null) return { autor: null, lugar, numero: null };
    const boneco = this.jogo.bonecos[time][lugar];
    boneco.gols++;
    if (boneco.dono) this.creditarGol(boneco.dono, time);
    return { autor: boneco.dono && { ...boneco.dono }, lugar, numero: boneco.numero };
  }
}
