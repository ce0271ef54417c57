/* global Armazem, clonar, el */
/* exported PainelDeAjustes */

/**
 * A game's settings form. The game describes it:
 * - `Config`: where it is saved;
 * - `titulo(config)`, and `arquivo`, the preset's file as the heading names it;
 * - `grupos(config)`: a list of `{ legenda, dica, campos }`, with fields made by `Campo`;
 * - `teclas`: lines of key help, each key in brackets: "[P] ajustes · [S] som";
 * - `copiar`: false to leave out "Copiar JSON";
 * - `ajustar(lido, anterior)`: mends what the form read.
 */
class PainelDeAjustes {
  form = null;
  #descricao;
  #config = null;
  #entradas = new Map();

  constructor(descricao) {
    this.#descricao = { arquivo: "preset.js", copiar: true, ...descricao };
  }

  montar(chave, config) {
    const { titulo, arquivo, grupos, teclas } = this.#descricao;
    const origem = `. Fica salvo neste PC; o arquivo ${arquivo} não muda.`;
    this.#config = config;
    this.#entradas.clear();
    this.form = document.querySelector(".painel");
    this.form.replaceChildren(
      el("h2", "", titulo(config)),
      el("p", "painel-dica", "Preset ", el("b", "", chave), origem),
      ...grupos(config).map((grupo) => this.#grupo(grupo)),
      this.#botoes(chave),
      el("ul", "painel-teclas", ...teclas.map((linha) => this.#linhaDeTeclas(linha))),
    );
    this.form.onpointerdown = (evento) => evento.stopPropagation();
    // Inside the stage the form would shrink with it, to a third of its size on a phone.
    document.body.append(this.form);
  }

  /** A copy of the configuration with every field written at its path. */
  ler() {
    const lido = clonar(this.#config);
    for (const [campo, entrada] of this.#entradas) {
      const passos = campo.caminho.split(".");
      const ultimo = passos.pop();
      passos.reduce((dono, passo) => (dono[passo] ??= {}), lido)[ultimo] = campo.ler(entrada);
    }
    this.#descricao.ajustar?.(lido, this.#config);
    return lido;
  }

  aberto() {
    return this.form !== null && !this.form.hidden;
  }

  alternar(on = !this.aberto()) {
    this.form.hidden = !on;
    if (on) this.form.querySelector("input, select").focus();
    // A hidden field keeps the focus until the next layout, and would swallow the game's keys.
    else if (this.form.contains(document.activeElement)) document.activeElement.blur();
  }

  #grupo({ legenda, dica, campos }) {
    return el(
      "fieldset",
      "",
      el("legend", "", legenda),
      dica && el("p", "painel-dica", dica),
      ...campos.map((campo) => this.#campo(campo)),
    );
  }

  #campo(campo) {
    const valor = campo.caminho.split(".").reduce((dono, passo) => dono?.[passo], this.#config);
    const entrada = Object.assign(campo.criar(valor), { name: campo.caminho });
    this.#entradas.set(campo, entrada);
    const classe = entrada.type === "checkbox" ? "painel-marca" : "";
    return el("label", classe, el("span", "", campo.rotulo), entrada);
  }

  #botoes(chave) {
    const { Config, copiar } = this.#descricao;
    const botao = (texto, onclick) =>
      Object.assign(el("button", "", texto), { type: "button", onclick });
    const status = el("p", "painel-status");
    status.setAttribute("role", "alert");
    this.form.onsubmit = (evento) => {
      evento.preventDefault();
      if (Config.salvar(chave, this.ler())) location.reload();
      else status.textContent = Armazem.AVISO_DE_RECUSA;
    };
    const restaurar = () => {
      Config.restaurar(chave);
      location.reload();
    };
    return el(
      "div",
      "painel-botoes",
      status,
      Object.assign(el("button", "", "Salvar e recarregar"), { type: "submit" }),
      copiar && botao("Copiar JSON", ({ target }) => this.#copiar(target)),
      botao("Voltar ao preset", restaurar),
      botao("Fechar", () => this.alternar(false)),
    );
  }

  #copiar(botao) {
    navigator.clipboard?.writeText(JSON.stringify(this.ler(), null, 2)).then(
      () => (botao.textContent = "Copiado"),
      (erro) => console.warn("copiar:", erro),
    );
  }

  #linhaDeTeclas(linha) {
    const partes = linha.split(/\[(.+?)\]/);
    return el("li", "", ...partes.map((parte, i) => (i % 2 ? el("kbd", "", parte) : parte)));
  }
}
