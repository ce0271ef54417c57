/* global LADOS, animar, criarAvatar, criarNick, el, escreverTexto, faltaEntre, formatarNumero,
   formatarRelogio, metrosNaTela, mostrarPor, numeroMetros, redesenhar, textoMetros */
/* exported Marcador */

/** The scoreboard: clock, heights, fans, top donors and goal. It redraws only what has changed. */
class Marcador {
  static SEGUIDOS_PRA_MOSTRAR = 3;
  static EMPATE_TECNICO = { total: 20, margem: 0.03 };
  static MAXIMO_DE_MAIS_UM = 4;

  #alturas = null;

  constructor(palco, cfg, seguro) {
    const achar = (seletor) => palco.querySelector(seletor);
    Object.assign(this, { palco, cfg, seguro });
    this.relogio = { tempo: achar(".relogio b"), rotulo: achar(".relogio span") };
    this.meta = { caixa: achar(".meta"), barra: achar(".meta i"), texto: achar(".meta span") };
    this.falta = achar(".falta");
    this.empate = achar(".empate");
    this.maior = achar(".maior");
    this.lados = LADOS.map((classe, i) => {
      achar(`.lado.${classe} .nome`).textContent = cfg.lados[i].nome;
      return {
        bloco: achar(`.lado.${classe}`),
        altura: achar(`.lado.${classe} .altura b`),
        torcida: achar(`.lado.${classe} .torcida b`),
        novos: achar(`.lado.${classe} .novos`),
        sequencia: achar(`.lado.${classe} .sequencia`),
        serie: achar(`.serie.${classe}`),
        top: achar(`.top.${classe}`),
      };
    });
  }

  tempo(segundos, { numero, prorrogacao = false, final = false }) {
    escreverTexto(this.relogio.tempo, formatarRelogio(segundos));
    escreverTexto(this.relogio.rotulo, prorrogacao ? "Prorrogação" : `Rodada ${numero}`);
    this.palco.classList.toggle("prorrogacao", prorrogacao);
    this.palco.classList.toggle("final", final);
  }

  desenhar(batalha) {
    this.lados.forEach(({ torcida, sequencia, serie }, lado) => {
      const seguidos = batalha.seguidos(lado);
      const emAlta = seguidos >= Marcador.SEGUIDOS_PRA_MOSTRAR;
      escreverTexto(torcida, formatarNumero(batalha.torcida(lado)));
      escreverTexto(sequencia, emAlta ? `🔥 ${seguidos} seguidos` : "");
      escreverTexto(serie, batalha.serie[lado]);
      this.#desenharTop(lado, batalha.top(lado));
    });
    const { total, margem } = Marcador.EMPATE_TECNICO;
    const colado = batalha.total() >= total && Math.abs(batalha.fracao(0) - 0.5) <= margem;
    this.empate.hidden = !colado || !batalha.falta() || batalha.dobro !== null;
    this.#desenharMaior(batalha.maior);
    this.#desenharMeta(batalha);
  }

  /** Takes the landed heights, so that the two numbers and their distance move together. */
  alturas(alturas) {
    const chave = String(alturas.map(metrosNaTela));
    if (chave === this.#alturas) return;
    this.#alturas = chave;
    const numeros = alturas.map(numeroMetros);
    const falta = faltaEntre(alturas);
    this.lados.forEach(({ bloco, altura }, lado) => {
      altura.textContent = numeros[lado];
      bloco.classList.toggle("longo", numeros[lado].length > 4);
      bloco.classList.toggle("atras", falta?.lado === lado);
    });
    this.falta.className = `falta ${LADOS[falta?.lado] ?? ""}`;
    this.falta.replaceChildren(...this.#textoDaFalta(falta, alturas));
  }

  pular(lado) {
    animar(this.lados[lado].altura, 1.14, { duration: 260, easing: "ease-out" });
  }

  novoTorcedor(lado) {
    const { novos } = this.lados[lado];
    if (novos.childElementCount < Marcador.MAXIMO_DE_MAIS_UM) {
      mostrarPor(novos, el("i", "", "+1"), 1100);
    }
  }

  festejarMeta() {
    animar(this.meta.caixa, 1.12, { duration: 500, iterations: 3 });
  }

  #textoDaFalta(falta, alturas) {
    if (alturas.every((altura) => altura === 0)) return ["O primeiro comentário começa a torre"];
    if (!falta)
      return [`Empate! ${this.seguro ? "A próxima peça" : "O próximo presente"} desempata`];
    return [
      falta.metros === 1 ? "Falta " : "Faltam ",
      el("b", "", `${formatarNumero(falta.metros, 1)} m`),
      ` pro ${this.cfg.lados[falta.lado].nome} virar`,
    ];
  }

  #desenharTop(lado, doadores) {
    const convites = [
      `Seja o 1º do ${this.cfg.lados[lado].nome}`,
      "Seu nome aqui",
      "Seu nome aqui",
    ];
    const linha = (convite, i) => {
      const [doador, posicao] = [doadores[i], el("i", "", i + 1)];
      if (!doador) return el("li", "vaga", posicao, el("span", "", this.seguro ? "—" : convite));
      const metros = el("b", "", textoMetros(doador.pontos));
      return el(
        "li",
        i === 0 && "primeiro",
        posicao,
        criarAvatar(doador),
        criarNick(doador),
        metros,
      );
    };
    redesenhar(this.lados[lado].top, JSON.stringify(doadores), () => convites.map(linha));
  }

  #desenharMaior(maior) {
    redesenhar(this.maior, maior, () => {
      if (!maior) return [];
      const { lado, quem, pontos } = maior;
      const partes = ["Maior peça: ", criarNick(quem), el("b", "", `+${textoMetros(pontos)}`)];
      return [el("p", LADOS[lado], criarAvatar(quem), ...partes)];
    });
  }

  #desenharMeta(batalha) {
    const { caixa, barra, texto } = this.meta;
    const [meta, total] = [this.cfg.meta?.moedas, batalha.total()];
    caixa.hidden = !(meta > 0);
    if (caixa.hidden) return;
    caixa.classList.toggle("batida", batalha.metaBatida);
    barra.style.transform = `scaleX(${Math.min(1, total / meta).toFixed(3)})`;
    const andamento = `Meta ${formatarNumero(total)} / ${textoMetros(meta)}`;
    escreverTexto(texto, batalha.metaBatida ? `Meta batida! ${textoMetros(total)}` : andamento);
  }
}
