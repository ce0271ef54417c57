/* global Doadores, Lados, Pacotes, Placar */
/* exported Corrida */

/** The rules of the race. They know nothing of the page, and take the time from the caller. */
class Corrida {
  static TETO_PADRAO = 120;
  /** Overtaking is no news in the first metres, nor right after the last one. */
  static ULTRAPASSAGEM = { metros: 50, intervaloMs: 3000 };

  numero = 0;
  serie = [0, 0];

  constructor(config, candidatos) {
    this.config = config;
    this.faixas = [...config.faixas].sort((a, b) => a.de - b.de);
    this.lados = new Lados(candidatos, config);
    this.novaCorrida();
  }

  novaCorrida() {
    this.numero++;
    this.fase = "correndo";
    this.tempo = 0;
    this.pos = [0, 0];
    this.vel = [0, 0];
    this.caido = [0, 0];
    this.boost = [[], []];
    this.liderAtual = -1;
    this.ultrapassouEm = -Infinity;
    this.encostouAberto = [false, false];
    this.avisouRetaFinal = false;
    this.doadores = [new Doadores("moedas"), new Doadores("moedas")];
    this.lados.novaRodada();
  }

  /** The happenings that a live packet causes. */
  receber(pacote) {
    const agora = pacote.agora ?? Date.now();
    const jogo = { agora, faixa: this.config.faixa, pontosDoLado: (lado) => this.pos[lado] };
    return Pacotes.entregar(pacote, this.lados, jogo).flatMap((acontecido) =>
      acontecido.tipo === "entrada" ? this.aplicar(acontecido, agora) : acontecido,
    );
  }

  /** The effect of a gift of this unit price. The streamer's choice of tier wins over the price. */
  efeitoDe(moedas, escolha) {
    const { faixas } = this;
    return (faixas[escolha] ?? faixas.findLast(({ de }) => de <= moedas) ?? faixas[0]).efeito;
  }

  aplicar({ fonte, lado, quem, pontos, presente, quantidade, liberado, faixa }, agora) {
    if (this.fase !== "correndo") return [];
    const acontecido = { tipo: "efeito", lado, alvo: lado, quem, liberado, presente };
    if (fonte !== "presente") {
      this.pos[lado] += pontos;
      return [{ ...acontecido, efeito: "passinho", moedas: 0, metros: pontos, fonte }];
    }
    this.doadores[lado].somar(quem, pontos, agora);
    const efeito = this.efeitoDe(pontos / Math.max(1, quantidade), faixa);
    const { metrosPorMoeda, teto = Corrida.TETO_PADRAO, segundos } = this.config[efeito];
    const metros = Math.min(pontos * metrosPorMoeda, teto);
    if (efeito === "impulso") this.pos[lado] += metros;
    else this.#acelerar(lado, efeito === "jato" ? "jato" : "nitro", metros);
    if (efeito === "banana") {
      acontecido.alvo = 1 - lado;
      this.caido[acontecido.alvo] = segundos;
    }
    return [{ ...acontecido, efeito, moedas: pontos, metros }];
  }

  /** Runs the race for `dt` seconds. `agora` is the wall clock, which slow motion does not slow. */
  avancar(dt, agora = Date.now()) {
    if (this.fase !== "correndo" || !(dt > 0)) return [];
    this.tempo += dt;
    this.#correr(0, dt);
    this.#correr(1, dt);
    if (Math.max(...this.pos) >= this.config.pista) return [this.#chegar()];
    return [this.#ultrapassagem(agora), this.#encostou(), this.#retaFinal()].filter(Boolean);
  }

  lider() {
    return Placar.lider(this.pos);
  }

  mvp(lado) {
    return this.doadores[lado].top(1)[0] ?? null;
  }

  /** The length of the final stretch. 1 − 0.85 is a hair above 0.15, which must not add a metre. */
  metrosDaRetaFinal() {
    const { pista, retaFinal } = this.config;
    return Math.ceil(Number((pista * (1 - retaFinal)).toFixed(6)));
  }

  #acelerar(lado, tipo, metros) {
    const { segundos } = this.config[tipo];
    this.boost[lado].push({ resta: segundos, mps: metros / segundos, tipo });
  }

  /** Boosts burn down even while the runner is on the ground. */
  #correr(lado, dt) {
    let metrosExtras = 0;
    for (const boost of this.boost[lado]) {
      metrosExtras += boost.mps * Math.min(boost.resta, dt);
      boost.resta -= dt;
    }
    this.boost[lado] = this.boost[lado].filter(({ resta }) => resta > 0);
    this.vel[lado] = this.caido[lado] > 0 ? 0 : this.config.base + metrosExtras / dt;
    this.caido[lado] = Math.max(0, this.caido[lado] - dt);
    this.pos[lado] += this.vel[lado] * dt;
  }

  #chegar() {
    const vencedor = Math.max(0, this.lider());
    this.fase = "chegou";
    this.serie[vencedor]++;
    return { tipo: "chegada", vencedor, tempo: this.tempo };
  }

  #ultrapassagem(agora) {
    const lado = this.lider();
    if (lado < 0 || lado === this.liderAtual) return null;
    const { metros, intervaloMs } = Corrida.ULTRAPASSAGEM;
    const passou = this.liderAtual >= 0 && this.pos[lado] >= metros;
    this.liderAtual = lado;
    if (!passou || agora - this.ultrapassouEm < intervaloMs) return null;
    this.ultrapassouEm = agora;
    return { tipo: "ultrapassagem", lado };
  }

  #encostou() {
    if (this.liderAtual < 0) return null;
    const lado = 1 - this.liderAtual;
    const distancia = this.pos[this.liderAtual] - this.pos[lado];
    const { de, para } = this.config.encostou;
    if (distancia >= de) this.encostouAberto[lado] = true;
    if (!this.encostouAberto[lado] || distancia > para) return null;
    this.encostouAberto[lado] = false;
    return { tipo: "encostou", lado };
  }

  #retaFinal() {
    const { pista, retaFinal } = this.config;
    if (this.avisouRetaFinal || Math.max(...this.pos) < pista * retaFinal) return null;
    this.avisouRetaFinal = true;
    return { tipo: "retaFinal" };
  }
}
