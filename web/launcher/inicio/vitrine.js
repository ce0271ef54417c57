/* global $, el, reiniciarAnimacao, lerLocal, gravarLocal, JOGOS, JOGO_PADRAO, nomeDaJanela */
/* global acao, painel */
/* exported jogoEscolhido, jogoAtual, escolherJogo, desenharJogo */

// The strip of covers and the hero of the chosen game.

const ROTULO_DA_SESSAO = { live: "No ar", teste: "Em teste" };
const FOLGA_DO_FIM_PX = 4;

let jogoEscolhido = lerLocal("jogo") ?? JOGO_PADRAO;

function jogoAtual() {
  return JOGOS.find((jogo) => jogo.id === jogoEscolhido) ?? JOGOS[0];
}

function escolherJogo(id) {
  jogoEscolhido = id;
  gravarLocal("jogo", id);
  desenharJogo();
  return acao("escolher_jogo", { jogo: id });
}

function desenharJogo() {
  const jogo = jogoAtual();
  const arte = $("heroi-arte");
  if (arte.getAttribute("src") !== jogo.capa) {
    arte.src = jogo.capa;
    reiniciarAnimacao(arte, "trocando");
  }
  $("jogo-nome").textContent = jogo.nome;
  $("jogo-descricao").textContent =
    jogo.descricao + (jogo.web ? "" : " Jogo Roblox em preparação.");
  for (const nome of document.querySelectorAll(".nome-janela")) {
    nome.textContent = nomeDaJanela(jogo);
  }
  for (const capa of $("capas").children) desenharCapa(capa, capa.dataset.jogo === jogo.id);
}

function desenharCapa(capa, escolhida) {
  const jaEra = capa.getAttribute("aria-checked") === "true";
  capa.setAttribute("aria-checked", escolhida);
  if (escolhida && !jaEra) capa.scrollIntoView({ block: "nearest", inline: "nearest" });

  capa.querySelector(".selo")?.remove();
  const modo = escolhida && painel?.modo;
  if (modo) capa.append(el("span", { class: `selo ${modo}` }, ROTULO_DA_SESSAO[modo]));
}

function montarCapas() {
  const faixa = $("capas");
  for (const { id, nome, cartaz } of JOGOS) {
    const atributos = { class: "capa", role: "radio", "data-jogo": id };
    const imagem = el("img", { src: cartaz, alt: nome });
    faixa.append(el("button", { ...atributos, onclick: () => escolherJogo(id) }, imagem));
  }

  function marcarFim() {
    const resta = faixa.scrollWidth - faixa.clientWidth - faixa.scrollLeft;
    faixa.classList.toggle("no-fim", resta <= FOLGA_DO_FIM_PX);
  }

  function rolarDeLado(evento) {
    if (Math.abs(evento.deltaY) <= Math.abs(evento.deltaX)) return;
    evento.preventDefault();
    faixa.scrollBy({ left: evento.deltaY });
  }

  faixa.addEventListener("wheel", rolarDeLado, { passive: false });
  faixa.addEventListener("scroll", marcarFim);
  addEventListener("resize", marcarFim);
  marcarFim();
}

montarCapas();
desenharJogo();
