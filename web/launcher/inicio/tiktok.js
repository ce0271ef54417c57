/* global $, el, copiaDoModelo, reiniciarAnimacao, textoDoErro, Camadas */
/* global lerLocal, gravarLocal, lerJson, gravarJson, invocar, painel, avisar, desenhar */
/* exported contaTiktok, desenharUsuario, ligarFormTiktok */
/* exported abrirConectarTiktok, fecharConectarTiktok */

// The streamer's TikTok user name: the field in the top bar, its dialog and the form.

/** The confirmed user name's record, or null. */
let contaTiktok = lerContaTiktok();

function lerContaTiktok() {
  const registro = lerJson("tiktok", null);
  if (registro?.usuario) return registro;
  const usuario = lerLocal("usuario");
  return usuario ? { usuario, situacao: "anterior", seguidores: null } : null;
}

function desenharUsuario() {
  const campo = $("usuario");
  campo.disabled = Boolean(painel?.modo);
  campo.value = painel?.modo === "live" ? painel.usuario : (contaTiktok?.usuario ?? "");
  $("conta-avatar").textContent = campo.value.charAt(0).toUpperCase() || "@";
}

function confirmarTiktok({ usuario, situacao, seguidores }) {
  contaTiktok = { usuario, situacao, seguidores, conferido: new Date().toISOString() };
  gravarJson("tiktok", contaTiktok);
  gravarLocal("usuario", usuario);
  desenharUsuario();
  avisar("");
  desenhar();
}

/** Puts a fresh user name form into `alvo`. `aoMudar` is told when the form's height may change. */
function ligarFormTiktok(alvo, { aoConfirmar, aoContinuar, aoMudar } = {}) {
  const form = copiaDoModelo("form-tiktok");
  const [campo, botao] = form.elements;
  const resultado = form.querySelector(".resultado");

  function mostrar(estado, titulo, texto, extra) {
    resultado.dataset.estado = estado;
    resultado.replaceChildren(el("b", {}, titulo), el("p", {}, texto), extra ?? "");
    resultado.hidden = false;
    aoMudar?.();
  }

  async function verificar(usuario) {
    if (!usuario) return { erro: "Digite o @ do seu TikTok." };
    campo.disabled = botao.disabled = true;
    mostrar("espera", `Preparando @${usuario}…`, "O beta verifica o formato do nome.");
    try {
      return await invocar("verificar_tiktok", { usuario });
    } catch (erro) {
      return { erro: textoDoErro(erro) };
    } finally {
      campo.disabled = botao.disabled = false;
    }
  }

  function aceitar(resposta) {
    const continuar =
      aoContinuar &&
      el(
        "button",
        { type: "button", class: "qp-botao pequeno", onclick: aoContinuar },
        "Continuar",
      );
    const texto = `@${resposta.usuario} será usado ao iniciar a conexão. A existência do perfil e o estado da live serão conferidos pelo conector.`;
    mostrar("ok", "Perfil salvo neste computador", texto, continuar);
    confirmarTiktok(resposta);
    continuar?.focus();
    aoConfirmar?.();
  }

  form.addEventListener("submit", async (evento) => {
    evento.preventDefault();
    campo.value = campo.value.replace(/\s/g, "").replace(/^@+/, "");
    const resposta = await verificar(campo.value);
    if (!resposta.erro) return aceitar(resposta);
    mostrar("erro", "Confira o @", resposta.erro);
    campo.focus();
  });

  campo.value = contaTiktok?.usuario ?? "";
  alvo.replaceChildren(form);
  return campo;
}

function abrirConectarTiktok() {
  if (painel?.modo || !$("acesso").hidden) return;
  const campo = ligarFormTiktok($("tiktok-form"), { aoContinuar: fecharConectarTiktok });
  $("tiktok-fechar").hidden = !contaTiktok;
  Camadas.abrir($("dialogo-tiktok"), { foco: campo, dispensar: fecharConectarTiktok });
}

function fecharConectarTiktok() {
  Camadas.fechar($("dialogo-tiktok"));
  if (!contaTiktok) reiniciarAnimacao($("conta"), "pedindo");
}

$("conta").addEventListener("click", abrirConectarTiktok);
$("botao-conectar").addEventListener("click", abrirConectarTiktok);
$("usuario").addEventListener("keydown", (evento) => {
  if (evento.key !== "Enter") return;
  // Otherwise the same key press would submit the form that takes the focus.
  evento.preventDefault();
  abrirConectarTiktok();
});
document.addEventListener("click", () => {
  if (!$("dialogo-tiktok").hidden) $("tiktok-fechar").hidden = false;
});
desenharUsuario();
