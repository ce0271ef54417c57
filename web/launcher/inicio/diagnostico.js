/* global $, el, inteiro, abrirDialogoAvulso, VexloBeta */

// The dialog that compares what the page has received with what the game reports.

const REDESENHAR_DIAGNOSTICO_MS = 1000;
const NOTA_DO_DIAGNOSTICO =
  "Painel: totais desta conexão. Jogo: totais desde que a janela abriu. Receber um comentário não significa pontuar: cada jogo aplica suas regras. Na corrida, teste 1 ou 2; no Pipa Combate, um comentário pode colocar a pipa em jogo.";

function linhasDoDiagnostico({ transport, tiktok, counts, lastEventAt, game }) {
  const totais = (comentarios, presentes) =>
    `${inteiro(comentarios)} comentários · ${inteiro(presentes)} presentes`;
  const ultimo = lastEventAt ? new Date(lastEventAt).toLocaleTimeString("pt-BR") : "nenhum";
  const doJogo = game
    ? [
        `Jogo: ${game.modo} · conexão local ${game.estado}`,
        `No jogo: ${totais(game.comentarios, game.presentes)} · ${inteiro(game.erros)} erros`,
        game.ultimoErro && `Último erro: ${game.ultimoErro}`,
      ]
    : [
        "Jogo: sem confirmação recente de recebimento",
        "Abra o jogo para acompanhar o recebimento.",
      ];
  return [
    `Conexão local do painel: ${transport ? "aberta" : "fechada"}`,
    `TikTok: ${tiktok}`,
    `Painel: ${totais(counts.chat, counts.gift)}`,
    `Último evento no painel: ${ultimo}`,
    ...doJogo,
  ].filter(Boolean);
}

function abrirDiagnostico() {
  const lista = el("ul", { class: "diagnostico num" });
  function redesenhar() {
    const linhas = linhasDoDiagnostico(VexloBeta.diagnostics);
    lista.replaceChildren(...linhas.map((linha) => el("li", {}, linha)));
  }
  redesenhar();
  const temporizador = setInterval(redesenhar, REDESENHAR_DIAGNOSTICO_MS);
  abrirDialogoAvulso(
    {
      id: "vx-eventos-dialogo",
      classe: "largo",
      titulo: "Diagnóstico dos eventos",
      aoFechar: () => clearInterval(temporizador),
    },
    lista,
    el("p", { class: "vx-nota" }, NOTA_DO_DIAGNOSTICO),
  );
}

$("vx-eventos").addEventListener("click", abrirDiagnostico);
