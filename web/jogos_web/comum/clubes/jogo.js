/* global Agenda, Cena, Config, Ensaio, Hud, Painel, Palco, Som, arroba, criarTeclado,
   entregarAsRegras, iniciarLaco, ladosDaDemo, ligarNaLive, montarConfiguradorDoJogo,
   quandoHouverFonte, simboloDoPresente, sorteador */
/* exported JogoDosClubes, sorteadorDaPartida */

/** The rules catch up on a stalled frame, within reason; the picture just goes on. */
const PASSO_MAXIMO = { regras: 0.5, cena: 0.05 };
const TIMES_NA_CHAMADA = 6;

/**
 * The rules' random source for the page's `semente`: mulberry32 seeded with `semente` + 1 taken as
 * an unsigned 32-bit number, so that each negative seed, too, plays a match of its own.
 */
function sorteadorDaPartida(semente) {
  return sorteador(semente === null ? null : (semente + 1) >>> 0);
}

/**
 * The wiring of a club game's page: live events go to the rules, `partida`, and their happenings to
 * the page's `Cena`, `Hud` and `Som`. A happening of type "fim" is handed to the method `aoFim`,
 * and so on. A game extends this with its own reactions and keys, and `desenhar(dt, agora)`.
 */
class JogoDosClubes {
  /** `chat` and `frases(apelido)` are what the demo audience says. */
  constructor({ id, Regras, chat, frases }) {
    Object.assign(this, { id, Regras, chat, frases });
    this.agenda = new Agenda();
    this.pausado = false;
    this.desafiante = null;
    this.vencedor = null;
  }

  /** Starts once the display font is in, since the scene paints its lettering only once. */
  abrir() {
    quandoHouverFonte(() => this.iniciar());
  }

  iniciar() {
    const { chave, config, opcoes } = Config.carregar();
    const elemento = document.getElementById("palco");
    this.config = config;
    Som.aplicar(config);
    this.partida = new this.Regras(config, sorteadorDaPartida(opcoes.semente));
    Cena.montar(document.getElementById("campo"), config);
    Cena.tela.aquecer();
    Hud.montar(elemento, config);
    Painel.montar(chave, config);
    const faixas = () => config.faixas.map(({ nome }) => nome);
    const testar = (presente) => this.presenteTeste(presente);
    this.configurador = montarConfiguradorDoJogo(this.id, Painel, faixas, testar);
    // At every fit, since the drawing buffer follows the window even when the stage keeps its size.
    this.palco = new Palco({
      aoEscalar: ({ largura, altura }) => Cena.aplicarFormato(largura, altura),
    });
    this.aplicarFormato();
    this.tecla = criarTeclado(Painel, this.teclas());
    window.addEventListener("keydown", this.tecla);

    this.live = ligarNaLive({
      demo: {
        comentarios: this.chat,
        lados: ladosDaDemo(config.times, this.frases),
        ...config.demo,
      },
      receber: (evento) => this.receber(evento),
      sinal: Hud.sinal,
    });
    this.ensaio = new Ensaio(this.live, this.partida);
    this.aoAguardando();
    iniciarLaco((dt, agora) => this.quadro(dt, agora / 1000), PASSO_MAXIMO.regras);
    window.Jogo = this;
  }

  aplicarFormato() {
    this.palco.aplicar();
  }

  time(id) {
    return this.partida.time(id);
  }

  nomeTime(id) {
    return this.time(id)?.nome.toUpperCase() ?? "";
  }

  receber(evento) {
    this.contar(entregarAsRegras(this.partida, evento, this.configurador));
  }

  contar(lista) {
    for (const ev of lista) this[`ao${ev.tipo[0].toUpperCase()}${ev.tipo.slice(1)}`]?.(ev);
  }

  /** Runs `chamada` after `segundos` of game time, so a pause holds it. */
  depois(segundos, chamada) {
    this.agenda.marcar(this.partida.t + segundos, chamada);
  }

  /** A narrator line that names the club with the given probability. */
  falarDoTime(momento, time, chance, n) {
    Som.falar(momento, Math.random() < chance ? time : null, n);
  }

  quadro(dt, agora) {
    if (this.pausado) dt = 0;
    this.contar(this.partida.passo(dt));
    this.agenda.rodar(this.partida.t);
    this.anunciarProxima();
    this.desenhar(Math.min(PASSO_MAXIMO.cena, dt), agora);
  }

  anunciarProxima() {
    const { partida, vencedor } = this;
    if (!vencedor) return;
    const espera = partida.resta() + (partida.fase === "fim" ? this.config.tempos.intervalo : 0);
    Hud.proxima(Math.ceil(espera), partida.ranqueCitacoes([vencedor])[0]?.time ?? null, vencedor);
  }

  // Keys

  /** The keys of every club game, in lower case. A game adds its own. */
  teclas() {
    const presentes = this.config.faixas.map(({ moedas }, i) => [
      i + 1,
      () => this.presenteTeste({ nome: "Rose", moedas, quantidade: 1, total: moedas }),
    ]);
    return {
      ...Object.fromEntries(presentes),
      enter: () => this.pausar(),
      s: () => Som.alternar(),
      e: () => this.partida.encerrar(),
      d: () => this.live.ligarDemo(),
      r: () => this.zerar(),
      t: () => this.ensaio.comentarios(),
      f: () => this.ensaio.enviar("seguiu", this.ensaio.torcedorOuFa()),
    };
  }

  presenteTeste(presente) {
    this.ensaio.presente(presente);
  }

  pausar() {
    this.pausado = !this.pausado;
    Hud.$(".pausa").hidden = !this.pausado;
  }

  zerar() {
    this.partida.zerar();
    this.agenda.limpar();
    this.vencedor = null;
    Hud.zerar();
    Hud.esconderTelao();
    Cena.neutro();
    this.aoAguardando();
  }

  // Happenings

  aoAguardando() {
    Hud.chamada("aguardando");
    Cena.ocioso(true);
  }

  mostrarMaisCitados() {
    const maisCitados = this.partida.ranqueCitacoes().slice(0, TIMES_NA_CHAMADA);
    Hud.chamada(
      "aguardando",
      maisCitados.map(({ time }) => time),
    );
  }

  aoComentou({ desafiante }) {
    if (this.partida.fase === "aquecimento") this.mostrarMaisCitados();
    else if (desafiante) this.anunciarDesafiante();
  }

  anunciarDesafiante() {
    const { a, b } = this.partida.jogo;
    const [lider] = this.partida.ranqueCitacoes([a, b]);
    if (!lider || lider.time === this.desafiante) return;
    this.desafiante = lider.time;
    Hud.faixa(`⚔️ ${this.nomeTime(lider.time)} quer desafiar o vencedor!`);
    Som.falar("desafiante");
  }

  aoCurtiu({ time }) {
    Cena.festa(time, 0.35);
  }

  aoCompartilhou({ time, nome }, confetes = 30) {
    Cena.confete(time, confetes);
    Hud.faixa(`📣 ${arroba(nome, 16)} chamou a galera!`, "verde");
    Som.tocar("confete", { volume: 0.6 });
  }

  aoPresente(ev) {
    Hud.presente({ ...ev, simbolo: simboloDoPresente(ev.presente) });
    Som.subida(ev.faixa);
    if (ev.aquecimento) this.mostrarMaisCitados();
    else Cena.festa(ev.time, ev.desafiante ? 0.5 : 0.5 + 0.12 * ev.faixa);
  }

  aoClassico({ a, b, revanche }) {
    this.desafiante = this.vencedor = null;
    Cena.ocioso(false);
    Cena.classico(this.time(a), this.time(b));
    Hud.classico(a, b, { revanche });
    Som.tocar("apito");
    Som.onda();
    this.depois(0.5, () => Som.falar("classico"));
  }

  aoOcioso({ a, b }) {
    Cena.ocioso(true);
    Hud.chamada("ocioso", [a, b]);
    Hud.esconderTelao();
    Som.falar("ocioso");
  }

  aoRetomou() {
    Cena.ocioso(false);
    Hud.esconderChamada();
  }

  aoFim(ev, vence = "VENCE!") {
    Cena.fim(ev);
    Hud.esconderTelao();
    Som.tocar("apito");
    this.depois(0.4, () => {
      Hud.faixa(`🏆 ${this.nomeTime(ev.vencedor)} ${vence}`, "ouro");
      Som.tocar("fogos");
      Som.tocar("torcida-forte");
      Som.onda();
      this.falarDoTime("campeao", ev.vencedor, 0.6);
    });
    this.depois(1.6, () => Som.tocar("fanfarra", { volume: 0.7 }));
    this.depois(Math.min(3, this.config.tempos.fim - 1), () => {
      Hud.ranking(this.partida, ev);
      this.vencedor = ev.vencedor;
    });
  }
}
