/* global Armazem, PRESENTES_TIKTOK, el, escolhaDoPresente, formatarNumero */
/* exported montarConfigurar */

/** The gear button and the sheet in which the streamer picks the tier that each gift triggers. */
class ConfiguradorDePresentes {
  /** The gear hides again after this many ms, so that it never stays on the broadcast. */
  static SOME_EM = 4000;
  static ESTILO = new URL("configurar.css", document.currentScript.src).href;

  #sumico = null;

  constructor({ jogo, opcoes, testar, avancado }) {
    Object.assign(this, { opcoes, testar });
    this.chave = `vexlo.beta.${jogo}.presentes`;
    this.escolhas = Armazem.ler(this.chave);
    this.engrenagem = this.#botao("qp-cfg-botao", "⚙", () => this.abrir(), "Configurar presentes");
    this.lista = el("div", "qp-cfg-lista");
    this.status = el("span", "qp-cfg-status");
    this.folha = this.#montarFolha(avancado);

    const estilo = { rel: "stylesheet", href: ConfiguradorDePresentes.ESTILO };
    document.head.append(Object.assign(el("link"), estilo));
    document.body.append(this.engrenagem, this.folha);
    for (const gesto of ["pointermove", "pointerdown"]) {
      window.addEventListener(gesto, () => this.#mostrarEngrenagem(), true);
    }
  }

  /** The tier chosen for a gift of this name and unit price; null means "by value". */
  faixa(nome, moedas) {
    return this.#valida(escolhaDoPresente(this.escolhas, nome, moedas));
  }

  aberto() {
    return !this.folha.hidden;
  }

  abrir() {
    clearTimeout(this.#sumico);
    this.engrenagem.classList.remove("visivel");
    this.status.textContent = "";
    this.lista.replaceChildren(...PRESENTES_TIKTOK.map((presente) => this.#linha(presente)));
    this.folha.hidden = false;
    this.folha.focus();
  }

  fechar() {
    this.folha.hidden = true;
  }

  #valida(indice) {
    return Number.isInteger(indice) && indice >= 0 && indice < this.opcoes().length ? indice : null;
  }

  #mostrarEngrenagem() {
    if (this.aberto()) return;
    const { classList } = this.engrenagem;
    classList.add("visivel");
    clearTimeout(this.#sumico);
    this.#sumico = setTimeout(() => classList.remove("visivel"), ConfiguradorDePresentes.SOME_EM);
  }

  #botao(classe, texto, onclick, rotulo) {
    const botao = Object.assign(el("button", classe, texto), { type: "button", onclick });
    if (rotulo) botao.setAttribute("aria-label", rotulo);
    return botao;
  }

  #montarFolha(avancado) {
    const fechar = this.#botao("qp-cfg-fechar", "✕", () => this.fechar(), "Fechar");
    const rodape = el("footer", "", this.status);
    if (avancado) {
      const abrirAvancado = () => {
        this.fechar();
        avancado();
      };
      rodape.append(this.#botao("qp-cfg-avancado", "Ajustes avançados", abrirAvancado));
    }
    const folha = el(
      "section",
      "qp-cfg",
      el("header", "", el("h2", "", "O que cada presente faz"), fechar),
      el("p", "qp-cfg-sub", "Fica salvo neste aparelho. Presente fora da lista vale pelo valor."),
      this.lista,
      rodape,
    );
    folha.addEventListener("keydown", (evento) => {
      // The game's own keys would drop test gifts and open its panel.
      evento.stopPropagation();
      if (evento.key === "Escape") this.fechar();
    });
    return Object.assign(folha, { hidden: true, tabIndex: -1 });
  }

  #linha(presente) {
    const { api, nome, moedas, icone } = presente;
    const preco = `${formatarNumero(moedas)} ${moedas === 1 ? "moeda" : "moedas"}`;
    const testar = () => {
      this.testar({ nome: api, moedas, quantidade: 1, total: moedas });
      this.status.textContent = `${nome} enviado.`;
    };
    return el(
      "div",
      "qp-cfg-linha",
      el("span", "qp-cfg-icone", icone),
      el("span", "qp-cfg-nome", el("b", "", nome), el("small", "", preco)),
      this.#botao("qp-cfg-testar", "Testar", testar),
      this.#seletor(presente),
    );
  }

  #seletor({ chave, nome }) {
    const faixas = this.opcoes().map((faixa, i) => new Option(faixa, i));
    const seletor = el("select", "", new Option("Pelo valor (padrão)", ""), ...faixas);
    seletor.setAttribute("aria-label", `Faixa de ${nome}`);
    seletor.value = this.#valida(this.escolhas[chave]) ?? "";
    seletor.onchange = () => {
      if (seletor.value === "") delete this.escolhas[chave];
      else this.escolhas[chave] = Number(seletor.value);
      const salvou = Armazem.gravar(this.chave, this.escolhas);
      this.status.textContent = salvou ? "Salvo." : Armazem.AVISO_DE_RECUSA;
    };
    return seletor;
  }
}

function montarConfigurar(opcoes) {
  const configurador = new ConfiguradorDePresentes(opcoes);
  return {
    faixa: (nome, moedas) => configurador.faixa(nome, moedas),
    aberto: () => configurador.aberto(),
    abrir: () => configurador.abrir(),
    fechar: () => configurador.fechar(),
  };
}
