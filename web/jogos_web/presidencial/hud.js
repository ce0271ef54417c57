/* global Avisos, Cena, ChuvaDeConfete, Disputa, Pecas, Pincel, PlacarDaCorrida, Podio, el */
/* exported Hud */

/** The overlay of the race. It never shows the value of a gift. */
const Hud = {
  CONFETES: 160,
  CONTAGEM_MS: 900,
  VALENDO: "JÁ!",

  montar(palco, candidatos) {
    const parte = (seletor) => palco.querySelector(seletor);
    Object.assign(this, { palco, parte, candidatos });
    Pecas.pintarPalco(palco, candidatos);
    parte(".chamada").append(...Pecas.chamada(candidatos));
    this.sinal = Disputa.avisoDeSinal(palco);
    this.confete = new ChuvaDeConfete(parte(".confete"), this.CONFETES);
    this.marcador = new PlacarDaCorrida(palco, candidatos);
    this.avisos = new Avisos(palco, candidatos);
    this.premiacao = new Podio(parte(".podio"), candidatos);
  },

  /** Takes the stage's measures once, so that no bubble or frame has to. */
  medir(medidas) {
    const fins = [".chamada", ".progresso"]
      .map(this.parte)
      .map((e) => e.offsetTop + e.offsetHeight);
    Cena.teto = Math.max(...fins);
    this.escala = medidas.escala;
    this.confete.dimensionar(medidas);
  },

  cabecas() {
    this.marcador.cabecas(Cena.corredores);
  },

  placar(corrida) {
    this.marcador.mostrar(corrida);
  },

  legenda(faixas, faixaDe) {
    this.marcador.legenda(faixas, faixaDe);
  },

  quadro(dt, corrida, fase) {
    this.marcador.quadro(corrida, Cena.vis, fase !== "largada");
    this.premiacao.quadro(dt);
    this.confete.quadro(dt);
  },

  contar(acontecidos, corrida) {
    for (const acontecido of acontecidos) this.avisos.contar(acontecido, corrida);
  },

  cancelarFaixas() {
    this.avisos.cancelarFaixas();
  },

  contagem(texto) {
    const numero = el("p", texto === this.VALENDO ? "valendo" : "", texto);
    Pecas.exibir(this.parte(".contagem"), numero, this.CONTAGEM_MS, 1);
  },

  /** The verdict comes a moment after the title, by its animation's delay. */
  fotoFinish(vencedor) {
    const veredito = Pecas.doLado(
      vencedor,
      "veredito",
      `${this.candidatos[vencedor].nome} na frente!`,
    );
    this.parte(".foto").replaceChildren(el("h2", "", "Foto finish"), veredito);
    this.mostrarFoto(true);
  },

  fecharFoto() {
    this.mostrarFoto(false);
  },

  mostrarFoto(on) {
    this.parte(".foto").hidden = !on;
    this.palco.classList.toggle("em-foto", on);
  },

  podio(resultado) {
    const { cor, acento } = this.candidatos[resultado.vencedor];
    this.premiacao.abrir(resultado, this.escala);
    this.confete.soltar(this.CONFETES, [cor, Pincel.OURO, Pincel.BRANCO, acento]);
  },

  proxima(segundos) {
    this.premiacao.proxima(segundos);
  },

  fecharPodio() {
    this.premiacao.fechar();
    this.confete.limpar();
  },

  pausa(on) {
    this.parte(".pausa").hidden = !on;
  },
};
