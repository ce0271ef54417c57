/* exported Contagem */

/** What the audience did during one session, counted from the feed's packets. */
class Contagem {
  static MAX_RECENTES = 100;

  /** Never reset, so that the launcher's sounds cannot take a new gift for one already heard. */
  static #seq = 0;

  counts = { chat: 0, gift: 0, like: 0, follow: 0, share: 0 };
  events = 0;
  likes = 0;
  coins = 0;
  recent = [];
  lastEventAt = null;
  doadores = new Map();

  /** A packet's field when it holds a number, else the fallback. */
  static #numeroOu(valor, fallback) {
    return Number.isFinite(valor) ? valor : fallback;
  }

  /** Counts a packet and tells whether it was an interaction. */
  contar(pacote, agoraMs) {
    if (!Object.hasOwn(this.counts, pacote.type)) return false;
    this.counts[pacote.type] += 1;
    this.events += 1;
    this.lastEventAt = agoraMs;

    const dados = pacote.data ?? {};
    if (pacote.type === "like") this.likes += Contagem.#numeroOu(dados.count, 0) || 1;
    if (pacote.type === "gift") this.#contarPresente(pacote.user ?? {}, dados);
    return true;
  }

  #contarPresente(usuario, dados) {
    // A count of 0 stays 0: only a count that is missing, or no number, means a single gift.
    const quantidade = Contagem.#numeroOu(dados.count, 1);
    const total =
      Contagem.#numeroOu(dados.total_coins, 0) || Contagem.#numeroOu(dados.coins, 0) * quantidade;
    const moedas = Math.max(0, total);
    const nickname = String(usuario.nickname || usuario.id || "Espectador");
    const presente = String(dados.name || "Presente");

    this.coins += moedas;
    this.recent.push({ seq: ++Contagem.#seq, nickname, presente, quantidade, moedas });
    if (this.recent.length > Contagem.MAX_RECENTES) this.recent.shift();

    const chave = String(usuario.id || nickname);
    const doador = this.doadores.get(chave) ?? { nickname, moedas: 0, presentes: 0 };
    doador.moedas += moedas;
    doador.presentes += 1;
    this.doadores.set(chave, doador);
  }

  /** The counters of a live record. */
  totais() {
    return {
      moedas: this.coins,
      comentarios: this.counts.chat,
      curtidas: this.likes,
      seguidores: this.counts.follow,
      compartilhamentos: this.counts.share,
      presentes: this.counts.gift,
      eventos: this.events,
      espectadores_pico: 0,
      avatares: 0,
      // fromEntries defines own keys, so a donor called "__proto__" is kept like any other.
      doadores: Object.fromEntries(this.doadores),
    };
  }
}
