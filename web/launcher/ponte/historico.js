/* global lerLista, gravarJson */
/* exported Historico */

/** The records of the real lives made on this computer, and the figures drawn from them. */
const Historico = (() => {
  const MAX_LIVES = 200;
  const POR_PAGINA = 10;
  const DIA_S = 86_400;
  const MIN_DIAS = 7;
  const MAX_DIAS = 366;

  // Swedish dates are written YYYY-MM-DD.
  const calendario = new Intl.DateTimeFormat("sv-SE", { timeZone: "America/Sao_Paulo" });
  const diaDe = (segundos) => calendario.format(segundos * 1000);
  const somar = (lives, campo) => lives.reduce((soma, live) => soma + live[campo], 0);

  function guardar(live) {
    gravarJson("lives", [live, ...lerLista("lives")].slice(0, MAX_LIVES));
  }

  function diasDesdeAPrimeira(lives, agora) {
    const primeira = Math.min(agora, ...lives.map((live) => live.inicio));
    return Math.min(MAX_DIAS, Math.max(MIN_DIAS, Math.ceil((agora - primeira) / DIA_S) + 1));
  }

  function seriePorDia(lives, dias, agora) {
    const serie = new Map();
    for (let atras = dias - 1; atras >= 0; atras--) {
      const dia = diaDe(agora - atras * DIA_S);
      serie.set(dia, { dia, lives: 0, moedas: 0 });
    }
    for (const live of lives) {
      const ponto = serie.get(diaDe(live.inicio));
      if (!ponto) continue;
      ponto.lives += 1;
      ponto.moedas += live.moedas;
    }
    return [...serie.values()];
  }

  /** Totals, daily series and one page of the last `dias` days; 0 days means all of them. */
  function resumir({ dias = 30, pagina = 1 } = {}) {
    const agora = Date.now() / 1000;
    const lives = lerLista("lives").filter((live) => !dias || live.inicio >= agora - dias * DIA_S);
    const segundos = somar(lives, "duracao_s");
    const moedas = somar(lives, "moedas");
    return {
      lives: lives.length,
      horas: Math.round(segundos / 360) / 10,
      moedas,
      liquido_brl: 0,
      moedas_por_hora: segundos ? Math.round((moedas * 3600) / segundos) : 0,
      serie: seriePorDia(lives, dias || diasDesdeAPrimeira(lives, agora), agora),
      lista: {
        itens: lives.slice((pagina - 1) * POR_PAGINA, pagina * POR_PAGINA),
        total: lives.length,
        pagina,
        por_pagina: POR_PAGINA,
      },
      melhor_jogo: null,
      melhor_horario: null,
    };
  }

  /** The donors of the lives that began between two moments, most coins first. */
  function doadores({ desde, ate }) {
    const somas = new Map();
    const lives = lerLista("lives").filter((live) => live.inicio >= desde && live.inicio <= ate);
    for (const [chave, doador] of lives.flatMap((live) => Object.entries(live.doadores ?? {}))) {
      const soma = somas.get(chave) ?? { nickname: doador.nickname, moedas: 0, presentes: 0 };
      soma.moedas += doador.moedas;
      soma.presentes += doador.presentes;
      somas.set(chave, soma);
    }
    return [...somas.values()].sort((a, b) => b.moedas - a.moedas);
  }

  return { DIA_S, guardar, resumir, doadores };
})();
