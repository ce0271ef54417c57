/* exported Agenda */

/** Calls that wait for a clock of the game rather than the wall's, so that a pause holds them. */
class Agenda {
  constructor() {
    this.limpar();
  }

  limpar() {
    this.pendentes = [];
  }

  marcar(quando, chamada) {
    this.pendentes.push({ quando, chamada });
  }

  rodar(agora) {
    const vencidas = this.pendentes.filter(({ quando }) => quando <= agora);
    this.pendentes = this.pendentes.filter(({ quando }) => quando > agora);
    for (const { chamada } of vencidas) chamada();
  }
}
