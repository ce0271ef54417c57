/* global $, el, botaoVidro, definirTexto, quandoPronto, textoDoErro, abrirDialogoAvulso */
/* global VexloBeta, ROBLOX_EM_PREPARACAO, JOGOS, invocar, mostrarTela, carregarDesempenho */
/* global jogoEscolhido, jogoAtual, escolherJogo, JOGOS_INCLUIDOS, AffiliateDashboard */
/* exported VexloUI */

/** The toast, the catalogue grid, the configure dialog and the central's placeholder. */
const VexloUI = (() => {
  const TOAST_MS = 7000;
  const WHERE_SETTINGS_LIVE =
    "Os ajustes são feitos na janela do jogo e ficam salvos neste computador.";
  const IF_GAME_IS_CLOSED =
    "Se o jogo estiver fechado, ele será aberto para configurar. Sem uma sessão ativa, o jogo aguarda o conector. Use Testar sem live para simular.";

  let toastTimer = null;

  function inform(text) {
    definirTexto($("vx-toast"), text);
    clearTimeout(toastTimer);
    toastTimer = setTimeout(() => ($("vx-toast").hidden = true), TOAST_MS);
  }

  function central() {
    if ($("vx-central-home")) return;
    const home = botaoVidro("Ir para o Início", () => mostrarTela("inicio"));
    home.id = "vx-central-home";
    $("central-espera").append(home);
  }

  function productCard({ id, web, nome, cartaz }) {
    const available = web && JOGOS_INCLUIDOS.includes(id);
    const note = `${web ? "Jogo web" : "Roblox"} · ${available ? "disponível" : "em breve"}`;
    function choose() {
      // The strip can only scroll to the chosen cover while it is on screen.
      mostrarTela("inicio");
      escolherJogo(id);
    }
    return el(
      "button",
      { class: "vx-produto", "data-disponivel": available, onclick: choose },
      el("img", { src: cartaz, alt: "" }),
      el("b", {}, nome),
      el("span", { class: "vx-nota" }, note),
    );
  }

  function loja() {
    if ($("tela-jogos").childElementCount) return;
    $("tela-jogos").append(
      el("h1", {}, "Loja de jogos"),
      el("div", { class: "vx-grade" }, JOGOS.map(productCard)),
    );
  }

  async function openGameSettings({ id, nome }, advanced) {
    if (!VexloBeta.windows.includes(id)) await invocar("abrir_jogo_web", { id, nome });
    if (VexloBeta.native) await VexloBeta.native("game_config", { id, advanced });
    else inform("Use a engrenagem na janela do jogo para configurar.");
  }

  function configurar() {
    const game = jogoAtual();
    if (!game.web) return inform(ROBLOX_EM_PREPARACAO);

    const choose = (advanced) => () =>
      openGameSettings(game, advanced).then(close, (error) => inform(textoDoErro(error)));
    const gifts = el(
      "button",
      { class: "qp-botao", onclick: choose(false) },
      "Presentes e efeitos",
    );
    const rules = botaoVidro("Regras, som e ajustes avançados", choose(true));
    const close = abrirDialogoAvulso(
      {
        id: "vx-dialogo-config",
        classe: "config vx-config-janela",
        passo: "Configurar jogo",
        titulo: game.nome,
        foco: gifts,
      },
      el("p", {}, WHERE_SETTINGS_LIVE),
      el("div", { class: "acoes" }, gifts, rules),
      el("p", { class: "vx-nota" }, IF_GAME_IS_CLOSED),
    );
  }

  quandoPronto(() => {
    VexloBeta.current = jogoEscolhido;
    central();
    loja();
  });

  return {
    inform,
    central,
    loja,
    configurar,
    desempenho: () => carregarDesempenho(),
    afiliados: () => AffiliateDashboard.draw(),
  };
})();
