/* global $, definirTexto, textoDoErro, Nativo, TelaAtualizando, VexloUI */
/* global invocar, painel, INTERVALO_MS */

// The game content updater: when to check, when to install, and the notice in the top bar.

const PRIMEIRA_CONFERENCIA_MS = 1200;
const SEIS_HORAS_MS = 6 * 60 * 60 * 1000;

/** The summary of what the server has and we do not, or null. */
let novidade = null;
let esperandoFimDaLive = false;
let instalando = false;
/** Only the first successful check may install without being asked. */
let aoAbrir = true;

const emSessao = () => Boolean(painel?.modo);

async function conferirAtualizacao({ manual = false } = {}) {
  if (instalando) return;
  try {
    novidade = await invocar("conferir_atualizacao");
  } catch (erro) {
    console.warn("atualização:", erro);
    if (manual) VexloUI.inform(textoDoErro(erro));
    return;
  }
  const primeira = aoAbrir;
  aoAbrir = false;
  desenharAvisoDeVersao();
  if (!novidade && manual) VexloUI.inform("Jogos atualizados. Nenhum arquivo novo no servidor.");
  if (novidade && primeira && !emSessao()) instalarAtualizacao();
}

async function instalarAtualizacao() {
  if (instalando) return;
  esperandoFimDaLive = false;
  instalando = true;
  mostrarPainelDeVersao(false);
  TelaAtualizando.abrir(novidade);
  try {
    await invocar("instalar_atualizacao");
  } catch (erro) {
    TelaAtualizando.falhar(textoDoErro(erro));
    return;
  } finally {
    instalando = false;
  }
  TelaAtualizando.marcarEtapa("instalar");
  novidade = null;
  desenharAvisoDeVersao();
  TelaAtualizando.fechar();
  VexloUI.inform("Jogos atualizados. Abra o jogo novamente para usar os arquivos novos.");
}

async function tentarAtualizarDeNovo() {
  TelaAtualizando.reconectar();
  try {
    novidade = await invocar("conferir_atualizacao");
  } catch (erro) {
    TelaAtualizando.falhar(textoDoErro(erro));
    return;
  }
  desenharAvisoDeVersao();
  if (novidade) instalarAtualizacao();
  else TelaAtualizando.fechar();
}

function mostrarPainelDeVersao(aberto) {
  $("painel-versao").hidden = !aberto;
  $("aviso-versao").setAttribute("aria-expanded", aberto);
}

function desenharAvisoDeVersao() {
  definirTexto($("aviso-versao"), novidade ? `Versão ${novidade.versao} disponível` : "");
  if (!novidade) return mostrarPainelDeVersao(false);
  $("versao-titulo").textContent = `Vexlo ${novidade.versao}`;
  $("versao-resumo").textContent =
    `${novidade.arquivos} arquivo(s) de jogos para atualizar. Somente arquivos alterados serão baixados.`;
  definirTexto($("versao-notas"), novidade.notas);
  desenharBotaoDeAtualizar();
}

function desenharBotaoDeAtualizar() {
  const convite = emSessao() ? "Atualizar ao fim da live" : "Atualizar agora";
  $("versao-atualizar").textContent = esperandoFimDaLive ? "Atualiza ao fim da live" : convite;
}

function aoClicarEmAtualizar() {
  if (!emSessao()) return instalarAtualizacao();
  esperandoFimDaLive = !esperandoFimDaLive;
  desenharBotaoDeAtualizar();
}

function acompanharSessao() {
  if (!novidade || instalando) return;
  desenharBotaoDeAtualizar();
  if (esperandoFimDaLive && painel && !emSessao()) instalarAtualizacao();
}

$("aviso-versao").addEventListener("click", () => mostrarPainelDeVersao($("painel-versao").hidden));
$("versao-depois").addEventListener("click", () => mostrarPainelDeVersao(false));
$("versao-atualizar").addEventListener("click", aoClicarEmAtualizar);
$("atualizando-continuar").addEventListener("click", TelaAtualizando.fechar);
$("atualizando-tentar").addEventListener("click", tentarAtualizarDeNovo);
$("vx-verificar-jogos").addEventListener("click", () => conferirAtualizacao({ manual: true }));
Nativo.listen?.("atualizacao-progresso", TelaAtualizando.progredir);
setTimeout(conferirAtualizacao, PRIMEIRA_CONFERENCIA_MS);
setInterval(conferirAtualizacao, SEIS_HORAS_MS);
setInterval(acompanharSessao, INTERVALO_MS);
