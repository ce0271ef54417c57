/* global BATALHA_REGRAS, Doadores, Lados, Placar, normalizarTexto */
/* exported Batalha, normalizar */

const normalizar = normalizarTexto;

function arredondar(metros) {
  return Math.round(metros * 100) / 100;
}

/** A height as the stage shows it: one decimal below 10 m, whole metres from there on. */
function metrosNaTela(metros) {
  return metros < 10 ? Math.round(metros * 10) / 10 : Math.round(metros);
}

/** What the side behind lacks, from the heights as shown, so that the subtraction adds up. */
function faltaEntre(alturas) {
  const [a, b] = alturas.map(metrosNaTela);
  if (a === b) return null;
  return { lado: a < b ? 0 : 1, metros: Math.round(Math.abs(a - b) * 10) / 10 };
}

/** The rules of the tower battle: one coin is one metre. They know nothing of the page. */
class Batalha {
  static JANELA_DA_SEQUENCIA_MS = 25000;
  static MENOR_ATAQUE = 0.5;
  /** From `de` coins on, an attack removes `fator` metres a coin, at most `pct` % of the tower. */
  static FAIXAS_DE_ATAQUE = [
    { de: 10, tipo: "vento", fator: 0.5, pct: 8 },
    { de: 100, tipo: "raio", fator: 0.6, pct: 18 },
    { de: 500, tipo: "bola", fator: 0.7, pct: 28 },
    { de: 3000, tipo: "terremoto", fator: 0.8, pct: 40 },
  ];

  numero = 0;
  serie = [0, 0];
  #torcidas;
  #alturaDe = (lado) => this.lados[lado].pontos;

  constructor(config) {
    const emPontos = ({ metros, ...regra }) => ({ ...regra, pontos: metros });
    this.config = config;
    this.#torcidas = new Lados(config.lados, {
      comentario: emPontos(this.regraComentario()),
      curtida: emPontos(this.regraCurtida()),
      seguiu: emPontos(this.regraSeguiu()),
    });
    this.novaRodada();
  }

  get ladoSimulado() {
    return this.#torcidas.ladoSimulado;
  }

  set ladoSimulado(ladoDe) {
    this.#torcidas.ladoSimulado = ladoDe;
  }

  novaRodada() {
    this.numero++;
    this.lados = [0, 1].map(() => ({ pontos: 0, doadores: new Doadores("pontos") }));
    this.maior = null;
    this.lider = -1;
    this.sequencia = { lado: -1, n: 0, em: 0 };
    this.metaBatida = false;
    this.dobro = null;
    this.dobroLivreEm = 0;
    this.#torcidas.novaRodada();
  }

  seguro() {
    return this.config.modoSeguro !== false;
  }

  regraComentario() {
    return this.#regra("comentario");
  }

  regraCurtida() {
    return this.#regra("curtida");
  }

  regraSeguiu() {
    return this.#regra("seguiu");
  }

  regraAtaque() {
    return { faixas: Batalha.FAIXAS_DE_ATAQUE, ...this.#regra("ataque") };
  }

  regraDobro() {
    return { ...this.#regra("dobro"), ...(this.seguro() && { segundos: 0 }) };
  }

  faixasAtaque() {
    return [...this.regraAtaque().faixas].sort((uma, outra) => uma.de - outra.de);
  }

  presente({ agora = Date.now(), ...envio }) {
    return this.#aplicar(this.#torcidas.presente(envio), agora);
  }

  comentario({ agora = Date.now(), ...fala }) {
    return this.#aplicar(this.#torcidas.comentario({ ...fala, agora }), agora);
  }

  curtida({ agora = Date.now(), ...toques }) {
    return this.#aplicar(this.#torcidas.curtida({ ...toques, agora }, this.#alturaDe), agora);
  }

  seguiu({ agora = Date.now(), ...autor }) {
    return this.#aplicar(this.#torcidas.seguiu(autor, this.#alturaDe), agora);
  }

  /** Opens and closes the window in which the next gift of a side far behind is worth double. */
  tique(agora = Date.now()) {
    if (this.dobro) return agora < this.dobro.ate ? [] : [this.#fecharDobro(agora)];
    const { segundos, minimo, atras } = this.regraDobro();
    const lado = segundos > 0 ? this.falta()?.lado : undefined;
    if (lado === undefined || agora < this.dobroLivreEm || this.total() < minimo) return [];
    if (this.#alturaDe(lado) > (this.#alturaDe(1 - lado) * atras) / 100) return [];
    this.dobro = { lado, ate: agora + segundos * 1000 };
    return [{ tipo: "dobro", ...this.dobro, segundos }];
  }

  alturas() {
    return this.lados.map(({ pontos }) => pontos);
  }

  total() {
    return arredondar(this.#alturaDe(0) + this.#alturaDe(1));
  }

  fracao(lado) {
    return this.total() ? this.#alturaDe(lado) / this.total() : 0.5;
  }

  porcentagens() {
    return Placar.porcentagens(this.alturas());
  }

  liderAgora() {
    return Placar.lider(this.alturas());
  }

  falta() {
    return faltaEntre(this.alturas());
  }

  torcida(lado) {
    return this.#torcidas.torcida(lado);
  }

  top(lado, n = 3) {
    return this.lados[lado].doadores.top(n);
  }

  /** How many gifts in a row went to this side, while the last of them is recent. */
  seguidos(lado, agora = Date.now()) {
    const { lado: dono, n, em } = this.sequencia;
    return dono === lado && agora - em < Batalha.JANELA_DA_SEQUENCIA_MS ? n : 0;
  }

  fimDoTempo(prorrogacoes = 0) {
    return Placar.fimDoTempo(this.alturas(), prorrogacoes, this.config.rodada?.prorrogacoesMax);
  }

  resultado() {
    const vencedor = this.liderAgora();
    const mvp = (vencedor >= 0 && this.top(vencedor, 1)[0]) || null;
    const { numero } = this;
    return { vencedor, pontos: this.alturas(), porcentagens: this.porcentagens(), mvp, numero };
  }

  encerrar() {
    const resultado = this.resultado();
    if (resultado.vencedor >= 0) this.serie[resultado.vencedor]++;
    return { ...resultado, serie: [...this.serie] };
  }

  #regra(nome) {
    return { ...BATALHA_REGRAS[nome], ...this.config[nome] };
  }

  #aplicar(acontecidos, agora) {
    return acontecidos.flatMap((acontecido) => {
      if (acontecido.tipo !== "entrada") return acontecido;
      const pago = acontecido.fonte === "presente";
      const efeitos = pago ? this.#pontuar(acontecido, agora) : [this.#tijolinho(acontecido)];
      const viradas = this.#conferirLider(acontecido.quem);
      return [...efeitos, ...viradas, ...this.#conferirMeta(), ...this.tique(agora)];
    });
  }

  #subir(lado, metros) {
    this.lados[lado].pontos = arredondar(this.#alturaDe(lado) + metros);
  }

  #tijolinho({ fonte, lado, quem, pontos }) {
    this.#subir(lado, pontos);
    return { tipo: "tijolinho", fonte, lado, quem, pontos };
  }

  /** Only real coins count for the ranking and the attack, never the doubled metres. */
  #pontuar(entrada, agora) {
    const { lado, quem, pontos: moedas, presente, quantidade, liberado } = entrada;
    const dobrado = this.dobro?.lado === lado && agora < this.dobro.ate;
    const peca = { lado, quem, pontos: dobrado ? moedas * 2 : moedas, presente, quantidade };
    this.#subir(lado, peca.pontos);
    this.lados[lado].doadores.somar(quem, moedas, agora);
    this.sequencia = { lado, n: this.seguidos(lado, agora) + 1, em: agora };
    const maior = !this.maior || peca.pontos > this.maior.pontos;
    if (maior) this.maior = peca;
    const destaque = peca.pontos >= (this.config.destaqueMoedas || Infinity);
    const sequencia = this.sequencia.n;
    return [
      { tipo: "pontos", ...peca, liberado, dobrado, sequencia, maior, destaque },
      ...this.#atacar(entrada),
      ...(dobrado ? [this.#fecharDobro(agora)] : []),
    ];
  }

  #atacar({ lado, quem, pontos: moedas, faixa: escolha }) {
    const faixas = this.faixasAtaque();
    const faixa = faixas[escolha ?? faixas.findLastIndex(({ de }) => de <= moedas)];
    if (!faixa) return [];
    const alvo = 1 - lado;
    const limite = (this.#alturaDe(alvo) * Math.min(faixa.pct, this.regraAtaque().maxPct)) / 100;
    const metros = arredondar(Math.min(moedas * faixa.fator, limite));
    if (!(metros >= Batalha.MENOR_ATAQUE)) return [];
    this.#subir(alvo, -metros);
    return [{ tipo: "ataque", ataque: faixa.tipo, lado, alvo, quem, metros, moedas }];
  }

  #fecharDobro(agora) {
    const { lado } = this.dobro;
    this.dobro = null;
    this.dobroLivreEm = agora + this.regraDobro().intervalo * 1000;
    return { tipo: "dobroFim", lado };
  }

  /** A tie keeps the recorded leader. */
  #conferirLider(quem) {
    const anterior = this.lider;
    if (this.liderAgora() >= 0) this.lider = this.liderAgora();
    const virou = anterior >= 0 && anterior !== this.lider;
    if (!virou || this.total() < this.config.viradaMinima) return [];
    return [{ tipo: "virada", lado: this.lider, quem }];
  }

  #conferirMeta() {
    const moedas = this.config.meta?.moedas;
    if (!(moedas > 0) || this.metaBatida || this.total() < moedas) return [];
    this.metaBatida = true;
    return [{ tipo: "meta", moedas }];
  }
}
