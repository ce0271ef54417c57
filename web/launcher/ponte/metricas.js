/* global lerLista, gravarJson, textoDoErro, Nativo, VexloAccount */
/* exported Metricas */

/** Summaries of finished lives, queued until the web API accepts them for their account. */
const Metricas = (() => {
  const FILA = "metrics.pending";
  const POR_ENVIO = 20;
  const REENVIO_MS = 60_000;

  let enviando = false;
  let erro = "";

  function resumoDa(live) {
    const inicio = Math.floor(live.inicio);
    const fim = Math.floor(live.fim);
    return {
      id: live.id_live,
      game: live.jogo,
      started_at: inicio,
      ended_at: fim,
      duration_seconds: fim - inicio,
      interactions: live.eventos,
      comments: live.comentarios,
      likes: live.curtidas,
      follows: live.seguidores,
      shares: live.compartilhamentos,
      gifts: live.presentes,
      gift_coins: live.moedas,
    };
  }

  function enfileirar(live) {
    gravarJson(FILA, [...lerLista(FILA), { user_id: live.owner, session: resumoDa(live) }]);
    enviar();
  }

  async function esvaziarFilaDe(usuario) {
    const enviadas = new Set();
    const foiEnviada = (item) => item.user_id === usuario && enviadas.has(item.session.id);
    const pendente = (item) => item.user_id === usuario && !foiEnviada(item);

    // A request is made in the name of whoever is logged in when it starts.
    while (VexloAccount.currentUserId() === usuario) {
      const lote = lerLista(FILA).filter(pendente).slice(0, POR_ENVIO);
      if (!lote.length) return;
      const sessions = lote.map((item) => item.session);
      await Nativo.invoke("shop_request", { action: "metrics", payload: { sessions } });
      for (const { id } of sessions) enviadas.add(id);
      const restantes = lerLista(FILA).filter((item) => !foiEnviada(item));
      gravarJson(FILA, restantes);
    }
  }

  async function enviar() {
    const usuario = VexloAccount.currentUserId();
    if (enviando || !Nativo.invoke || usuario == null) return;
    enviando = true;
    try {
      await esvaziarFilaDe(usuario);
      erro = "";
    } catch (falha) {
      erro = textoDoErro(falha);
      console.warn("[Vexlo] Métricas aguardando sincronização:", erro);
    } finally {
      enviando = false;
    }
  }

  setInterval(enviar, REENVIO_MS);

  return { enfileirar, enviar, situacao: () => ({ pending: lerLista(FILA).length, error: erro }) };
})();
