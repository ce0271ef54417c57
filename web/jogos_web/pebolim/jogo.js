/* global Cena, Hud, JogoDosClubes, Pebolim, Som, arroba */

const CHAT_DEMO = [
  "boa noite live",
  "kkkkkk",
  "kkkkkkkkk",
  "que mesa é essa",
  "olha o goleiro",
  "aí sim",
  "eita",
  "que isso",
  "cheguei",
  "bora",
  "uuuuh",
  "nãooo",
  "🔥🔥🔥",
  "gira a vareta",
  "que frango kkk",
  "olha a pressão",
];
const GRITOS_DEMO = ["chuta", "bomba", "chuta logo", "manda a bomba", "chutaaa"];

class JogoDoPebolim extends JogoDosClubes {
  constructor() {
    const frases = (ap) => [`gol do ${ap}`, ...GRITOS_DEMO.map((grito) => `${ap} ${grito}`)];
    super({ id: "pebolim", Regras: Pebolim, chat: CHAT_DEMO, frases });
  }

  desenhar(dt, agora) {
    const { jogo, fase, mesa, alfa, t } = this.partida;
    Hud.atualizar(jogo, fase, t);
    Cena.quadro(dt, agora, { fase, mesa, alfa, jogo, t });
    Hud.donos(Cena.rotulos(), jogo, fase);
  }

  teclas() {
    return {
      ...super.teclas(),
      c: () => this.ensaio.enviar("curtida", this.ensaio.torcedor(), { curtidas: 40 }),
      b: () => this.ensaio.enviar("comentario", this.ensaio.torcedor(), { texto: "chuta" }),
    };
  }

  /** Lights up the figure that a happening gave to a viewer, if it gave one. */
  destacar({ time, lugar = null }) {
    if (lugar !== null) Cena.destacar(time === this.partida.jogo.a ? "a" : "b", lugar);
  }

  // The audience

  aoComentou(ev) {
    super.aoComentou(ev);
    if (ev.novo) {
      this.destacar(ev);
      Cena.festa(ev.time, 0.5);
      if (Math.random() < 0.5) Som.bip(false);
    }
    if (ev.bomba) {
      Hud.faixa(`💥 ${arroba(ev.nome, 16)} vai soltar a bomba!`);
      Som.bip(true);
    }
  }

  aoSeguiu(ev) {
    this.destacar(ev);
    Cena.confete(ev.time, 24);
    Hud.faixa(`⭐ REFORÇO! ${arroba(ev.nome, 16)}`, "ouro");
    Som.tocar("confete", { volume: 0.5 });
    Som.falar("reforco");
  }

  aoPresente(ev) {
    super.aoPresente(ev);
    this.destacar(ev);
    if (ev.time) Cena.confete(ev.time, 10 + 10 * ev.faixa);
  }

  // Effects

  aoTurbo(ev) {
    Cena.turbo(ev);
    Hud.faixa(`🔥 TURBO DO ${this.nomeTime(ev.time)}!`, "vermelha");
    Som.tocar("jato", { volume: 0.5, taxa: 1.2 });
    Som.onda();
    Som.falar("turbo", ev.time);
  }

  aoPreparado({ efeito, time }) {
    if (efeito === "fogo") {
      Hud.faixa(`🔥 BOLA DE FOGO DO ${this.nomeTime(time)}!`, "vermelha");
      Som.tocar("jato", { volume: 0.6 });
      Som.onda();
      Som.falar("fogo");
    } else if (efeito === "canhao") {
      Hud.faixa(`💣 CANHÃO DO ${this.nomeTime(time)} CARREGADO!`);
      Som.falar("canhao");
    }
  }

  aoGelo({ rival }) {
    Cena.gelo();
    Hud.faixa(`🧊 Goleiro do ${this.nomeTime(rival)} congelado!`);
    Som.tocar("uuh", { volume: 0.6, taxa: 1.15 });
    Som.falar("gelo");
  }

  aoChuva(ev) {
    Cena.chuva(ev);
    Hud.telao(ev, this.config.chuva);
    Som.tocar("fogos");
    Som.tocar("fanfarra", { volume: 0.7 });
    Som.onda();
    Som.falar("chuva");
  }

  aoAcabou({ efeito }) {
    if (efeito === "chuva") Hud.esconderTelao();
  }

  // The play

  aoSaque() {
    Cena.saque();
    Som.tocar("apito", { volume: 0.35, taxa: 1.25 });
  }

  aoChute(ev) {
    Cena.chute(ev);
    if (ev.bomba && ev.dono) Hud.faixa(`💥 BOMBA DE ${arroba(ev.dono.nome, 16)}!`, "vermelha");
    const forte = ev.bomba || ev.efeito === "canhao" || ev.efeito === "fogo";
    Som.curto("chute", forte ? 1 : Math.min(0.85, 0.35 + ev.forca / 500), 40);
    if (!forte) return;
    Som.tocar("giro", { volume: 0.8 });
    Som.estrondo();
  }

  aoBatida(ev) {
    Cena.batida(ev);
    Som.curto(ev.em === "boneco" ? "chute" : "batida", Math.min(0.9, 0.25 + ev.forca / 400), 60);
  }

  aoTreme() {
    Cena.treme();
    Som.estrondo();
  }

  aoGol(ev) {
    Cena.gol(ev);
    Hud.gol(ev);
    Som.tocar("gol");
    Som.tocar("torcida-forte", { volume: ev.chuva ? 0.5 : 0.85 });
    Som.onda();
    if (ev.decidiu) return;
    if (!ev.chuva || Math.random() < 0.4) this.falarDoTime("gol", ev.time, 0.6);
    const faltam = (time) => this.config.gols - ev.gols[time];
    if (!ev.chuva && faltam(ev.time) === 1 && faltam(ev.rival) > 1) {
      this.depois(1.4, () => Som.falar("matchpoint"));
    }
  }

  aoGolDeOuro() {
    Hud.faixa("⚡ GOL DE OURO: QUEM MARCAR VENCE!", "ouro");
    Som.tocar("apito");
    Som.onda();
    this.depois(0.4, () => Som.falar("golouro"));
  }
}

new JogoDoPebolim().abrir();
