/* global $, definirTexto, textoDoErro, VexloBeta, VexloSupport, VexloUI */
/* global desenhar, montarTextoLive, recarregarRegistro, verificarConta */
/* exported invocar, painel, telaAtual, relogio, mostrarTela, acao, atualizar, ligarPainel */
/* exported INTERVALO_MS, avisar, avisarDeLeve, retirarAviso */

// The shell: switching screens, the home notice, and the status poll that every screen draws from.

const INTERVALO_MS = 2000;
const RECHECAR_CONTA_MS = 600_000;

const AO_MOSTRAR = {
  central: () => VexloUI.central(),
  transmitir: () => montarTextoLive($("guia-texto-live")),
  desempenho: () => VexloUI.desempenho(),
  jogos: () => VexloUI.loja(),
  afiliados: () => VexloUI.afiliados(),
  suporte: () => VexloSupport.list(),
};

const invocar = VexloBeta.invoke;

/** The last status model; null until the first poll is answered. */
let painel = null;
let telaAtual = "inicio";
let relogio = null;

function mostrarTela(nome) {
  telaAtual = nome;
  for (const botao of document.querySelectorAll("[data-tela]")) {
    if (botao.dataset.tela === nome) botao.setAttribute("aria-current", "page");
    else botao.removeAttribute("aria-current");
  }
  for (const tela of document.querySelectorAll(".tela")) tela.hidden = tela.id !== `tela-${nome}`;
  $("barra-titulo").textContent = nome === "central" ? "Central da live" : "";
  AO_MOSTRAR[nome]?.();
}

function avisar(texto) {
  definirTexto($("aviso"), texto);
  $("aviso").classList.remove("leve");
}

/** A notice in a neutral tone, for passing trouble that is nobody's mistake. */
function avisarDeLeve(texto) {
  avisar(texto);
  $("aviso").classList.toggle("leve", Boolean(texto));
}

/** Clears a notice that no longer applies, unless another one has taken its place. */
function retirarAviso(texto) {
  if ($("aviso").textContent === texto) avisar("");
}

/** Runs a command for a button: shows its refusal, redraws, and tells whether it succeeded. */
async function acao(nome, argumentos) {
  avisar("");
  let conseguiu = true;
  try {
    await invocar(nome, argumentos);
  } catch (erro) {
    avisar(textoDoErro(erro));
    conseguiu = false;
  }
  await atualizar();
  return conseguiu;
}

async function atualizar() {
  try {
    painel = await invocar("estado");
    desenhar();
  } catch (erro) {
    console.error("estado:", erro);
  }
}

function ligarPainel() {
  if (relogio) return;
  relogio = setInterval(() => atualizar().then(recarregarRegistro), INTERVALO_MS);
  setInterval(verificarConta, RECHECAR_CONTA_MS);
  atualizar();
}

for (const botao of document.querySelectorAll(".trilho-item")) {
  botao.setAttribute("aria-label", botao.dataset.dica);
  if (botao.dataset.tela) botao.addEventListener("click", () => mostrarTela(botao.dataset.tela));
}
