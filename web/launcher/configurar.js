/* global $, el, botaoVidro, inteiro, textoDoErro, Camadas, invocar, PRESENTES_TIKTOK */
/* global ROBLOX_EM_PREPARACAO */
/* exported idiomaLive, definirIdioma, abrirCardapio */

// The live's language, and the gift menus that the Roblox games will use once they are playable.

const PRESENTES_CONFIG = PRESENTES_TIKTOK;
const NIVEIS = ["confete", "co2", "fogo", "fogos", "lenda"];

/** What each game calls the five levels. */
const EFEITOS_DO_JOGO = {
  multidao: ["Confete", "CO2 no palco", "Fogo + laser", "Fogos no céu", "Show lendário"],
  passarela: ["Confete", "CO2", "Fogo na passarela", "Fogos no salão", "Show lendário"],
  show: ["Escudo", "Cartas", "Ajuda dos universitários", "Pular pergunta", "Escudo pra todo mundo"],
  corrida: ["Turbo", "Banana no da frente", "Super turbo", "Raio na galera", "Foguete pro 1º"],
  ilha: ["Escudo / bote", "Tubarão", "Meteoros", "Tsunami", "Vulcão"],
};

let idiomaLive = "pt";

function definirIdioma(idioma) {
  idiomaLive = idioma === "en" || idioma === "ambos" ? idioma : "pt";
  $("config-idioma").value = idiomaLive;
}

async function enviarDoCardapio(comando, argumentos, textoDeSucesso = "") {
  const texto = await invocar(comando, argumentos).then(() => textoDeSucesso, textoDoErro);
  $("config-estado").textContent = texto;
}

function linhaDoCardapio(jogo, cardapio, { chave, nome, moedas, icone }) {
  const efeitos = EFEITOS_DO_JOGO[jogo] ?? [];
  const seletor = el(
    "select",
    { "aria-label": nome, onchange: salvar },
    el("option", { value: "" }, "Pelo valor (padrão)"),
    efeitos.map((efeito, i) => el("option", { value: NIVEIS[i] }, efeito)),
  );
  seletor.value = cardapio[chave]?.nivel ?? "";

  function salvar() {
    // The stored menu is replaced as a whole, so the other gifts' choices go along.
    cardapio[chave] = { nivel: seletor.value, nome, moedas };
    enviarDoCardapio("salvar_cardapio", { jogo, cardapio }, "Salvo. Já vale no jogo.");
  }

  return el(
    "li",
    {},
    el("span", { class: "config-icone" }, icone),
    el("b", {}, nome, el("small", {}, `${inteiro(moedas)} ${moedas === 1 ? "moeda" : "moedas"}`)),
    seletor,
    botaoVidro("Testar", () => ($("config-estado").textContent = ROBLOX_EM_PREPARACAO)),
  );
}

async function abrirCardapio({ id, nome }) {
  const { idioma, nick_teste, cardapio } = await invocar("ler_config_jogo", { jogo: id });
  definirIdioma(idioma);
  $("config-titulo").textContent = nome;
  $("config-nick").value = nick_teste;
  $("config-estado").textContent = "";
  $("config-presentes").replaceChildren(
    ...PRESENTES_CONFIG.map((presente) => linhaDoCardapio(id, cardapio, presente)),
  );
  Camadas.abrirDialogo($("dialogo-config"));
}

$("config-nick").addEventListener("change", ({ target }) => {
  enviarDoCardapio("salvar_nick_teste", { nick: target.value.trim() });
});
$("config-idioma").addEventListener("change", ({ target }) => {
  definirIdioma(target.value);
  enviarDoCardapio("salvar_idioma", { idioma: idiomaLive });
});
