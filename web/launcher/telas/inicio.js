/* global $, el, definirTexto, inteiro, Nativo, Sinais, VexloUI, somDaLive, definirIdioma */
/* global acao, atualizar, avisar, retirarAviso, invocar, painel, telaAtual */
/* global contaTiktok, abrirConectarTiktok, desenharUsuario, desenharJogo, jogoAtual */
/* global abrirTextoLive */
/* exported desenhar */

// The home screen: drawing the status model, and the buttons that run a session.

const SELO_DA_SESSAO = { live: "AO VIVO", teste: "TESTE" };
const TEXTO_DE_PARAR = { live: "Parar live", teste: "Parar teste" };

let avisoDoTiktok = "";

/** Redraws everything that depends on `painel`. */
function desenhar() {
  if (!painel) return;
  Object.assign($("trilho-relay").dataset, { estado: "pronto", dica: "Vexlo · conector local" });
  desenharJogo();
  desenharBotoes(painel.modo, jogoAtual());
  desenharUsuario();
  desenharAvisoDoTiktok(Sinais.aviso(painel));
  desenharSinais("sinal", Sinais.cartao(painel));
  desenharPresentes(painel.sessao);
  desenharSinais("etapa", Sinais.etapas(painel));
  definirTexto($("dica"), Sinais.dica(painel));
  if (!painel.modo) $("aviso-jogo").hidden = true;
  somDaLive(painel);
  if (telaAtual === "central") VexloUI.central();
}

function desenharBotoes(modo, jogo) {
  definirTexto($("selo"), SELO_DA_SESSAO[modo] ?? "");
  $("selo").classList.toggle("teste", modo === "teste");

  const principal = $("botao-principal");
  principal.disabled = !modo && !(contaTiktok && jogo.web);
  principal.classList.toggle("parar", Boolean(modo));
  $("principal-icone").setAttribute("href", modo ? "#i-parar" : "#i-zudo");
  $("principal-texto").textContent = TEXTO_DE_PARAR[modo] ?? "Iniciar live";

  $("botao-conectar").hidden = Boolean(modo || contaTiktok);
  $("botao-teste").hidden = Boolean(modo);
  for (const id of ["botao-teste", "botao-abrir", "botao-configurar"]) $(id).disabled = !jogo.web;
}

function desenharAvisoDoTiktok(texto) {
  if (!texto) retirarAviso(avisoDoTiktok);
  else if (texto !== avisoDoTiktok || $("aviso").hidden) avisar(texto);
  avisoDoTiktok = texto;
}

function desenharSinais(prefixo, sinais) {
  for (const [nome, [estado, texto]] of Object.entries(sinais)) {
    const sinal = $(`${prefixo}-${nome}`);
    sinal.dataset.estado = estado;
    sinal.querySelector("span").textContent = texto;
  }
}

function desenharPresentes({ moedas, ultimo }) {
  $("resumo-moedas").textContent = inteiro(moedas ?? 0);
  if (!ultimo) {
    $("ultimo-presente").textContent = "Nenhum presente ainda.";
    return;
  }
  const vezes = ultimo.quantidade > 1 ? ` x${ultimo.quantidade}` : "";
  $("ultimo-presente").replaceChildren(
    el("span", {}, `${ultimo.nickname} mandou ${ultimo.presente}${vezes}`),
    " ",
    el("b", { class: "num" }, `+${inteiro(ultimo.moedas)}`),
  );
}

function abrirJogo({ id, nome, web } = jogoAtual()) {
  return web ? acao("abrir_jogo_web", { id, nome }) : acao("abrir_jogo");
}

/** Starts a session of the chosen game, opens its window and tells whether the session began. */
async function iniciarSessao(comando, usuario) {
  const jogo = jogoAtual();
  if (!(await acao(comando, { usuario, jogoWeb: jogo.web ? jogo.id : null }))) return false;
  definirIdioma((await invocar("ler_config_jogo", { jogo: jogo.id })).idioma);
  if (jogo.web) await abrirJogo(jogo);
  return true;
}

async function aoClicarNoPrincipal() {
  if (painel?.modo) acao("parar");
  else if (!contaTiktok) abrirConectarTiktok();
  else if (await iniciarSessao("iniciar_live", contaTiktok.usuario)) abrirTextoLive();
}

async function aoFecharJanelaDoJogo(id) {
  const jogo = jogoAtual();
  if (!jogo.web || id !== jogo.id) return;
  await atualizar();
  if (painel?.modo === "teste") acao("parar");
  if (painel?.modo === "live") $("aviso-jogo").hidden = false;
}

$("botao-principal").addEventListener("click", aoClicarNoPrincipal);
$("botao-teste").addEventListener("click", () => {
  iniciarSessao("testar_sem_live", $("usuario").value.trim().replace(/^@/, ""));
});
$("botao-abrir").addEventListener("click", () => abrirJogo());
$("botao-configurar").addEventListener("click", () => VexloUI.configurar());
$("aviso-jogo-abrir").addEventListener("click", () => {
  $("aviso-jogo").hidden = true;
  abrirJogo();
});
$("aviso-jogo-parar").addEventListener("click", () => {
  $("aviso-jogo").hidden = true;
  acao("parar");
});
Nativo.listen?.("jogo-web-fechado", aoFecharJanelaDoJogo);
