/* global conectarLive, limitar, montarConfigurar */
/* exported iniciarLaco, criarTeclado, criarAvisoDeSinal, montarConfiguradorDoJogo, ligarNaLive,
   entregarAsRegras */

/**
 * Calls `quadro(dt, agora)` on every animation frame, dt in seconds and `agora` in ms. The step is
 * capped so that a stalled or hidden page resumes without a jump.
 */
function iniciarLaco(quadro, passoMaximo = 0.05) {
  let anterior = performance.now();
  requestAnimationFrame(function aCadaQuadro(agora) {
    // Asked for first: one frame that throws must not freeze the broadcast.
    requestAnimationFrame(aCadaQuadro);
    const dt = limitar((agora - anterior) / 1000, 0, passoMaximo);
    anterior = agora;
    quadro(dt, agora);
  });
}

/**
 * The game's "keydown" listener. `acoes` maps keys in lower case ("n", "1", "enter", " ") to what
 * they do. P opens the panel, and while that is open only Escape works.
 */
function criarTeclado(painel, acoes) {
  const teclas = new Map(Object.entries({ p: () => painel.alternar(true), ...acoes }));
  return (evento) => {
    if (painel.aberto()) {
      if (evento.key === "Escape") painel.alternar(false);
      return;
    }
    const digitando = evento.target?.matches?.("input, select, textarea");
    if (digitando || evento.ctrlKey || evento.metaKey || evento.altKey) return;
    // Some layouts have symbols on the digit row.
    const digito = evento.code?.match(/^Digit(\d)$/)?.[1];
    const acao = teclas.get(digito ?? evento.key?.toLowerCase());
    if (!acao) return;
    evento.preventDefault?.();
    acao();
  };
}

/**
 * Gives `sinal(estado)`, which shows the no-signal notice unless the feed is connected or in demo.
 * `texto` and `atraso` (ms that the state must last) are functions of the state.
 */
function criarAvisoDeSinal(elemento, { texto, atraso } = {}) {
  const textoPadrao = (estado) =>
    estado === "conectando"
      ? "Procurando o conector da live…"
      : "Sem conector da live: tentando de novo";
  let espera = null;
  return (estado) => {
    clearTimeout(espera);
    const mostrar = () => {
      elemento.textContent = (texto ?? textoPadrao)(estado);
      elemento.hidden = false;
    };
    if (estado === "conectado" || estado === "demo") elemento.hidden = true;
    else if (atraso) espera = setTimeout(mostrar, atraso(estado));
    else mostrar();
  };
}

/** The gift configurator, with its advanced button leading to the game's panel. */
function montarConfiguradorDoJogo(jogo, painel, opcoes, testar) {
  return montarConfigurar({ jogo, opcoes, testar, avancado: () => painel.alternar(true) });
}

/**
 * Connects a game to the feed and returns the live handle. `sinal` hears the feed's states, but of
 * "conectando" only once it has lasted, so that the notice does not flash at every start.
 */
function ligarNaLive({ demo, receber, sinal }) {
  const PACIENCIA_MS = 3000;
  sinal("demo");
  const live = conectarLive({
    demo: { ligado: false, ...demo },
    aoEvento: receber,
    aoEstado: (estado) => estado === "conectando" || sinal(estado),
  });
  setTimeout(() => live.estado === "conectando" && sinal("conectando"), PACIENCIA_MS);
  return live;
}

/**
 * Hands a game event to the operation of `regras` named after its type and returns the happenings:
 * `comentario(autor, texto)`, `curtida(autor, curtidas)`, `seguiu(autor)`, `compartilhou(autor)`
 * or `presente(autor, { nome, moedas, quantidade, faixa })`, where `moedas` is the whole send.
 */
function entregarAsRegras(regras, evento, configurador) {
  const autor = { ...evento.usuario, simulado: evento.simulado };
  let conteudo = evento.texto ?? evento.curtidas;
  if (evento.tipo === "presente") {
    const { nome, moedas, quantidade, total } = evento.presente;
    conteudo = { nome, moedas: total, quantidade, faixa: configurador.faixa(nome, moedas) };
  }
  return regras[evento.tipo]?.(autor, conteudo) ?? [];
}
