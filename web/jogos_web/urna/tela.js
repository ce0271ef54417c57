/* global Apoios, Apuracao, ChuvaDeConfete, Disputa, Eleito, Pecas, PlacarDaUrna, Urnas, Vozes,
   escreverTexto, formatarRelogio */
/* exported Tela */

/** Everything on the stage. It shows what the rules say, and decides nothing. */
const Tela = {
  BATIDA_DO_RELOGIO: { transform: ["scale(1.22)", "none"] },

  /** The rules, when the scoreboard is behind them. It is redrawn once a frame at most. */
  atrasado: null,

  montar(palco, candidatos) {
    const parte = (seletor) => palco.querySelector(seletor);
    const coberto = () => this.resultados.aberta || this.vencedor.aberto;
    Pecas.pintarPalco(palco, candidatos);
    parte(".chamada").append(...Pecas.chamada(candidatos));
    Urnas.montar(parte(".mesa"), candidatos);
    this.palco = palco;
    this.mostrador = { caixa: parte(".relogio"), etapa: parte(".etapa"), tempo: parte(".tempo") };
    this.sinal = Disputa.avisoDeSinal(palco);
    this.confete = new ChuvaDeConfete(parte(".confete"), Eleito.CONFETES[0] + Eleito.CONFETES[1]);
    this.marcador = new PlacarDaUrna(palco, candidatos);
    this.apoios = new Apoios(palco, candidatos, coberto);
    this.resultados = new Apuracao(parte(".apuracao"), candidatos);
    this.vencedor = new Eleito(parte(".eleito"), candidatos, this.confete);
  },

  /** Fits the canvases, and measures the bubbles' path so that no vote has to. */
  dimensionar(medidas) {
    Urnas.dimensionar(medidas.formato, medidas.escala);
    this.confete.dimensionar(medidas);
    this.apoios.largura = medidas.largura;
    const origem = this.palco.getBoundingClientRect();
    const { offsetLeft, offsetTop } = Urnas.canvas;
    this.trajetos = this.marcador.cartoes.map(({ numeroDeVotos }, lado) => {
      const visor = Urnas.topoDoVisor(lado);
      const alvo = numeroDeVotos.getBoundingClientRect();
      return {
        de: { x: offsetLeft + visor.x, y: offsetTop + visor.y },
        para: {
          x: (alvo.left + alvo.width / 2 - origem.left) / medidas.escala,
          y: (alvo.top + alvo.height / 2 - origem.top) / medidas.escala,
        },
      };
    });
  },

  placar(urna) {
    this.atrasado = urna;
  },

  /** `segundo` is a number of the final countdown that has just come up, or null. */
  relogio(etapa, { restante, final = false, segundo = null }) {
    const { caixa, tempo } = this.mostrador;
    escreverTexto(this.mostrador.etapa, etapa);
    escreverTexto(tempo, formatarRelogio(restante));
    caixa.classList.toggle("final", final);
    if (segundo !== null) tempo.animate(this.BATIDA_DO_RELOGIO, 350);
  },

  contar(acontecidos, urna) {
    for (const acontecido of acontecidos) {
      if (acontecido.tipo === "voto") this.votar(acontecido);
      // The list and the banners have a method named after each happening that they show.
      this.apoios[acontecido.tipo]?.(acontecido);
    }
    if (acontecidos.length > 0) this.placar(urna);
  },

  votar(voto) {
    const { lado, votos, massa, fonte } = voto;
    const { de, para } = this.trajetos[lado];
    Urnas.votar(lado, { votos, massa, presente: fonte === "presente" });
    this.marcador.cartoes[lado].pular();
    if (fonte === "presente" || fonte === "seguiu") this.apoios.bolha(voto, de, para);
  },

  apuracao(resultado) {
    this.resultados.abrir(resultado);
    Vozes.efeito("rufar");
  },

  eleito(resultado, segundos) {
    this.resultados.fechar();
    this.vencedor.abrir(resultado, segundos);
  },

  proxima(segundos) {
    this.vencedor.proxima(segundos);
  },

  fecharEleito() {
    this.vencedor.fechar();
  },

  pausa(on) {
    this.palco.querySelector(".pausa").hidden = !on;
  },

  quadro(dt) {
    if (this.atrasado) this.marcador.mostrar(this.atrasado);
    this.atrasado = null;
    this.marcador.quadro(dt);
    Urnas.quadro(dt);
    this.resultados.quadro();
    this.confete.quadro(dt);
  },
};
