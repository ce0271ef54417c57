/* global Pacotes */
/* exported Conector */

/** The live feed as this game needs it: packets, and whether they can arrive at all. */
const Conector = {
  ligado: false,
  live: null,

  /** `regras` is told when the connector's audience is a simulated one. */
  iniciar(porta, { aoEvento, aoSinal, regras = {} }) {
    const aoEstado = (estado) => {
      const ligado = estado === "conectado" || estado === "demo";
      if (ligado === this.ligado) return;
      this.ligado = ligado;
      aoSinal(ligado);
    };
    this.live = Pacotes.conectar({ porta, lados: regras, receber: aoEvento, aoEstado });
  },

  parar() {
    this.live?.parar();
    this.ligado = false;
  },
};
