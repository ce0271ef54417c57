/* global el, copiaDoModelo */
/* exported Camadas, abrirDialogoAvulso */

/**
 * Dialogs, the drawer and the overlays. Only the topmost open layer takes the keyboard: whatever
 * lies behind it is inert. Escape and its [data-fechar] elements dismiss it.
 */
const Camadas = (() => {
  const abertas = new Map();

  const altura = (camada) => Number(getComputedStyle(camada).zIndex);
  const topo = () => [...abertas.keys()].sort((a, b) => altura(a) - altura(b)).at(-1);

  function isolarTopo() {
    const camada = topo();
    const modal = abertas.get(camada)?.modal;
    for (const filho of document.body.children) {
      filho.toggleAttribute("inert", Boolean(modal) && filho !== camada && filho.id !== "vx-toast");
    }
  }

  /**
   * Shows a child of the body as a layer, or changes the options of an open one. Without
   * `dispensar` the streamer cannot dismiss it.
   */
  function abrir(camada, { foco, dispensar, modal = true } = {}) {
    const focoAnterior = abertas.get(camada)?.focoAnterior ?? document.activeElement;
    abertas.set(camada, { foco, dispensar, modal, focoAnterior });
    camada.hidden = false;
    isolarTopo();
    foco?.focus({ preventScroll: true });
  }

  function fechar(camada) {
    const fechada = abertas.get(camada);
    const eraTopo = camada === topo();
    abertas.delete(camada);
    camada.hidden = true;
    isolarTopo();
    if (eraTopo) (abertas.get(topo())?.foco ?? fechada.focoAnterior)?.focus();
  }

  /** Opens a layer that needs nothing but hiding when it is dismissed. */
  function abrirDialogo(camada, foco = camada.querySelector(".fechar")) {
    abrir(camada, { foco, dispensar: () => fechar(camada) });
  }

  const dispensarTopo = () => abertas.get(topo())?.dispensar?.();

  document.addEventListener("keydown", (evento) => {
    if (evento.key === "Escape") dispensarTopo();
  });
  document.addEventListener("click", (evento) => {
    if (evento.target.closest("[data-fechar]")) dispensarTopo();
  });

  return { abrir, fechar, abrirDialogo };
})();

/** The function that closes each open dialog of `abrirDialogoAvulso`, by the dialog's id. */
const dialogosAvulsos = new Map();

/** Opens a dialog that is in the page only while it is open. Returns the function that closes it. */
function abrirDialogoAvulso({ id, classe = "", passo, titulo, foco, aoFechar }, ...conteudo) {
  dialogosAvulsos.get(id)?.();

  const botaoFechar = copiaDoModelo("botao-fechar");
  const dialogo = el(
    "div",
    { id, class: "dialogo" },
    el("div", { class: "dialogo-fundo", "data-fechar": true }),
    el(
      "div",
      { class: `dialogo-painel ${classe}`, role: "dialog", "aria-label": titulo },
      botaoFechar,
      passo && el("p", { class: "passo" }, passo),
      el("h2", {}, titulo),
      ...conteudo,
    ),
  );
  function fechar() {
    Camadas.fechar(dialogo);
    dialogo.remove();
    if (dialogosAvulsos.get(id) === fechar) dialogosAvulsos.delete(id);
    aoFechar?.();
  }
  dialogosAvulsos.set(id, fechar);
  document.body.append(dialogo);
  Camadas.abrir(dialogo, { foco: foco ?? botaoFechar, dispensar: fechar });
  return fechar;
}
