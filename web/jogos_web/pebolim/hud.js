/* global HudDeGols, Rotulo, arroba, el, escreverTexto, formatarRelogio, negrito, uniformes */
/* exported Hud */

const NOME_EFEITO = {
  brilho: "Bola brilhante",
  canhao: "Canhão",
  gelo: "Gelo no goleiro",
  fogo: "Bola de fogo",
  chuva: "Chuva de bolas",
};
const SIMBOLO_EFEITO = { brilho: "✨", canhao: "💣", gelo: "🧊", fogo: "🔥", chuva: "🌧️" };

const BONECOS_POR_LADO = 11;
const SEGUNDOS_FINAIS = 10;
const GOL_MS = { comum: 2300, naChuva: 1300 };

function detalheDoGol({ ouro, efeito, desvio }) {
  if (ouro) return "Gol de ouro!";
  if (efeito === "fogo") return "Bola de fogo!";
  if (efeito === "canhao") return "De canhão!";
  return desvio ? "Desviou!" : "";
}

/** The overlay of table football: the armed effects, the goal sign and the figures' labels. */
class HudDoPebolim extends HudDeGols {
  constructor() {
    super({ nomes: NOME_EFEITO, simbolos: SIMBOLO_EFEITO });
    /** The kits of the match, by club id. */
    this.camisas = new Map();
  }

  montar(palco, cfg) {
    super.montar(palco, cfg);
    const criar = () => new Rotulo(this.$(".rotulos"));
    const elenco = () => Array.from({ length: BONECOS_POR_LADO }, criar);
    this.rotulos = { a: elenco(), b: elenco() };
  }

  /** A playing club appears in the colours that its figures wear. */
  coresDe(id) {
    return this.camisas.get(id) ?? super.coresDe(id);
  }

  textosDoClassico(a, b, { comArtilharia = true } = {}) {
    return {
      titulo: "Reredoz Ovudavu",
      convite: negrito`Comente ${a} ou ${b} e vire um boneco em campo`,
      dicas: [
        negrito`Comente ${a} ou ${b} pra entrar em campo`,
        negrito`Escreva ${"chuta"} ou ${"bomba"} e o seu boneco solta a bomba`,
        negrito`Curtidas enchem a ${"pressão"}: cheia, o time entra no turbo`,
        ...(comArtilharia ? [negrito`Fez o gol? Seu ${"@"} vai pro ranking da live`] : []),
        negrito`Comente ${"outro time"} pra desafiar o vencedor`,
      ],
    };
  }

  textosDaChamada(tipo) {
    if (tipo === "ocioso") {
      const dicas = this.textosEmCampo().dicas.slice(0, 1);
      return { titulo: "Bola parada!", texto: "Comente seu time pra entrar em campo", dicas };
    }
    return {
      titulo: "Comente seu time!",
      texto: "Os dois times mais comentados entram na mesa",
      dicas: [
        negrito`Comente o ${"nome do seu time"} pra começar`,
        negrito`Os ${"dois mais comentados"} fazem o clássico`,
      ],
    };
  }

  esconderChamada() {
    super.esconderChamada();
    if (this.a) this.classicoDicas();
  }

  classicoDicas() {
    const nomes = [this.a, this.b].map((id) => this.time(id).nome);
    this.usarDicas(this.textosDoClassico(...nomes, { comArtilharia: false }).dicas);
  }

  classico(a, b, opcoes) {
    const [camisaA, camisaB] = uniformes(this.time(a), this.time(b));
    this.camisas = new Map().set(a, camisaA).set(b, camisaB);
    super.classico(a, b, opcoes);
    for (const lado of ["a", "b"]) {
      for (const { elemento } of this.rotulos[lado]) this.pintar(elemento, this[lado]);
    }
    this.zerarPlacar();
  }

  /** A new match starts at 0 × 0, with empty bars and nothing armed. */
  zerarPlacar() {
    this.gols({ [this.a]: 0, [this.b]: 0 });
    for (const lado of ["a", "b"]) {
      this.barraDePressao(lado, 0);
      this.mostrarArmado(lado, null);
    }
  }

  zerar() {
    super.zerar();
    this.camisas.clear();
  }

  // Every frame

  atualizar(jogo, fase, t) {
    if (!jogo) return;
    const acabando = fase === "jogo" && !jogo.ouro && jogo.relogio <= SEGUNDOS_FINAIS;
    this.relogio(jogo.ouro ? "OURO" : formatarRelogio(jogo.relogio), acabando);
    if (jogo.ouro) this.rotulo("Gol de ouro", true);
    else this.rotulo(fase === "pausa" ? "Parado" : `Vale ${this.cfg.gols} gols`);
    this.gols(jogo.gols);
    for (const [lado, time] of Object.entries(jogo.lado)) {
      const turbo = (jogo.turbo[time] - t) / this.cfg.turbo;
      if (turbo > 0) this.barraDePressao(lado, turbo, { texto: "TURBO!", acesa: true });
      else this.barraDePressao(lado, jogo.pressao[time], { acesa: false });
      this.mostrarArmado(lado, jogo.especial[time]);
    }
  }

  mostrarArmado(lado, especial) {
    this.$(`.pronto.${lado}`).toggleAttribute("hidden", !especial);
    if (!especial) return;
    const { efeito, forma, de } = especial;
    escreverTexto(this.$(`.pronto.${lado} b`), this.descreverEfeito(efeito, forma));
    escreverTexto(this.$(`.pronto.${lado} span`), arroba(de, 12));
  }

  /** `pos` holds the scene's stage point of every figure. */
  donos(pos, jogo, fase) {
    const escondidos = !jogo || fase === "fim" || fase === "intervalo";
    this.$(".rotulos").toggleAttribute("hidden", escondidos);
    if (escondidos) return;
    for (const ponto of pos) {
      const rotulo = this.rotulos[ponto.lado][ponto.lugar];
      rotulo.escrever(jogo.bonecos[jogo.lado[ponto.lado]][ponto.lugar]);
      rotulo.posicionar(ponto);
    }
  }

  // Signs and boards

  gol(ev) {
    const quem = ev.autor ? `de ${arroba(ev.autor.nome, 14)}` : `do ${this.time(ev.time).nome}`;
    const letreiro = this.resultado(
      "Gol!",
      quem,
      ev.time,
      ev.chuva ? GOL_MS.naChuva : GOL_MS.comum,
    );
    const detalhe = detalheDoGol(ev);
    if (detalhe) letreiro.append(el("small", "", detalhe));
    letreiro.classList.toggle("pequeno", ev.chuva);
  }

  telao(ev, segundos) {
    this.mostrarTelao("🌧️ Chuva de bolas", "todo gol vale · goleiro paredão", ev, segundos);
  }

  ranking(partida, ev) {
    this.mostrarArtilharia("Fim de jogo", partida, ev);
  }
}

const Hud = new HudDoPebolim();
