/* global FilaNaTela, HudDeGols, Historico, NOME_EFEITO, SIMBOLO_EFEITO, arroba, descreverCanto,
   el, escreverTexto, negrito */
/* exported Hud */

const TEXTO_DO_RESULTADO = {
  gol: "Gol!",
  defesa: "Defendeu!",
  trave: "Na trave!",
  fora: "Pra fora!",
  frango: "Frango!",
  placa: "Golaço!",
};
/** A blunder and a framed goal look like goals; misses are smaller. */
const ESTILO_DO_RESULTADO = {
  gol: "gol",
  frango: "gol",
  placa: "gol",
  defesa: "defesa",
  trave: "erro",
  fora: "erro",
};
const RESULTADO_MS = 1900;
const LADOS = ["a", "b"];
const ROTULO_DA_DISPUTA = "Disputa de pênaltis";

/** The overlay of the shoot-out: kick history, pressure, the kicker's card and the queues. */
class HudDosPenaltis extends HudDeGols {
  constructor() {
    super({ nomes: NOME_EFEITO, simbolos: SIMBOLO_EFEITO, cartoes: 3 });
    /** The kicker on the card, and the corner it shows; null while the card is down. */
    this.cartao = null;
    this.barras = { a: null, b: null };
  }

  montar(palco, cfg) {
    super.montar(palco, cfg);
    const porLado = (criar) => Object.fromEntries(LADOS.map((lado) => [lado, criar(lado)]));
    this.historicos = porLado((lado) => new Historico(this.$(`.historico.${lado}`), cfg.cobrancas));
    this.filasNaTela = porLado((lado) => new FilaNaTela(this.$(`.fila.${lado}`)));
  }

  textosDoClassico(a, b) {
    return {
      titulo: ROTULO_DA_DISPUTA,
      convite: negrito`Comente ${a} ou ${b} pra entrar na fila e bater`,
      dicas: [
        negrito`Comente ${a} ou ${b} pra bater o pênalti`,
        negrito`Escreva ${"esquerda"}, ${"direita"} ou ${"meio"} pra escolher o canto`,
        negrito`Curtidas enchem a ${"pressão da torcida"} do seu time`,
        negrito`Comente ${"outro time"} pra desafiar o vencedor`,
        negrito`${"Alto"} ou ${"baixo"}? Você escolhe onde a bola vai`,
      ],
    };
  }

  /** The idle call-out leaves the tips of the match as they were. */
  textosDaChamada(tipo) {
    if (tipo === "ocioso") {
      return {
        titulo: "Quem bate agora?",
        texto: "Comente o seu time pra bater o próximo pênalti",
      };
    }
    return {
      titulo: "Comente seu time!",
      texto: "Os dois times mais comentados jogam a disputa de pênaltis",
      dicas: [
        negrito`Comente o ${"nome do seu time"} pra começar`,
        negrito`Os ${"dois mais comentados"} fazem o clássico`,
      ],
    };
  }

  classico(a, b, opcoes) {
    super.classico(a, b, opcoes);
    this.zerarPlacar();
    this.esconderBatedor();
    for (const fila of Object.values(this.filasNaTela)) fila.esquecer();
    this.mostrar(".rodape");
  }

  zerar() {
    super.zerar();
    this.esconderBatedor();
    this.esconder(".rodape");
  }

  // The scoreboard

  zerarPlacar() {
    for (const lado of LADOS) {
      this.pontos(lado, 0);
      this.historicos[lado].escrever([]);
    }
    this.pressao(null);
    this.rotulo(ROTULO_DA_DISPUTA);
  }

  /** The score and both histories of a `chute` happening; the kicking club's newest dot pops. */
  placar({ gols, historico, time }) {
    this.gols(gols);
    for (const lado of LADOS)
      this.historicos[lado].escrever(historico[this[lado]], this[lado] === time);
  }

  /** Every frame: each bar filled to its club's pressure, `valores` by club id. Rounded down, so a
   * bar only lights up as full when the rules' bar is. */
  pressao(valores) {
    for (const lado of LADOS) {
      const por100 = Math.floor((valores?.[this[lado]] ?? 0) * 100);
      if (por100 === this.barras[lado]) continue;
      this.barras[lado] = por100;
      this.barraDePressao(lado, por100 / 100);
    }
  }

  // The kicker's card

  batedor({ time, batedor, efeito, numeroCobranca, morteSubita }) {
    this.cartao = { batedor, efeito, canto: batedor.canto };
    const cartao = this.pintar(this.$(".batedor"), time);
    escreverTexto(
      this.$(".batedor .cobranca"),
      morteSubita ? "Morte súbita" : `Cobrança ${numeroCobranca}`,
    );
    escreverTexto(this.$(".batedor .time"), this.time(time).nome);
    const nome = batedor.bot ? batedor.nome : arroba(batedor.nome, 18);
    this.$(".batedor .nome").replaceChildren(el("b", "", batedor.numero), " ", nome);
    cartao.classList.toggle("morte-subita", morteSubita);
    this.escreverEtiquetas();
    this.mostrar(".batedor");
  }

  /** The kicker at the spot asked for a corner: it replaces the one on his card at once. */
  cantoPedido(canto) {
    if (!this.cartao) return;
    this.cartao.canto = canto;
    this.escreverEtiquetas();
  }

  escreverEtiquetas() {
    const { batedor, efeito, canto } = this.cartao;
    const etiquetas = [];
    if (efeito) {
      const de = efeito.de ? ` · ${arroba(efeito.de, 14)}` : "";
      etiquetas.push([`${this.descreverEfeito(efeito.efeito)}${de}`, efeito.efeito]);
    }
    if (batedor.craque) etiquetas.push(["⭐ Reforço", "reforco"]);
    if (canto) etiquetas.push([`🎯 ${descreverCanto(canto)}`, "canto"]);
    this.$(".batedor .extra").replaceChildren(
      ...etiquetas.map(([texto, classe]) => el("span", classe, texto)),
    );
  }

  esconderBatedor() {
    this.cartao = null;
    this.esconder(".batedor");
  }

  /** The queue footer; each column is redrawn only when what it shows has changed. */
  filas(jogo) {
    for (const lado of LADOS) {
      const time = jogo[lado];
      this.filasNaTela[lado].escrever(this.time(time), jogo.filas[time]);
    }
  }

  // Signs and boards

  /** The outcome of a kick, `tipo` being a result or "frango" or "placa". */
  resultado(tipo, sub, timeId) {
    const letreiro = super.resultado(TEXTO_DO_RESULTADO[tipo], sub, timeId, RESULTADO_MS);
    letreiro.className = `resultado ${ESTILO_DO_RESULTADO[tipo]}`;
    return letreiro;
  }

  ranking(partida, ev) {
    this.esconderBatedor();
    this.mostrarArtilharia("Fim de disputa", partida, ev);
  }
}

const Hud = new HudDosPenaltis();
