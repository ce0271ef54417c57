/* global Cena, DURACAO_DO_SHOW, Embaixadinha, Hud, JogoDosClubes, Som, arroba, umDe */

const CHAT_DEMO = [
  "boa noite live",
  "kkkkkk",
  "kkkkkkkkk",
  "que habilidade",
  "olha o craque",
  "aí sim",
  "eita",
  "que isso",
  "cheguei",
  "bora",
  "uuuuh",
  "nãooo",
  "🔥🔥🔥",
  "não deixa cair",
  "quase caiu kkk",
  "segura essa bola",
];
const TRUQUES_DEMO = ["lambreta", "chapeu", "chapéu", "bicicleta", "calcanhar", "ombro"];

const SOM_DA_PARTE = { cabeca: "cabeca", coxaE: "coxa", coxaD: "coxa" };

class JogoDaEmbaixadinha extends JogoDosClubes {
  constructor() {
    const frases = (ap) => [`sobe ${ap}`, `${ap} ${ap} ${ap}`, ...TRUQUES_DEMO];
    super({ id: "embaixadinha", Regras: Embaixadinha, chat: CHAT_DEMO, frases });
  }

  desenhar(dt, agora) {
    const { jogo, fase, alfa, t, recorde } = this.partida;
    Hud.atualizar(jogo, fase, t, recorde);
    Cena.quadro(dt, agora, { fase, alfa, jogo, t });
    Hud.posicionar(Cena.rotulos(), jogo, fase);
  }

  teclas() {
    return {
      ...super.teclas(),
      h: () => this.ensaio.enviar("compartilhou", this.ensaio.torcedorOuFa()),
      c: () => this.ensaio.enviar("curtida", this.ensaio.torcedorOuFa(), { curtidas: 15 }),
      b: () =>
        this.ensaio.enviar("comentario", this.ensaio.torcedor(), { texto: umDe(TRUQUES_DEMO) }),
    };
  }

  aoValendo() {
    Som.tocar("apito", { volume: 0.4, taxa: 1.15 });
  }

  aoToque(ev) {
    Cena.toque(ev);
    Hud.toque(ev);
    const som = SOM_DA_PARTE[this.partida.jogo?.lados[ev.time]?.salto.de] ?? "pe";
    Som.curto(som, ev.origem === "comentario" ? 0.8 : 0.55, ev.origem === "fogo" ? 70 : 45);
  }

  aoTruque(ev) {
    Cena.truque(ev);
    Hud.truque(ev);
    Som.tocar("truque", { volume: 0.8 });
    this.depois(0.5, () => {
      Som.tocar("ole", { volume: 0.7 });
      Som.onda();
    });
    if (Math.random() < 0.5) this.depois(0.9, () => Som.falar("truque"));
  }

  aoMarco(ev) {
    Cena.marco(ev);
    Hud.faixa(`🔥 ${ev.n} TOQUES DO ${this.nomeTime(ev.time)}!`, ev.n >= 100 ? "ouro" : "");
    Som.tocar("torcida-forte", { volume: 0.7 });
    Som.onda();
    this.falarDoTime("marco", ev.time, 0.5, ev.n);
  }

  aoRecorde(ev) {
    Cena.recorde(ev);
    Hud.recorde(ev);
    this.festejar("recorde", 0.8);
  }

  festejar(fala, volumeDosFogos) {
    Som.tocar("fanfarra", { volume: 0.7 });
    Som.tocar("fogos", { volume: volumeDosFogos });
    Som.onda();
    Som.falar(fala);
  }

  aoCaiu(ev) {
    Cena.caiu(ev);
    Hud.caiu(ev);
    this.depois(0.35, () => Som.tocar("quique", { volume: 0.8 }));
    if (ev.seq >= 5) Som.tocar("uuh", { volume: 0.6 });
    if (ev.seq >= 15) this.depois(0.5, () => Som.falar("caiu"));
  }

  aoRecomecou(ev) {
    Cena.recomecou(ev);
    Hud.recomecou(ev);
  }

  aoCurtiu({ time }) {
    Cena.festa(time, 0.2);
  }

  aoReforco(ev) {
    Cena.reforco(ev);
    Hud.faixa(`⭐ REFORÇO! ${arroba(ev.nome, 16)}`, "ouro");
    Som.tocar("confete", { volume: 0.5 });
    Som.falar("reforco");
  }

  aoSeguiu({ nome }) {
    Hud.faixa(`⭐ ${arroba(nome, 16)} chegou!`, "ouro");
    Som.tocar("confete", { volume: 0.5 });
  }

  aoCompartilhou(ev) {
    super.aoCompartilhou(ev, 45);
  }

  aoEfeito(ev) {
    Cena.efeito(ev);
    Hud.efeito(ev);
    switch (ev.efeito) {
      case "brilho":
        Som.tocar("confete", { volume: 0.4, taxa: 1.2 });
        break;
      case "lento":
        Hud.faixa(`🐢 CÂMERA LENTA NO ${this.nomeTime(ev.time)}!`);
        Som.falar("lento");
        break;
      case "vento":
        Hud.faixa(`🌪️ VENTANIA NO ${this.nomeTime(ev.rival)}!`);
        Som.tocar("vento", { volume: 0.8 });
        Som.falar("vento");
        break;
      case "fogo":
        Hud.faixa(`🔥 BOLA DE FOGO DO ${this.nomeTime(ev.time)}!`, "vermelha");
        Som.tocar("jato", { volume: 0.6 });
        Som.onda();
        Som.falar("fogo");
        break;
      case "show":
        Hud.telao(ev, DURACAO_DO_SHOW);
        this.festejar("show", 1);
    }
  }

  aoAcabou({ efeito }) {
    if (efeito === "show") Hud.esconderTelao();
  }
}

new JogoDaEmbaixadinha().abrir();
