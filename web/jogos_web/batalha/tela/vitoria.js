/* global LADOS, Torres, coresDaFesta, criarAvatar, criarImagem, criarNick, el, encolherAteCaber,
   escreverTexto, textoMetros */
/* exported TelaDeVitoria */

/** The screen that closes a round. What matters stays high up, clear of the platform's chat. */
class TelaDeVitoria {
  static SAIDA_MS = 400;
  static PERIODO_DO_CONFETE_MS = 900;

  #proxima = el("p", "proxima");
  #confete = null;
  #saida = null;

  constructor(camada, cfg, seguro) {
    Object.assign(this, { camada, lados: cfg.lados, seguro });
  }

  /** The confetti's colours: the winner's, or both sides' on a tie. */
  cores(vencedor) {
    return coresDaFesta(...(vencedor < 0 ? this.lados : [this.lados[vencedor]]));
  }

  abrir(resultado) {
    const { vencedor, numero, mvp } = resultado;
    const lado = this.lados[vencedor];
    const nome = el("h1", "", lado?.nome ?? "Empate");
    const textos = el(
      "div",
      "textos",
      el("p", "numero", `Rodada ${numero}`),
      nome,
      el("p", "feito", lado ? "fez a torre mais alta" : "as torres ficaram iguais"),
      ...this.#contagens(resultado),
      mvp && TelaDeVitoria.#cartaoDoMvp(mvp, lado),
      this.#proxima,
    );
    const retratos = (lado ? [vencedor] : [0, 1]).map((i) => this.#retrato(i));
    clearTimeout(this.#saida);
    this.camada.className = `vitoria ${LADOS[vencedor] ?? "empatada"}`;
    this.camada.replaceChildren(el("div", "raios"), el("div", "retratos", ...retratos), textos);
    this.camada.hidden = false;
    encolherAteCaber(nome, 60);
    Torres.chuva(this.cores(vencedor), 260);
    const maisConfete = () => Torres.chuva(this.cores(vencedor), 40);
    this.#confete = setInterval(maisConfete, TelaDeVitoria.PERIODO_DO_CONFETE_MS);
  }

  /** `segundos` is null when the next round waits for a key. */
  contagem(segundos) {
    const quando =
      segundos === null
        ? "Aperte N pra começar a próxima rodada. "
        : `Próxima rodada em ${Math.ceil(segundos)} s. `;
    const aviso = this.seguro
      ? "O que entrar agora já conta pra ela."
      : "Presentes de agora já contam pra ela.";
    escreverTexto(this.#proxima, quando + aviso);
  }

  fechar() {
    clearInterval(this.#confete);
    this.camada.classList.add("saindo");
    this.#saida = setTimeout(() => {
      this.camada.hidden = true;
      this.camada.replaceChildren();
    }, TelaDeVitoria.SAIDA_MS);
  }

  #contagens({ vencedor, pontos, serie }) {
    const [um, outro] = vencedor === 1 ? [1, 0] : [0, 1];
    const [nome, outroNome] = [um, outro].map((i) => this.lados[i].nome);
    const metros = (i) => el("b", "", textoMetros(pontos[i]));
    const contra = vencedor >= 0 && el("small", "", ` contra ${outroNome}`);
    return [
      el("p", "contagem-final", metros(um), " a ", metros(outro), contra),
      el("p", "rodadas", `Rodadas: ${nome} ${serie[um]} x ${serie[outro]} ${outroNome}`),
    ];
  }

  static #cartaoDoMvp(mvp, { nome }) {
    const feito = el("p", "", `${textoMetros(mvp.pontos)} pro ${nome}`);
    return el(
      "div",
      "mvp",
      criarAvatar(mvp),
      el("small", "", "MVP da rodada"),
      criarNick(mvp),
      feito,
    );
  }

  /** A side that has no picture is shown by its command on a trophy. */
  #retrato(i) {
    const { arte, foto, comandos } = this.lados[i];
    if (arte) return criarImagem(arte, "recorte");
    if (foto) return el("div", `adesivo ${LADOS[i]}`, criarImagem(foto));
    return el("div", `trofeu ${LADOS[i]}`, el("b", "", comandos[0]));
  }
}
