/* global nomeDeTeste, umDe */
/* exported ladosDaDemo, Ensaio */

// Made-up audience: the seats of the demo, and the events behind the test keys.

/** Each club gets seats in proportion to its weight. `frases(apelido)` are the game's own lines. */
function ladosDaDemo(times, frases) {
  return times.flatMap(({ nome, apelidos, peso = 1 }) => {
    const [ap] = apelidos;
    const comentarios = [nome, ...apelidos, `vamo ${ap}`, `${ap} ${ap}`, ...frases(ap)];
    return Array(Math.max(1, Math.round(peso / 2))).fill({ comentarios });
  });
}

/** Sends test events through the live handle, so that they take the same road as real ones. */
class Ensaio {
  static TESTADORES = ["ana", "beto", "cida", "dudu", "edu", "fefe"];

  constructor(live, partida) {
    this.live = live;
    this.partida = partida;
    this.vez = 0;
  }

  /** Does nothing without a viewer. */
  enviar(tipo, quem, campos) {
    if (quem) this.live.simular({ tipo, usuario: { id: quem.id, nome: quem.nome }, ...campos });
  }

  inventar(prefixo) {
    const nome = prefixo + Math.floor(Math.random() * 400);
    return { id: nome, nome };
  }

  /** The known viewers whose club is playing, in the order in which they were first seen. */
  torcedores() {
    return [...this.partida.pessoas.values()].filter((p) => this.partida.emCampo(p));
  }

  /** One of them at random, if there is any. */
  torcedor() {
    return umDe(this.torcedores());
  }

  torcedorOuFa() {
    return this.torcedor() ?? this.inventar("fã");
  }

  /** The two playing clubs, or all of them before the first match. */
  timesDaVez() {
    const { jogo, cfg } = this.partida;
    return jogo ? [jogo.a, jogo.b].map((id) => this.partida.time(id)) : cfg.times;
  }

  /** The sender names a playing club first, or the gift would go to the side that is behind. */
  presente(presente) {
    const id = `teste.${Ensaio.TESTADORES[this.vez++ % Ensaio.TESTADORES.length]}`;
    const quem = { id, nome: nomeDeTeste() };
    this.enviar("comentario", quem, { texto: umDe(this.timesDaVez()).apelidos[0] });
    this.enviar("presente", quem, { presente });
  }

  /** Ten comments for the playing clubs and one other. `completar` may add to each alias. */
  comentarios(completar = (apelido) => apelido) {
    const times = [...this.timesDaVez()];
    if (this.partida.jogo) times.push(umDe(this.partida.cfg.times));
    for (let i = 0; i < 10; i++) {
      const texto = completar(umDe(times).apelidos[0]);
      this.enviar("comentario", this.inventar("espectador"), { texto });
    }
  }
}
