/* global $, el, copiaDoModelo, copiarTexto, contarCaracteres, lerLocal, gravarLocal, Camadas */
/* global jogoAtual, LIMITE_TITULO, BIOS_LIVE, titulosDaLive */
/* global BATALHA_PRESETS, BATALHA_PRESET_PADRAO */
/* exported montarTextoLive, abrirTextoLive */

// The card with a title and a bio to paste into TikTok, for the guide and for the start of a live.

const DICA_DE_TITULO_LONGO = "O TikTok pode cortar o fim: prefira um mais curto (↻).";

let ladosDaBatalha = [
  { nome: "Vermelho", icone: "🌹" },
  { nome: "Verde", icone: "GG" },
];

function carregarScript(src) {
  return new Promise((onload, onerror) => {
    document.head.append(el("script", { src, onload, onerror }));
  });
}

async function carregarLadosDaBatalha() {
  const lados = () => BATALHA_PRESETS[BATALHA_PRESET_PADRAO]?.lados;
  try {
    await carregarScript("jogos_web/batalha/preset.js");
    if (!lados()) await carregarScript(`jogos_web/batalha/presets/${BATALHA_PRESET_PADRAO}.js`);
    ladosDaBatalha = lados().map(({ nome, presente }) => ({
      nome,
      icone: presente?.icone ?? "🎁",
    }));
  } catch {
    // The default sides make titles that are just as usable.
  }
}

function campoDeSugestoes(rotulo, opcoes, limite = Infinity) {
  const texto = el("p", {});
  const contador = el("span", { class: "contador num" });
  const outra = el("button", { class: "vidro pequeno outra", title: "Outra sugestão" }, "↻");
  const copiar = el("button", { class: "vidro pequeno" });
  let indice = 0;

  function marcarCopiado(copiado) {
    copiar.textContent = copiado ? "Copiado" : "Copiar";
    copiar.classList.toggle("copiado", copiado);
  }

  function mostrarOpcao(novoIndice) {
    indice = novoIndice % opcoes.length;
    const tamanho = contarCaracteres(opcoes[indice]);
    texto.textContent = opcoes[indice];
    contador.textContent = limite < Infinity ? `${tamanho}/${limite}` : `${tamanho} caracteres`;
    contador.classList.toggle("passou", tamanho > limite);
    contador.title = tamanho > limite ? DICA_DE_TITULO_LONGO : "";
    marcarCopiado(false);
  }

  outra.addEventListener("click", () => mostrarOpcao(indice + 1));
  copiar.addEventListener("click", () => copiarTexto(opcoes[indice]).then(marcarCopiado));
  mostrarOpcao(0);
  return el(
    "div",
    { class: "texto-live-campo" },
    el("h3", {}, rotulo, contador),
    el("div", { class: "sugestao" }, texto, outra, copiar),
  );
}

function montarTextoLive(alvo) {
  const cartao = copiaDoModelo("texto-live");
  cartao.append(
    campoDeSugestoes("Título da live", titulosDaLive(jogoAtual(), ladosDaBatalha), LIMITE_TITULO),
    campoDeSugestoes("Sugestão de bio do perfil", BIOS_LIVE),
  );
  alvo.replaceChildren(cartao);
}

function abrirTextoLive() {
  if (lerLocal("sem_texto_live") === "1") return;
  montarTextoLive($("texto-live-cartao"));
  $("texto-live-nunca").checked = false;
  Camadas.abrir($("dialogo-texto-live"), {
    foco: $("texto-live-pronto"),
    dispensar: fecharTextoLive,
  });
}

function fecharTextoLive() {
  if ($("texto-live-nunca").checked) gravarLocal("sem_texto_live", "1");
  Camadas.fechar($("dialogo-texto-live"));
}

carregarLadosDaBatalha();
