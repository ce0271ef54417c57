/* global $, el, definirTexto, inteiro, umaCasa, duracaoCurta, textoDoErro, Camadas, Historico */
/* global invocar, mostrarTela, nomeDoJogo, graficoDeMoedas */
/* exported carregarDesempenho */

// "Meu desempenho": the history of this computer's real lives.

const COLUNAS_DAS_LIVES = 7;
const DOADORES_POR_LIVE = 5;
const SEM_ESTIMATIVA = ["Líquido estimado", "—", "ouro destaque"];

const desempenho = { dias: 30, pagina: 1, pedido: 0 };

async function lerDesempenho({ dias, pagina }) {
  const ate = Date.now() / 1000;
  const desde = dias ? ate - dias * Historico.DIA_S : 0;
  const [historico, doadores] = await Promise.all([
    invocar("minhas_lives", { dias, pagina }),
    invocar("top_doadores", { desde, ate }).catch(() => []),
  ]);
  const nunca =
    !historico.lives && (!dias || !(await invocar("minhas_lives", { dias: 0, pagina: 1 })).lives);
  return { historico, doadores, nunca };
}

async function carregarDesempenho() {
  const pedido = ++desempenho.pedido;
  try {
    const resposta = await lerDesempenho(desempenho);
    if (pedido !== desempenho.pedido) return;
    definirTexto($("desempenho-erro"), "");
    desenharDesempenho(resposta);
  } catch (erro) {
    if (pedido === desempenho.pedido) definirTexto($("desempenho-erro"), textoDoErro(erro));
  }
}

function desenharDesempenho({ historico, doadores, nunca }) {
  $("desempenho-vazio").hidden = !nunca;
  $("desempenho-dados").hidden = $("periodos").hidden = nunca;
  if (nunca) return;

  desenharNumeros($("desempenho-totais"), [
    ["Lives", inteiro(historico.lives)],
    ["Horas ao vivo", umaCasa(historico.horas)],
    ["Moedas", inteiro(historico.moedas), "ouro"],
    SEM_ESTIMATIVA,
    ["Moedas por hora", inteiro(historico.moedas_por_hora), "ouro"],
  ]);
  $("desempenho-grafico").replaceChildren(graficoDeMoedas(historico.serie));
  desenharLives(historico.lista);
  desenharDoadores(
    $("desempenho-doadores"),
    doadores,
    "Nenhum presente gravado neste PC no período.",
  );
}

function desenharNumeros(alvo, numeros) {
  const numero = ([rotulo, valor, classe]) =>
    el("div", { class: classe }, el("dt", {}, rotulo), el("dd", { class: "num" }, valor));
  alvo.replaceChildren(...numeros.map(numero));
}

function desenharDoadores(alvo, doadores, textoSemDoadores) {
  const linha = ({ nickname, moedas }) =>
    el("li", {}, el("span", {}, nickname), el("b", { class: "num" }, `${moedas} moedas`));
  alvo.replaceChildren(
    doadores.length
      ? el("ol", { class: "doadores" }, doadores.map(linha))
      : el("p", {}, textoSemDoadores),
  );
}

function desenharLives({ itens, total, pagina, por_pagina }) {
  const nenhuma = el("td", { colspan: COLUNAS_DAS_LIVES }, "Nenhuma live real neste período.");
  const linhas = itens.length ? itens.map(linhaDaLive) : [el("tr", {}, nenhuma)];
  $("desempenho-lives").replaceChildren(...linhas);

  const paginas = Math.max(1, Math.ceil(total / por_pagina));
  $("paginas").hidden = paginas === 1;
  $("pagina-atual").textContent = `Página ${pagina} de ${paginas}`;
  $("pagina-anterior").disabled = pagina <= 1;
  $("pagina-seguinte").disabled = pagina >= paginas;
}

function inicioDaLive(live) {
  return new Date(live.inicio * 1000).toLocaleString("pt-BR", {
    weekday: "short",
    day: "2-digit",
    month: "2-digit",
    hour: "2-digit",
    minute: "2-digit",
  });
}

function linhaDaLive(live) {
  function aoTeclar(evento) {
    if (evento.key !== "Enter" && evento.key !== " ") return;
    evento.preventDefault();
    abrirDetalhesDaLive(live);
  }
  return el(
    "tr",
    { tabindex: 0, onclick: () => abrirDetalhesDaLive(live), onkeydown: aoTeclar },
    el("td", {}, inicioDaLive(live)),
    el("td", {}, nomeDoJogo(live.jogo)),
    el("td", {}, duracaoCurta(live.duracao_s)),
    el("td", { class: "ouro" }, inteiro(live.moedas)),
    el("td", {}, inteiro(live.espectadores_pico)),
    el("td", {}, inteiro(live.avatares)),
    el("td", {}, inteiro(live.comentarios)),
  );
}

async function abrirDetalhesDaLive(live) {
  $("live-quando").textContent = inicioDaLive(live);
  $("live-titulo").textContent = nomeDoJogo(live.jogo);
  desenharNumeros($("live-numeros"), [
    ["Duração", duracaoCurta(live.duracao_s)],
    ["Moedas", inteiro(live.moedas), "ouro"],
    SEM_ESTIMATIVA,
    ["Pico de espectadores", inteiro(live.espectadores_pico)],
    ["Avatares na tela", inteiro(live.avatares)],
    ["Comentários", inteiro(live.comentarios)],
    ["Curtidas", inteiro(live.curtidas)],
    ["Novos seguidores", inteiro(live.seguidores)],
  ]);
  desenharDoadores($("live-doadores"), [], "Lendo a gravação…");
  Camadas.abrirDialogo($("dialogo-live"));

  const periodo = { desde: live.inicio, ate: live.fim ?? live.inicio + live.duracao_s };
  const doadores = await invocar("top_doadores", periodo).catch(() => []);
  const primeiros = doadores.slice(0, DOADORES_POR_LIVE);
  desenharDoadores($("live-doadores"), primeiros, "A gravação desta live não está neste PC.");
}

function irParaPagina(pagina) {
  desempenho.pagina = pagina;
  carregarDesempenho();
}

for (const botao of $("periodos").children) {
  botao.addEventListener("click", () => {
    for (const outro of $("periodos").children) outro.setAttribute("aria-pressed", outro === botao);
    desempenho.dias = Number(botao.dataset.dias);
    irParaPagina(1);
  });
}
$("pagina-anterior").addEventListener("click", () => irParaPagina(desempenho.pagina - 1));
$("pagina-seguinte").addEventListener("click", () => irParaPagina(desempenho.pagina + 1));
$("desempenho-escolher").addEventListener("click", () => mostrarTela("inicio"));
