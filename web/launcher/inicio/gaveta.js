/* global $, textoDoErro, Camadas, acao, invocar, painel */
/* exported registroAberto, fecharRegistro, recarregarRegistro */

// The details drawer with the connector's log.

const PERTO_DO_FIM_PX = 40;
const REGISTRO_VAZIO =
  "Nada registrado ainda. O registro aparece quando esta parte do kit é iniciada.";

/** The open log tab, or null while the drawer is closed. */
let registroAberto = null;

function abrirRegistro(servico) {
  registroAberto = servico;
  for (const aba of document.querySelectorAll("[data-registro]")) {
    aba.setAttribute("aria-selected", aba.dataset.registro === servico);
  }
  $("registro-caminho").textContent = `${painel?.pasta_registros ?? ""}\\${servico}.log`;
  const foco = document.querySelector(`[data-registro="${servico}"]`);
  Camadas.abrir($("gaveta"), { foco, dispensar: fecharRegistro });
  $("registro").scrollTop = $("registro").scrollHeight;
  recarregarRegistro();
}

function fecharRegistro() {
  registroAberto = null;
  Camadas.fechar($("gaveta"));
  $("botao-registro").focus();
}

async function recarregarRegistro() {
  if (!registroAberto) return;
  const lido = await invocar("ler_registro", { servico: registroAberto }).catch(textoDoErro);
  const texto = lido || REGISTRO_VAZIO;
  const caixa = $("registro");
  // Rewriting an unchanged log would drop the selection of someone copying from it.
  if (caixa.textContent === texto) return;
  const noFim = caixa.scrollHeight - caixa.clientHeight - caixa.scrollTop <= PERTO_DO_FIM_PX;
  caixa.textContent = texto;
  if (noFim) caixa.scrollTop = caixa.scrollHeight;
}

for (const aba of document.querySelectorAll("[data-registro]")) {
  aba.addEventListener("click", () => abrirRegistro(aba.dataset.registro));
}
$("botao-registro").addEventListener("click", () => abrirRegistro("conector"));
$("botao-pasta").addEventListener("click", () => acao("abrir_pasta_registros"));
