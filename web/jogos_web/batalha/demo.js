/* global Pacotes, sortearPorPeso */
/* exported Demo */

/** The game's own audience. It comes in waves that favour the side behind, to keep rounds close. */
class PlateiaDaBatalha {
  static NICKS = `careca_do_gas tonhao_bar dona_zefa_feira rafa_uber bia_sorocaba nego_do_som
    lu_manicure77 seu_jorge_taxi pri_de_olinda dudu_borracheiro carla_niteroi mineiro_do_queijo
    jana_salgados beto_santos13 tati_enfermeira cabecao_oficina lele_aracaju wilson_pintor
    nat_londrina zeca_da_van cida_costureira gaucho_churras paulinha_df magrao_entregas
    rosi_teresina juca_do_acai dani_prof22 baiano_pedreiro mari_blumenau tuca_barbeiro
    fabi_confeiteira ronaldo_guincho kel_palmas vava_pescador lia_osasco chicao_mercado
    gigi_vitoria nando_eletrica sol_de_maceio toninho_chaveiro bruna_bauru didi_padaria
    val_diarista91 leleco_lava_jato`.split(/\s+/);
  static OUTROS_PRESENTES = [
    { nome: "Finger Heart", moedas: 5, peso: 30 },
    { nome: "Perfume", moedas: 20, peso: 14 },
    { nome: "Doughnut", moedas: 30, peso: 10 },
    { nome: "Hand Heart", moedas: 100, peso: 5 },
    { nome: "Hat and Mustache", moedas: 99, peso: 5 },
    { nome: "Galaxy", moedas: 1000, peso: 1.4 },
    { nome: "Lion", moedas: 29999, peso: 0.05 },
  ];
  static CONVERSA = `boraaa, vira vira, kkkkkk, manda rosa galera, tá pegando fogo, ninguém segura,
    que disputa, olha a virada, boa noite live, ainda dá tempo, eita`.split(/,\s+/);
  static COMBOS = [1, 1, 1, 1, 5, 5, 10, 30];
  static PRIMEIRO_PASSO_MS = 600;

  #relogios = new Set();
  #onda = { lado: 0, ate: 0 };

  constructor(sortear = Math.random) {
    this.sortear = sortear;
  }

  /** `aoEvento` gets packets like the connector's; `fracaoA()` is side 0's share of the score. */
  iniciar(config, aoEvento, fracaoA) {
    Object.assign(this, { lados: config.lados, aoEvento, fracaoA });
    this.pessoas = PlateiaDaBatalha.NICKS.map((nome, i) => ({
      id: `demo${i}`,
      nome,
      lado: this.#chance(0.55) ? 0 : 1,
      generoso: this.#chance(0.15),
      escolheu: false,
    }));
    aoEvento({ type: "bridge_status", ts: Date.now() / 1000, user: null, data: { mode: "demo" } });
    this.#depois(PlateiaDaBatalha.PRIMEIRO_PASSO_MS, () => this.#passo());
  }

  parar() {
    for (const relogio of this.#relogios) clearTimeout(relogio);
    this.#relogios.clear();
  }

  #passo() {
    this.#depois(this.#entre(280, 1180), () => this.#passo());
    if (Date.now() >= this.#onda.ate) this.#novaOnda();
    const pesoDe = ({ lado, generoso }) => (lado === this.#onda.lado ? 3 : 1) * (generoso ? 2 : 1);
    this.#agir(sortearPorPeso(this.pessoas, pesoDe, this.sortear));
  }

  #novaOnda() {
    const fracao = this.fracaoA();
    const atras = fracao < 0.5 ? 0 : 1;
    const lado = this.#chance(fracao === 0.5 ? 0.5 : 0.75) ? atras : 1 - atras;
    this.#onda = { lado, ate: Date.now() + this.#entre(4000, 9000) };
  }

  #agir(pessoa) {
    if (this.#chance(0.25)) {
      this.#emitir(pessoa, { tipo: "curtida", curtidas: Math.floor(this.#entre(5, 25)) });
    } else if (this.#chance(0.02)) {
      this.#emitir(pessoa, { tipo: "seguiu" });
    } else {
      const dado = this.sortear();
      if (dado < 0.3) this.#conversar(pessoa);
      else if (dado < (pessoa.generoso ? 0.82 : 0.9)) this.#mandarSimbolo(pessoa);
      else this.#mandarOutro(pessoa);
    }
  }

  #conversar(pessoa) {
    const { comandos, nome } = this.lados[pessoa.lado];
    if (!pessoa.escolheu && this.#chance(0.6)) {
      this.#escolher(pessoa, this.#chance(0.8) ? comandos[0] : nome.toLowerCase());
    } else {
      this.#emitir(pessoa, { tipo: "comentario", texto: this.#um(PlateiaDaBatalha.CONVERSA) });
    }
  }

  #escolher(pessoa, texto) {
    pessoa.escolheu = true;
    this.#emitir(pessoa, { tipo: "comentario", texto });
  }

  #mandarSimbolo(pessoa) {
    const [nome] = this.lados[pessoa.lado].presente.aceitos;
    const presente = { nome, moedas: 1, quantidade: this.#um(PlateiaDaBatalha.COMBOS) };
    pessoa.escolheu = true;
    this.#emitir(pessoa, { tipo: "presente", presente });
  }

  /** Such a gift names no side, so its coins wait for the comment that usually follows. */
  #mandarOutro(pessoa) {
    const pesoDe = ({ peso }) => peso;
    const presente = sortearPorPeso(PlateiaDaBatalha.OUTROS_PRESENTES, pesoDe, this.sortear);
    this.#emitir(pessoa, { tipo: "presente", presente });
    if (pessoa.escolheu || !this.#chance(0.8)) return;
    const [comando] = this.lados[pessoa.lado].comandos;
    this.#depois(this.#entre(2500, 6500), () => this.#escolher(pessoa, comando));
  }

  #emitir(usuario, evento) {
    this.aoEvento(Pacotes.doEvento({ ...evento, usuario }));
  }

  #depois(ms, acao) {
    const relogio = setTimeout(() => {
      this.#relogios.delete(relogio);
      acao();
    }, ms);
    this.#relogios.add(relogio);
  }

  #chance(probabilidade) {
    return this.sortear() < probabilidade;
  }

  #entre(minimo, maximo) {
    return minimo + this.sortear() * (maximo - minimo);
  }

  #um(lista) {
    return lista[Math.floor(this.#entre(0, lista.length))];
  }
}

const Demo = new PlateiaDaBatalha();
