/* global HudDosClubes, NOME_TRUQUE, arroba, el, escreverTexto, formatarRelogio, limitar, negrito */
/* exported Hud */

const NOME_EFEITO = {
  brilho: "Bola brilhante",
  lento: "Câmera lenta",
  vento: "Vento no rival",
  fogo: "Bola de fogo",
  show: "Show do craque",
};
const SIMBOLO_EFEITO = { brilho: "✨", lento: "🐢", vento: "🌪️", fogo: "🔥", show: "⭐" };
/** The chip of a side that the rival's wind blows on, while it runs no effect of its own. */
const VENTANIA = `${SIMBOLO_EFEITO.vento} Ventania!`;

const LADOS = ["a", "b"];
const POP_MS = { toque: 1100, truque: 1900 };
/** The heights at which a side's names settle; with all of them taken, a name is skipped. */
const PISTAS = [0, 1, 2];
const FOLEGO_BAIXO = 25;
const SEGUNDOS_FINAIS = 10;
const ROTULO_DA_FASE = { pausa: "Parado", fim: "Fim", intervalo: "Fim" };

/** The overlay of keepy-uppy: the counters over the players and the names that pop off the ball. */
class HudDaEmbaixadinha extends HudDosClubes {
  constructor() {
    super({ nomes: NOME_EFEITO, simbolos: SIMBOLO_EFEITO });
    /** By side: its latest stage points, who sent its effect, and what its effect chip says. */
    this.lados = { a: {}, b: {} };
  }

  textosDoClassico(a, b) {
    const regra = `Maior sequência em ${Math.round(this.cfg.duracao / 60)} min vence`;
    return {
      titulo: this.cfg.titulo,
      convite: [...negrito`Comente ${a} ou ${b} e a bola sobe.`, el("br"), regra],
      dicas: [
        negrito`Comente ${a} ou ${b}: cada comentário é um toque`,
        negrito`Escreva ${"lambreta"}, ${"chapéu"} ou ${"bicicleta"} e o craque faz o truque`,
        negrito`Curtidas dão ${"fôlego"}: sem fôlego a bola cai`,
        negrito`A ${"maior sequência"} da rodada vence`,
        negrito`Comente ${"outro time"} pra desafiar o vencedor`,
      ],
    };
  }

  textosDaChamada(tipo) {
    if (tipo === "aguardando") {
      return {
        titulo: "Comente seu time!",
        texto: "Os dois times mais comentados entram na embaixadinha",
        dicas: [
          negrito`Comente o ${"nome do seu time"} pra começar`,
          negrito`Os ${"dois mais comentados"} entram em campo`,
        ],
      };
    }
    const [a, b] = LADOS.map((lado) => this.time(this[lado]).nome);
    return {
      titulo: "Bola parada!",
      texto: "Comente seu time pra entrar no jogo",
      dicas: [negrito`Comente ${a} ou ${b} e a bola volta a subir`],
    };
  }

  classico(a, b, opcoes) {
    super.classico(a, b, opcoes);
    this.esconder(".telao", ".caiu.a", ".caiu.b");
  }

  esconderChamada() {
    super.esconderChamada();
    if (this.a) this.usarDicas(this.textosEmCampo().dicas);
  }

  /** "a" or "b" for a playing club. */
  ladoDe(time) {
    return LADOS.find((lado) => this[lado] === time);
  }

  // Every frame

  atualizar(jogo, fase, t, recorde) {
    const dono = recorde.nome ? ` · ${arroba(recorde.nome, 14)}` : "";
    this.$(".recorde").toggleAttribute("hidden", recorde.n === 0);
    escreverTexto(this.$(".recorde"), `🏆 Recorde da live ${recorde.n}${dono}`);
    if (!jogo) return;
    this.relogio(formatarRelogio(jogo.relogio), fase === "jogo" && jogo.relogio <= SEGUNDOS_FINAIS);
    this.rotulo(ROTULO_DA_FASE[fase] ?? "Maior sequência");
    for (const lado of LADOS) this.atualizarLado(lado, jogo.lados[jogo[lado]], t);
  }

  atualizarLado(lado, dados, t) {
    const parte = (classe) => this.$(`.contador.${lado} ${classe}`);
    const folego = Math.round(dados.folego * 100);
    this.pontos(lado, dados.melhor);
    this.escreverNumero(parte(".seq"), dados.seq);
    parte(".folego i").style.width = `${100 - folego}%`;
    parte(".folego").classList.toggle("baixo", folego < FOLEGO_BAIXO && !dados.caida);
    parte(".reforco").toggleAttribute("hidden", dados.reforcoAte <= t);

    const estado = this.lados[lado];
    let efeito = dados.ventoAte > t ? VENTANIA : "";
    if (dados.ativo) efeito = this.descreverEfeito(dados.ativo.efeito, dados.forma);
    const remetente = dados.ativo && estado.remetente ? ` ${arroba(estado.remetente, 11)}` : "";
    if (estado.chip === efeito + remetente) return;
    estado.chip = efeito + remetente;
    // The wind's line is one row of its own: the symbol, then the word in bold.
    const linha =
      efeito === VENTANIA
        ? el("span", "", `${SIMBOLO_EFEITO.vento} `, el("b", "", "Ventania!"))
        : el("b", "", efeito);
    parte(".efeito").replaceChildren(linha, remetente);
    parte(".efeito").hidden = !efeito;
  }

  /** `pos` holds the scene's stage points of side a and side b. */
  posicionar(pos, jogo, fase) {
    let base = 0;
    LADOS.forEach((lado, i) => {
      const contador = this.$(`.contador.${lado}`);
      contador.toggleAttribute("hidden", !jogo || fase === "intervalo");
      this.lados[lado].pontos = pos[i];
      if (!pos[i]) return;
      const x = limitar(pos[i].topo.x, 200, 880);
      const y = Math.max(430, pos[i].topo.y);
      this.levar(contador, { x, y });
      this.levar(this.$(`.caiu.${lado}`), { x, y: pos[i].cabeca.y });
      base = Math.max(base, y);
    });
    this.abrirEspaco(Math.ceil((base + 130) / 20) * 20);
  }

  levar(elemento, { x, y }) {
    elemento.style.transform = `translate(${x.toFixed(1)}px, ${y.toFixed(1)}px)`;
    return elemento;
  }

  /** Keeps the big screen and the banners below `linha`, where the counters end. */
  abrirEspaco(linha) {
    const telao = Math.max(570, linha);
    const faixas = this.$(".telao").hidden ? Math.max(700, linha) : telao + 260;
    this.$(".telao").style.top = `${telao}px`;
    this.$(".faixas").style.top = `${faixas}px`;
  }

  // Happenings

  efeito({ time, de }) {
    const lado = this.ladoDe(time);
    if (lado) this.lados[lado].remetente = de;
  }

  toque({ time, nome, valor }) {
    const lado = this.ladoDe(time);
    if (!nome || !lado) return;
    const pista = PISTAS.find((n) => !this.$(".pops").querySelector(`.${lado}.pista-${n}`));
    if (pista === undefined) return;
    const texto = el("span", "", arroba(nome, 13), valor > 1 && ` +${valor}`);
    this.soltarPop(
      lado,
      el("div", `pop toque ${lado} pista-${pista}`, texto),
      "cabeca",
      POP_MS.toque,
    );
  }

  truque({ time, nome, valor, truque }) {
    const lado = this.ladoDe(time);
    if (!lado) return;
    this.$(".pops").querySelector(`.truque.${lado}`)?.remove();
    const texto = el(
      "span",
      "",
      el("b", "", `${NOME_TRUQUE[truque]}!`),
      `${arroba(nome, 13)} +${valor}`,
    );
    this.soltarPop(lado, el("div", `pop truque ${lado}`, texto), "pe", POP_MS.truque);
  }

  /**
   * A pop springs from the ball to the point `ancora` of its side, above the head or on the grass,
   * where it hides neither the player nor the ball.
   */
  soltarPop(lado, pop, ancora, ms) {
    const { pontos } = this.lados[lado];
    if (!pontos) return;
    const { bola } = pontos;
    const lugar = { x: limitar(bola.x, 220, 860), y: pontos[ancora].y };
    pop.style.setProperty("--da-bola", `${bola.x - lugar.x}px, ${bola.y - lugar.y}px`);
    this.$(".pops").append(this.levar(this.pintar(pop, this[lado]), lugar));
    setTimeout(() => pop.remove(), ms);
  }

  caiu({ time, seq }) {
    const lado = this.ladoDe(time);
    if (!lado) return;
    const placa = [el("h2", "", "Caiu!"), el("p", "", seq ? `sequência de ${seq}` : "de primeira")];
    this.pintar(this.mostrar(`.caiu.${lado}`, placa, (this.cfg.recomeco + 0.2) * 1000), time);
  }

  recomecou({ time }) {
    const lado = this.ladoDe(time);
    if (lado) this.esconder(`.caiu.${lado}`);
  }

  recorde({ time, n, nome }) {
    const dono = nome ? arroba(nome, 14) : this.time(time).nome;
    this.resultado("Novo\nrecorde!", `${dono} · ${n}`, time, 2800);
  }

  telao(ev, segundos) {
    this.mostrarTelao("⭐ Show do craque", "bola blindada · truque atrás de truque", ev, segundos);
  }

  ranking(partida, { vencedor, perdedor, melhor }) {
    const linhas = partida.rankingToques(5).map((p) => ({ ...p, n: p.toques }));
    this.mostrarRanking(partida, {
      titulo: "Fim da rodada",
      vencedor,
      placar: [melhor[vencedor], melhor[perdedor]],
      destaques: { titulo: "Quem mais tocou na bola", vazio: "Ninguém tocou ainda", linhas },
    });
  }
}

const Hud = new HudDaEmbaixadinha();
