/* global $, el, quandoPronto, textoDoErro, Camadas, JOGOS, tutorialDaPrimeiraVez */
/* global invocar, relogio, ligarPainel, mostrarTela, avisarDeLeve, retirarAviso */
/* exported conta, verificarConta */

// The account check that lets the page start, the start cover, and the account screen.

const SEM_CONEXAO =
  "Sem conexão com a Vexlo agora. A live continua; o launcher tenta de novo sozinho.";
const JOGOS_NO_MOSAICO = 8;

/** The account state that the last check found. */
let conta = null;

async function verificarConta() {
  try {
    conta = await invocar("conta_estado");
  } catch (erro) {
    if (relogio) avisarDeLeve(SEM_CONEXAO);
    else mostrarAcessoSemConexao(textoDoErro(erro));
    return;
  }
  retirarAviso(SEM_CONEXAO);
  if (!conta.logado) return;
  Camadas.fechar($("acesso"));
  desenharConta();
  ligarPainel();
  tutorialDaPrimeiraVez();
}

function mostrarAcessoSemConexao(texto) {
  $("acesso-carregando").hidden = true;
  $("acesso-offline").hidden = false;
  $("acesso-erro").textContent = texto;
  Camadas.abrirDialogo($("acesso"), $("acesso-tentar"));
}

function desenharConta() {
  $("conta-email").textContent = conta.email ?? "";
  $("conta-versao").textContent = conta.versao ?? "–";
  $("botao-sair").hidden = conta.desenvolvimento;
}

async function sairDaConta() {
  // The page is logged out whatever the launcher answers.
  await invocar("sair").catch((erro) => console.error("sair:", erro));
  conta = null;
  mostrarTela("inicio");
}

for (const { cartaz } of JOGOS.filter((jogo) => jogo.web).slice(0, JOGOS_NO_MOSAICO)) {
  $("acesso-mosaico").append(el("img", { src: cartaz, alt: "" }));
}
$("acesso-tentar").addEventListener("click", verificarConta);
$("botao-sair").addEventListener("click", sairDaConta);
quandoPronto(verificarConta);
