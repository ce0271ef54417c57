/* global Disputa, Vozes */
/* exported Som */

/** The race's sound: the shared voices, plus a crowd that never stops. */
const Som = {
  EFEITOS: ["nitro", "escorregao", "jato", "torcida-forte", "tiro", "apito"],
  MUSICA: "musica-corrida",
  VOLUME_DA_TORCIDA: 0.72,
  RITMO_DA_RETA_FINAL: 1.15,

  iniciar(config) {
    this.config = config;
    Disputa.iniciarVozes(config, this.EFEITOS);
    this.torcida = Vozes.criarAudio("torcida");
    this.torcida.loop = true;
    this.torcida.volume = Math.min(1, this.VOLUME_DA_TORCIDA * Vozes.volume);
    Vozes.aoPoderTocar(() => this.acertarTorcida());
    this.acertarFundo();
  },

  alternar() {
    Vozes.alternar();
    this.acertarFundo();
  },

  acertarFundo() {
    Disputa.tocarMusica(this.MUSICA, this.config);
    this.acertarTorcida();
  },

  acertarTorcida() {
    // A refusal is asked again at the next gesture.
    if (Vozes.ligado && Vozes.volume > 0) this.torcida.play().catch(() => {});
    else this.torcida.pause();
  },

  ritmoDaMusica(ritmo) {
    if (Vozes.musicaAtual) Vozes.musicaAtual.playbackRate = ritmo;
  },

  /** Plays what belongs to a happening of the rules. */
  somDe({ tipo, efeito, lado }) {
    switch (efeito ?? tipo) {
      case "nitro":
        return Vozes.efeito("nitro", 0.8);
      case "banana":
        Vozes.efeito("escorregao");
        return Vozes.falar("provocacao", lado);
      case "jato":
        Vozes.efeito("jato");
        return Vozes.falar("massa", "narrador");
      case "ultrapassagem":
        Vozes.efeito("torcida-forte", 0.7);
        return Disputa.falarPeloLado("ultrapassagem", lado);
      case "encostou":
        return Vozes.falar("encostou", "narrador");
      case "retaFinal":
        this.ritmoDaMusica(this.RITMO_DA_RETA_FINAL);
        return Vozes.falar("retaFinal", "narrador");
      case "chegada":
        Vozes.efeito("apito");
        return Vozes.falar("chegada", "narrador");
    }
  },
};
