/* global conectarLive, hashTexto, normalizarEvento */
/* exported Pacotes */

/** The two-sided games take their audience as live packets, whoever sends them. */
const Pacotes = {
  TIPOS: {
    presente: "gift",
    comentario: "chat",
    curtida: "like",
    seguiu: "follow",
    compartilhou: "share",
  },
  ID_DE_TESTE: /^teste\d+$/,
  MOEDAS_DE_TESTE: [1, 1, 5, 10, 30, 99, 199, 500, 1000],

  /** The packet that the connector would have sent for a game event. */
  doEvento({ tipo, usuario, presente, texto, curtidas }) {
    let data = {};
    if (tipo === "comentario") data = { text: texto };
    if (tipo === "curtida") data = { count: curtidas };
    if (tipo === "presente") {
      const { nome, moedas, quantidade = 1, total = moedas * quantidade } = presente;
      data = { name: nome, count: quantidade, coins: moedas, total_coins: total };
    }
    const user = { id: usuario.id, nickname: usuario.nome, avatar: usuario.foto ?? null };
    return { type: Pacotes.TIPOS[tipo], ts: Date.now() / 1000, user, data };
  },

  /** A test gift from the sender with this id; `presente` is `{ nome, moedas }`. */
  deTeste(id, presente) {
    return Pacotes.doEvento({ tipo: "presente", usuario: { id, nome: id }, presente });
  },

  /** A side's symbol gift at a random price, for the test keys. */
  presenteSorteado({ presente }) {
    const precos = Pacotes.MOEDAS_DE_TESTE;
    return { nome: presente.aceitos[0], moedas: precos[Math.floor(Math.random() * precos.length)] };
  },

  /**
   * Checks a packet and hands it to the matching operation of `regras` (a `Lados`, or rules with
   * the same four). `faixa(nome, moedas)` gives the streamer's choice for a gift.
   */
  entregar(pacote, regras, { agora, faixa, pontosDoLado }) {
    const evento = normalizarEvento(pacote);
    if (!evento) return [];
    const { tipo, usuario, presente, texto, curtidas } = evento;
    const autor = { id: usuario.id, nick: usuario.nome, avatar: usuario.foto, agora };
    if (tipo === "comentario") return regras.comentario({ ...autor, texto });
    if (tipo === "curtida") return regras.curtida({ ...autor, curtidas }, pontosDoLado);
    if (tipo === "seguiu") return regras.seguiu(autor, pontosDoLado);
    if (tipo !== "presente") return [];
    const { nome, moedas, quantidade, total } = presente;
    const escolha = faixa?.(nome, moedas || total / quantidade) ?? null;
    return regras.presente({ ...autor, presente: nome, quantidade, moedas: total, faixa: escolha });
  },

  /** The simulator's viewers name no side, so each gets a fixed one. Test senders do name theirs. */
  ladoSimulado(id) {
    return Pacotes.ID_DE_TESTE.test(id) ? -1 : hashTexto(id) % 2;
  },

  /**
   * Opens the feed and returns the live handle. `receber` gets every packet, the demo audience's
   * too, and `lados.ladoSimulado` follows the connector's mode.
   */
  conectar({ porta, lados, receber, aoEstado, demo }) {
    const entregar = (pacote, { modo }) => {
      lados.ladoSimulado = modo === "mock" ? Pacotes.ladoSimulado : null;
      receber(pacote);
    };
    return conectarLive({
      ws: `ws://127.0.0.1:${porta}`,
      demo,
      aoEstado,
      aoPacote: entregar,
      aoEvento: (evento, live) => live.modo === "demo" && entregar(Pacotes.doEvento(evento), live),
    });
  },
};
