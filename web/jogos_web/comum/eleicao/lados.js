/* global module */

const SEM_LADO = -1;

/** Lower case, no accents, single spaces: "Rosa  Branca!" becomes "rosa branca". */
function normalizarTexto(texto) {
  return String(texto ?? "")
    .normalize("NFD")
    .replace(/[\u0300-\u036f]/g, "")
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, " ")
    .trim();
}

function hashTexto(texto) {
  let hash = 0;
  for (const letra of String(texto)) hash = (hash * 31 + letra.charCodeAt(0)) | 0;
  return Math.abs(hash);
}

function quemDe({ id, nick, avatar }) {
  return { id: String(id || nick || ""), nick: nick || "anônimo", avatar: avatar || null };
}

/** Points that cost nothing (comments, like packs), rationed for each viewer. */
class CotaDePontos {
  #ultimaVez = new Map();
  #naRodada = new Map();

  novaRodada() {
    this.#naRodada.clear();
  }

  /** The points that the viewer may add now, which are then booked; 0 when refused. */
  conceder(id, { pontos, intervalo = 0, teto = Infinity }, agora) {
    if (agora - (this.#ultimaVez.get(id) ?? -Infinity) < intervalo * 1000) return 0;
    const somados = this.#naRodada.get(id) ?? 0;
    const concedidos = Math.round(Math.min(pontos, teto - somados) * 100) / 100;
    if (!(concedidos > 0)) return 0;
    this.#ultimaVez.set(id, agora);
    this.#naRodada.set(id, somados + concedidos);
    return concedidos;
  }
}

/**
 * Which side each viewer supports, and how many points an interaction brings to it. A game turns
 * the `entrada` happenings into its own score. Sides last for the whole live, caps for a round.
 */
class Lados {
  escolhas = new Map();
  pendentes = new Map();
  /** While the audience is simulated: viewer id → side, or -1 for a viewer left to the rules. */
  ladoSimulado = null;

  #torcidas = [0, 0];
  #cotas = { comentario: new CotaDePontos(), curtida: new CotaDePontos() };
  #curtidasGuardadas = new Map();
  #seguidores = new Set();

  /** `regras` holds `comentario`, `curtida` and `seguiu`; a source without a rule is off. */
  constructor(candidatos, regras) {
    this.candidatos = candidatos;
    this.regras = regras;
  }

  novaRodada() {
    for (const cota of Object.values(this.#cotas)) cota.novaRodada();
  }

  torcida(lado) {
    return this.#torcidas[lado];
  }

  ladoDoPresente(nome) {
    return this.#ladoCom([normalizarTexto(nome)], ({ presente }) => presente.aceitos);
  }

  /** Only a whole message chooses, or one word repeated ("1 1 1"); "fora 1 kkk" does not. */
  ladoPorPalavras(texto, palavras) {
    const inteiro = normalizarTexto(texto);
    const distintas = new Set(inteiro.split(" "));
    return this.#ladoCom(distintas.size === 1 ? [inteiro, ...distintas] : [inteiro], palavras);
  }

  /** `moedas` are the coins of the whole send. Without a side they are held, never lost. */
  presente({ presente, quantidade = 1, moedas = 0, faixa = null, ...autor }) {
    const pontos = Math.round(moedas);
    if (!(pontos > 0)) return [];
    const quem = quemDe(autor);
    const envio = { pontos, presente, quantidade, faixa };
    let lado = this.#simulado(quem);
    if (lado === SEM_LADO) lado = this.ladoDoPresente(presente);
    if (lado === SEM_LADO) lado = this.escolhas.get(quem.id) ?? SEM_LADO;
    if (lado === SEM_LADO) return [this.#reter(quem, envio)];
    this.#lembrar(quem, lado);
    return [...this.liberar(lado, quem), Lados.#entrada("presente", lado, quem, envio)];
  }

  /** Everything held for a viewer enters a side, as one entry. */
  liberar(lado, quem) {
    const retido = this.pendentes.get(quem.id);
    if (!retido) return [];
    this.pendentes.delete(quem.id);
    const { pontos, presentes, faixa } = retido;
    const presente = [...new Set(presentes.map((envio) => envio.presente))].join(", ");
    const quantidade = presentes.reduce((soma, envio) => soma + envio.quantidade, 0);
    const envio = { pontos, presente, quantidade, faixa, liberado: true };
    return [Lados.#entrada("presente", lado, quem, envio)];
  }

  comentario({ texto, agora = Date.now(), ...autor }) {
    const quem = quemDe(autor);
    const acontecidos = [];
    let lado = this.ladoPorPalavras(texto, ({ comandos }) => comandos);
    if (lado === SEM_LADO) {
      lado = this.ladoPorPalavras(texto, Lados.#palavrasDoPresente);
      if (lado !== SEM_LADO) acontecidos.push({ tipo: "comentouPresente", lado, quem });
    }
    if (lado === SEM_LADO) lado = this.#simulado(quem);
    if (lado === SEM_LADO) return [];

    const anterior = this.escolhas.get(quem.id);
    this.#lembrar(quem, lado);
    if (anterior !== lado) {
      acontecidos.push({ tipo: "escolha", lado, quem, trocou: anterior !== undefined });
    }
    acontecidos.push(...this.liberar(lado, quem));
    return [...acontecidos, ...this.#microPonto("comentario", lado, quem, agora)];
  }

  /** Likes fill one pack at most, so a burst of 500 is worth no more than a full pack. */
  curtida({ curtidas = 1, agora = Date.now(), ...autor }, pontosDoLado) {
    const { cada, pontos } = this.regras.curtida ?? {};
    if (!(cada > 0 && pontos > 0)) return [];
    const quem = quemDe(autor);
    const novas = Math.max(1, Math.round(curtidas) || 1);
    const guardadas = Math.min(cada, (this.#curtidasGuardadas.get(quem.id) ?? 0) + novas);
    this.#curtidasGuardadas.set(quem.id, guardadas);
    if (guardadas < cada) return [];
    const entradas = this.#microPonto("curtida", this.ladoDoFa(quem, pontosDoLado), quem, agora);
    if (entradas.length > 0) this.#curtidasGuardadas.delete(quem.id);
    return entradas;
  }

  /** Counts once in a live, because the platform sends follows again. */
  seguiu(autor, pontosDoLado) {
    const quem = quemDe(autor);
    const pontos = this.regras.seguiu?.pontos;
    if (!(pontos > 0) || this.#seguidores.has(quem.id)) return [];
    this.#seguidores.add(quem.id);
    return [Lados.#entrada("seguiu", this.ladoDoFa(quem, pontosDoLado), quem, { pontos })];
  }

  /** The side of a viewer who likes or follows. One who never chose joins the weaker side. */
  ladoDoFa(quem, pontosDoLado) {
    let lado = this.escolhas.get(quem.id) ?? this.#simulado(quem);
    if (lado === SEM_LADO) {
      const vantagem = this.torcida(0) - this.torcida(1) || pontosDoLado(0) - pontosDoLado(1);
      lado = vantagem > 0 ? 1 : 0;
    }
    this.#lembrar(quem, lado);
    return lado;
  }

  #simulado({ id }) {
    return this.ladoSimulado?.(id) ?? SEM_LADO;
  }

  #ladoCom(textos, palavras) {
    if (!textos[0]) return SEM_LADO;
    return this.candidatos.findIndex((candidato) =>
      palavras(candidato)?.some((palavra) => textos.includes(normalizarTexto(palavra))),
    );
  }

  #lembrar({ id }, lado) {
    if (this.escolhas.has(id)) this.#torcidas[this.escolhas.get(id)]--;
    this.escolhas.set(id, lado);
    this.#torcidas[lado]++;
  }

  #reter(quem, { pontos, presente, quantidade, faixa }) {
    const retido = this.pendentes.get(quem.id) ?? { quem, pontos: 0, presentes: [], faixa: null };
    retido.pontos += pontos;
    retido.presentes.push({ presente, quantidade });
    if (faixa !== null) retido.faixa = Math.max(retido.faixa ?? faixa, faixa);
    this.pendentes.set(quem.id, retido);
    return { tipo: "pendente", quem, pontos: retido.pontos, presente, quantidade };
  }

  #microPonto(fonte, lado, quem, agora) {
    const pontos = this.#cotas[fonte].conceder(quem.id, this.regras[fonte] ?? {}, agora);
    return pontos > 0 ? [Lados.#entrada(fonte, lado, quem, { pontos })] : [];
  }

  static #palavrasDoPresente({ presente: { nome, aceitos = [], palavras = [] } }) {
    return [nome, ...aceitos, ...palavras];
  }

  static #entrada(fonte, lado, quem, envio) {
    const { pontos, presente = null, quantidade = 0, liberado = false, faixa = null } = envio;
    return { tipo: "entrada", fonte, lado, quem, pontos, presente, quantidade, liberado, faixa };
  }
}

if (typeof module === "object") module.exports = { Lados, normalizarTexto, hashTexto, quemDe };
