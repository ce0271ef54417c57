/* global Nativo, PORTA_DO_FEED */
/* exported JanelasDePreview */

/** In an ordinary browser, pop-ups with a demo audience stand in for the game windows. */
const JanelasDePreview = (() => {
  const janelas = new Map();

  function abrir(id) {
    if (!Nativo.emPreview) throw "Use o aplicativo instalado para jogar.";
    const pagina = `jogos_web/${encodeURIComponent(id)}/index.html`;
    const consulta = `demo=1&som=0&ws=${PORTA_DO_FEED}`;
    const janela = window.open(`${pagina}?${consulta}`, id, "width=540,height=900");
    if (!janela) throw "Permita abrir janelas para testar o jogo.";
    janelas.set(id, janela);
  }

  return { abrir, abertas: () => [...janelas.keys()].filter((id) => !janelas.get(id).closed) };
})();
