/* global Cena, Disputa, Hud, JogoDosClubes, Som, arroba, decidida, umDe */

// What the page asks of `Cena`, on top of what every club scene has (`tela`, `montar`,
// `aplicarFormato`, `neutro`, `classico`, `ocioso`, `festa`, `confete`, `fim`):
// - `batedor(ev)` with each `batedor` happening, and `chute(ev)` with each `chute` happening;
// - `tempoAteOResultado(ev)`: seconds from a `chute` happening until its ball arrives, when the
//   page shows the outcome;
// - `nervoso(timeId)` when a club's pressure bar fills, `fogos(n)` for a top gift;
// - `quadro(dt, agora, { fase, pressao })` every frame: dt is 0 while paused and at most 0.05,
//   `agora` in seconds, and `pressao` the match's bars by club id (null before the first match).

const CHAT_DEMO = [
  "boa noite live",
  "kkkkkk",
  "kkkkkkkkk",
  "bate no canto",
  "pega goleiro",
  "aí sim",
  "eita",
  "que isso",
  "cheguei",
  "bora",
  "uuuuh",
  "nãooo",
  "🔥🔥🔥",
  "vai que é tua",
  "frango kkk",
  "olha a pressão",
];
const CANTOS_DEMO = [
  "esquerda",
  "direita",
  "meio",
  "esquerda alto",
  "direita baixo",
  "no angulo direita",
  "cavadinha",
  "rasteiro esquerda",
];
const CHANCE_DO_CANTO_NO_TESTE = 0.4;
/** The drum roll ends this long before the kick. */
const RUFAR_ANTES = 1.4;

class JogoDosPenaltis extends JogoDosClubes {
  constructor() {
    const frases = (ap) => CANTOS_DEMO.map((canto) => `${ap} ${canto}`);
    super({ id: "penaltis", Regras: Disputa, chat: CHAT_DEMO, frases });
  }

  desenhar(dt, agora) {
    const { jogo, fase } = this.partida;
    const pressao = jogo?.pressao ?? null;
    Hud.pressao(pressao);
    Cena.quadro(dt, agora, { fase, pressao });
  }

  // The keys are made before the rehearsal is, so each one looks it up when pressed.
  teclas() {
    const comCanto = (apelido) =>
      Math.random() < CHANCE_DO_CANTO_NO_TESTE ? `${apelido} ${umDe(CANTOS_DEMO)}` : apelido;
    return {
      ...super.teclas(),
      f: () => this.ensaio.enviar("seguiu", this.ensaio.inventar("fã")),
      c: () => this.ensaio.enviar("curtida", this.ensaio.torcedores()[0], { curtidas: 40 }),
      t: () => this.ensaio.comentarios(comCanto),
    };
  }

  zerar() {
    super.zerar();
    Hud.esconderBatedor();
  }

  /** Whether a goal from the kicker now called would decide the shoot-out. */
  decisiva({ time }) {
    const { a, b, gols, chutes } = this.partida.jogo;
    const depois = (lado) => (lado === time ? 1 : 0);
    return decidida(
      gols[a] + depois(a),
      gols[b] + depois(b),
      chutes[a] + depois(a),
      chutes[b] + depois(b),
      this.config.cobrancas,
    );
  }

  // The audience

  aoComentou(ev) {
    super.aoComentou(ev);
    const { jogo, fase } = this.partida;
    if (!jogo) return;
    // A new fan must see his name at once, not the prompt of an empty queue.
    Hud.filas(jogo);
    if (ev.fila === 0 && ev.canto && fase === "preparando") Hud.cantoPedido(jogo.batedor.canto);
    if (!ev.entrou) return;
    Cena.festa(ev.time, 0.6);
    if (Math.random() < 0.4) Som.bip(false);
  }

  aoPressaoCheia({ time }) {
    Hud.faixa(`🔥 A torcida do ${this.nomeTime(time)} tá pressionando!`, "vermelha");
    Cena.nervoso(time);
    Som.onda();
    Som.falar("pressao");
  }

  aoSeguiu(ev) {
    Hud.faixa(`⭐ CHEGOU REFORÇO! ${arroba(ev.nome, 16)}`, "ouro");
    Cena.confete(ev.time, 24);
    Som.tocar("confete", { volume: 0.5 });
    Som.falar("reforco");
  }

  aoPresente(ev) {
    super.aoPresente(ev);
    Cena.confete(ev.time, 14 + 12 * ev.faixa);
    if (ev.aquecimento || ev.desafiante) return;
    const clube = this.nomeTime(ev.time);
    if (ev.furouFila) Hud.faixa(`⚡ ${arroba(ev.nome, 16)} furou a fila do ${clube}!`);
    if (ev.faixa === 4) {
      Hud.faixa(`🏆 ${arroba(ev.nome, 16)} preparou um GOL DE PLACA pro ${clube}!`, "ouro");
      Cena.fogos(4);
      Som.tocar("fanfarra", { volume: 0.6 });
      Som.onda();
    } else if (ev.faixa === 3) {
      Som.tocar("jato", { volume: 0.6 });
      Som.onda();
    }
    Hud.filas(this.partida.jogo);
  }

  // The kicks

  aoClassico(ev) {
    super.aoClassico(ev);
    Hud.filas(this.partida.jogo);
  }

  aoBatedor(ev) {
    const { cobrancas, tempos } = this.config;
    Hud.esconderChamada();
    Hud.batedor(ev);
    Hud.filas(this.partida.jogo);
    const rotulo = ev.morteSubita
      ? "Morte súbita"
      : `Cobrança ${ev.numeroCobranca} de ${cobrancas}`;
    Hud.rotulo(rotulo, ev.morteSubita);
    Cena.batedor(ev);
    Som.tocar("apito", { volume: 0.5, taxa: 1.15 });
    const primeiraDaMorteSubita =
      ev.time === this.partida.jogo.a && ev.numeroCobranca === cobrancas + 1;
    if (primeiraDaMorteSubita) this.depois(0.4, () => Som.falar("mortesubita"));
    else if (this.decisiva(ev)) this.depois(0.6, () => Som.falar("decisiva"));
    else if (Math.random() < 0.35) this.depois(0.8, () => Som.falar("prepara"));
    this.depois(Math.max(0, tempos.prepara - RUFAR_ANTES), () =>
      Som.tocar("rufar", { volume: 0.45, taxa: 1.5 }),
    );
  }

  aoChute(ev) {
    Cena.chute(ev);
    Som.tocar("chute", { volume: 0.9 });
    if (ev.efeito === "fogo") Som.tocar("jato", { volume: 0.5, taxa: 1.3 });
    // The outcome waits for the ball to reach the goal.
    this.depois(Cena.tempoAteOResultado(ev), () => this.chegou(ev));
  }

  chegou(ev) {
    Hud.placar(ev);
    Hud.esconderBatedor();
    if (ev.resultado === "gol") this.comemorar(ev);
    else if (ev.resultado === "defesa") {
      Som.tocar("luva");
      Som.tocar("torcida-forte", { volume: 0.55 });
      Som.onda();
      Hud.resultado("defesa", ev.paredao ? "Paredão!" : null, ev.rival);
      Som.falar("defesa");
    } else {
      if (ev.resultado === "trave") Som.tocar("trave", { volume: 0.8 });
      Som.tocar("uuh", { volume: 0.8 });
      Hud.resultado(ev.resultado, null, ev.time);
      Som.falar(ev.resultado);
    }
  }

  comemorar(ev) {
    const { batedor, efeito, time } = ev;
    Som.tocar("rede");
    Som.tocar("torcida-forte", { volume: 0.8 });
    Som.onda();
    const autor = batedor.bot ? this.time(time).nome : arroba(batedor.nome, 16);
    Hud.resultado(ev.frango ? "frango" : efeito === "placa" ? "placa" : "gol", autor, time);
    const especial = [
      [ev.frango, "frango"],
      [efeito === "placa", "placa"],
      [efeito === "fogo", "fogo"],
      [ev.cavadinha, "cavadinha"],
    ].find(([vale]) => vale)?.[1];
    if (especial) Som.falar(especial);
    else this.falarDoTime("gol", time, 0.5);
    if (ev.frango) Som.tocar("escorregao", { volume: 0.7 });
    if (efeito === "placa") {
      Som.tocar("fogos");
      Som.tocar("fanfarra", { volume: 0.7 });
    }
  }

  aoOcioso(ev) {
    super.aoOcioso(ev);
    Hud.esconderBatedor();
  }

  aoFim(ev) {
    super.aoFim(ev, "VENCE A DISPUTA!");
  }
}

new JogoDosPenaltis().abrir();
