/* global inteiro */
/* exported Sinais */

/** What the status model means to the streamer. A signal is a pair: lamp state and text. */
const Sinais = (() => {
  const ESTADO_TIKTOK = new Map([
    ["conectado", ["ok", "conectado"]],
    ["conectando", ["espera", "conectando"]],
    ["religando", ["espera", "religando"]],
    ["live_offline", ["erro", "live fora do ar"]],
    ["usuario_nao_encontrado", ["erro", "@ não encontrado"]],
    ["restrito", ["erro", "live restrita"]],
    ["erro", ["erro", "não conectou"]],
  ]);
  const PAROU = ["erro", "parou"];
  const PROCURANDO = ["espera", "procurando"];

  /** The TikTok signal; `conectado` and `parado` are where the card and the drawer differ. */
  function tiktok({ modo, conector_vivo, sessao }, conectado, parado) {
    if (modo === "teste") return ["ok", "simulado"];
    if (!modo) return ["", "desligado"];
    if (!conector_vivo) return parado;
    if (sessao.tiktok_conectado) return conectado;
    if (sessao.estado_tiktok === "conectado") return PROCURANDO;
    return ESTADO_TIKTOK.get(sessao.estado_tiktok) ?? PROCURANDO;
  }

  function doConector({ modo, conector_vivo }, rodando, textoSemSessao) {
    if (conector_vivo) return rodando;
    return modo ? PAROU : ["", textoSemSessao];
  }

  function feed(painel, textoLigado, textoSemSessao) {
    const rodando = painel.status.feeder_conectado ? ["ok", textoLigado] : ["espera", "ligando"];
    return doConector(painel, rodando, textoSemSessao);
  }

  function jogo({ modo, status }, textoAberto, textoFaltando) {
    if (status.jogo_conectado) return ["ok", textoAberto];
    return modo ? ["espera", textoFaltando] : ["", "fechado"];
  }

  function cartao(painel) {
    return {
      tiktok: tiktok(painel, ESTADO_TIKTOK.get("conectado"), PAROU),
      presentes: feed(painel, "chegando", "desligado"),
      jogo: jogo(painel, "aberto", "abra o jogo"),
    };
  }

  function etapas(painel) {
    return {
      tiktok: tiktok(painel, ["ok", `@${painel.usuario}`], ["erro", "procurando"]),
      leitor: doConector(painel, ["ok", "lendo"], "parado"),
      ponte: feed(painel, "conectada", "parada"),
      relay: ["ok", `${inteiro(painel.status.eventos)} eventos`],
      jogo: jogo(painel, "conectado", "fechado"),
    };
  }

  /** Why the live cannot be joined, or an empty text. */
  function aviso({ modo, usuario, sessao }) {
    if (modo !== "live") return "";
    switch (sessao.estado_tiktok) {
      case "usuario_nao_encontrado":
        return `Não achei @${usuario} no TikTok. Confira se o @ está certo (sem espaços); contas que nunca fizeram live também não aparecem.`;
      case "live_offline":
        return `Sua live ainda não está no ar. Clique em Entrar ao vivo no TikTok com @${usuario}: o launcher tenta de novo sozinho.`;
      case "restrito":
        return "Sua live tem restrição de idade, e o TikTok não deixa ler os comentários dela. Tire a restrição nas configurações da live.";
      case "erro":
        return "Não consegui ligar na sua live depois de várias tentativas. Pare e tente de novo em alguns minutos.";
      default:
        return "";
    }
  }

  /** The drawer's advice about the first stage that is not working, or an empty text. */
  function dica(painel) {
    const { modo, usuario, conector_vivo, sessao, status } = painel;
    if (!modo) return "";
    if (aviso(painel)) return aviso(painel);
    if (modo === "live" && conector_vivo && !sessao.tiktok_conectado) {
      return `Ainda não chegou nada da live de @${usuario}. Confira se você já está ao vivo no TikTok com esse @.`;
    }
    if (!status.jogo_conectado) {
      return "O jogo ainda não está puxando eventos. Abra o jogo (no Roblox Studio, aperte Zudo) pra ver a live acontecendo.";
    }
    if (conector_vivo && !status.feeder_conectado) {
      return "A ponte está tentando falar com o relay. Se demorar mais de 30 segundos, veja o registro da Ponte.";
    }
    return "";
  }

  return { cartao, etapas, aviso, dica };
})();
