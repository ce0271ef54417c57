/* global Pecas, Pincel, Vozes, el, escreverTexto, formatarNumero */
/* exported Eleito */

/** The winner's screen, or that of a tie. */
class Eleito {
  static CONFETES = [160, 120];
  static SEGUNDA_CHUVA_MS = 900;

  aberto = false;
  #segundaChuva = null;

  constructor(elemento, candidatos, confete) {
    Object.assign(this, { elemento, candidatos, confete });
    this.proximaRodada = el("p", "proxima");
  }

  /** `segundos` until the next round, or null when that waits for the streamer. */
  abrir(resultado, segundos) {
    const { vencedor } = resultado;
    const partes = vencedor < 0 ? this.#empate(resultado) : this.#vitoria(resultado);
    const conteudo = el("div", "conteudo", ...partes, this.proximaRodada);
    const festa = vencedor < 0 ? el("div", "festa empate") : Pecas.doLado(vencedor, "festa");
    festa.append(el("div", "raios"), conteudo);
    this.proxima(segundos);
    this.elemento.replaceChildren(festa);
    this.elemento.classList.add("aberto");
    this.aberto = true;
    if (vencedor >= 0) this.#festejar(vencedor);
  }

  proxima(segundos) {
    const contagem = `Nova rodada em ${Math.ceil(segundos)} s`;
    escreverTexto(this.proximaRodada, segundos === null ? "Aperte N pra nova rodada" : contagem);
  }

  fechar() {
    this.aberto = false;
    this.elemento.classList.remove("aberto");
    clearTimeout(this.#segundaChuva);
    this.confete.limpar();
  }

  #vitoria({ vencedor, votos, porcentagens, mvp }) {
    const candidato = this.candidatos[vencedor];
    const pontos = `${formatarNumero(votos[vencedor])} pontos`;
    return [
      el("div", "retrato", Pecas.arte(candidato), Pecas.selo(vencedor, candidato)),
      el("h2", "", "VENCEU!"),
      el("p", "nome", candidato.nome.toUpperCase()),
      el("p", "resumo", el("b", "", `${porcentagens[vencedor]}%`), ` dos pontos · ${pontos}`),
      mvp && Eleito.#destaque(mvp),
    ];
  }

  static #destaque(mvp) {
    const pontos = el("b", "", `${formatarNumero(mvp.votos)} pontos`);
    return el("p", "destaque", el("small", "", "DESTAQUE"), Pecas.pessoa(mvp), pontos);
  }

  #empate({ votos }) {
    const [a, b] = this.candidatos.map((candidato, lado) => Pecas.selo(lado, candidato));
    const contagem = votos.map((total) => formatarNumero(total)).join(" × ");
    return [
      el("div", "artes", ...this.candidatos.map(Pecas.arte)),
      el("h2", "", "EMPATE TÉCNICO"),
      el("div", "iguais", a, el("b", "", contagem), b),
      el("p", "resumo", "A rodada terminou empatada"),
    ];
  }

  #festejar(vencedor) {
    const cores = [this.candidatos[vencedor].cor, Pincel.OURO, Pincel.BRANCO];
    const [primeira, segunda] = Eleito.CONFETES;
    this.confete.soltar(primeira, cores);
    this.#segundaChuva = setTimeout(
      () => this.confete.soltar(segunda, cores),
      Eleito.SEGUNDA_CHUVA_MS,
    );
    Vozes.efeito("fanfarra");
    Vozes.falar("vitoria", vencedor);
  }
}
