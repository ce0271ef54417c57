// The six games' rules as their pages play them, with no page: each takes packets, plays its rounds
// or matches frame by frame on a clock of the caller's, and tells a `CoinLedger` where gifts went.
import { loadClubRules } from "../../tests/support/club-games.js";
import { loadScripts, plain } from "../../tests/support/scripts.js";
import { donorCoins } from "./coin-ledger.js";

const SIDE_SCRIPTS = ["live", "pagina/util", "pagina/config"].concat(
  ["candidatos", "lados", "placar", "pacotes", "relogio"].map((name) => `eleicao/${name}`),
);
const TICK_SECONDS = 0.1;
/** The race page's count-down starts after a still moment; the photo shows within 4 s. */
const RACE_PAGE = { still: 0.8, photo: 4 };
const NO_CHOICE = { faixa: () => null };

/** A two-sided game's scripts on a page with nothing saved and a plain address. */
function loadSideGame(game, scripts) {
  const page = { location: { search: "" }, localStorage: { getItem: () => null } };
  const files = [
    ...SIDE_SCRIPTS.map((name) => `jogos_web/comum/${name}.js`),
    ...["preset", "config", ...scripts].map((name) => `jogos_web/${game}/${name}.js`),
  ];
  return loadScripts(files, page);
}

const sidesOf = (candidatos) =>
  candidatos.map(({ comandos, presente }) => ({
    peso: 1,
    commands: comandos,
    gift: presente.aceitos[0],
  }));

/**
 * Tells the ledger about a packet on its way into `lados` (a `Lados`) during `round`. A gift goes to
 * the side that its symbol names, else to the viewer's, else it is held; a comment that chooses a
 * side releases what was held.
 */
function intoSides(lados, ledger, { packet, viewer, chose }, round, deliver) {
  if (packet.type === "gift") {
    const symbol = lados.ladoDoPresente(packet.data.name);
    const side = symbol >= 0 ? symbol : (lados.escolhas.get(packet.user.id) ?? null);
    if (side !== null) ledger.release(viewer, side, round);
    ledger.send(viewer, packet.data.total_coins, side, round);
  }
  const happenings = deliver();
  if (chose >= 0) ledger.release(viewer, chose, round);
  return happenings;
}

const heldBy = (lados) =>
  [...lados.pendentes.values()].reduce((sum, { pontos }) => sum + pontos, 0);

/**
 * The flow of the battle's and the vote's pages: a timed round with overtimes, then an interlude
 * in which whatever arrives already counts for the next round. `rules` has `numero`, `total`,
 * `fimDoTempo`, `encerrar` and `novaRodada`; `counted()` gives the coins of the round by side.
 */
class TimedRounds {
  phase = "rodada";
  #sinceTick = 0;

  constructor({ rules, relogio, interlude, tick, counted, ledger }) {
    Object.assign(this, { rules, relogio, interlude, tick, counted, ledger });
    relogio.marcar();
  }

  get round() {
    return this.rules.numero;
  }

  frame(dt) {
    this.#sinceTick += dt;
    if (this.#sinceTick < TICK_SECONDS) return;
    this.#sinceTick -= TICK_SECONDS;
    const { rules, relogio } = this;
    if (this.phase !== "rodada") {
      if (relogio.restante() > 0) return;
      this.phase = "rodada";
      return relogio.marcar();
    }
    this.tick?.();
    if (relogio.restante() > 0) return;
    const decision = rules.fimDoTempo(relogio.prorrogacoes);
    if (decision === "recomecar") relogio.marcar();
    else if (decision === "prorrogar") relogio.prorrogar();
    else this.#close();
  }

  /** Closes the round now played, as at the end of the evening. */
  finish() {
    this.ledger.close(this.rules.numero, this.counted());
  }

  #close() {
    const { rules, relogio } = this;
    if (rules.total() === 0) {
      rules.numero--;
      rules.novaRodada();
      return relogio.marcar();
    }
    this.finish();
    rules.encerrar();
    rules.novaRodada();
    this.phase = "intervalo";
    relogio.marcar(this.interlude);
  }
}

/**
 * The battle keeps its `Lados` to itself. That calls `ladoSimulado` as its own method, and a
 * function that answers -1 leaves every viewer to the rules, as null does.
 */
function sidesOfBattle(rules) {
  let lados = null;
  rules.ladoSimulado = function () {
    lados = this;
    return -1;
  };
  rules.comentario({ id: "", texto: "", agora: 0 });
  return lados;
}

function batalha(ledger, clock) {
  const { Batalha, Config, Pacotes, RelogioDaRodada } = loadSideGame("batalha", ["regras"]);
  const { config } = Config.carregar();
  const rules = new Batalha(config);
  const lados = sidesOfBattle(rules);
  return {
    sides: sidesOf(config.lados),
    rounds: new TimedRounds({
      rules,
      ledger,
      relogio: new RelogioDaRodada(config.rodada, () => clock.ms),
      interlude: config.rodada.vitoria,
      tick: () => rules.tique(clock.ms),
      counted: () =>
        donorCoins(
          rules.lados.map(({ doadores }) => doadores),
          "pontos",
        ),
    }),
    receive(arrival, meter) {
      const jogo = { ...NO_CHOICE, agora: clock.ms };
      const deliver = () => meter(() => Pacotes.entregar(arrival.packet, rules, jogo));
      return intoSides(lados, ledger, arrival, rules.numero, deliver);
    },
    held: () => heldBy(lados),
  };
}

function urna(ledger, clock) {
  const { CANDIDATOS, Config, RelogioDaRodada, Urna } = loadSideGame("urna", ["regras"]);
  const { config } = Config.carregar();
  const rules = new Urna({ ...config, ...NO_CHOICE }, CANDIDATOS);
  const { apuracao, vitoria } = config.rodada;
  return {
    sides: sidesOf(CANDIDATOS),
    rounds: new TimedRounds({
      rules,
      ledger,
      relogio: new RelogioDaRodada(config.rodada, () => clock.ms),
      // The count shows for at least 4.6 s, then the winner.
      interlude: Math.max(4.6, apuracao || 6) + vitoria,
      counted: () => donorCoins(rules.doadores, "votos"),
    }),
    receive(arrival, meter) {
      const packet = { ...arrival.packet, agora: clock.ms };
      const deliver = () => meter(() => rules.receber(packet));
      return intoSides(rules.lados, ledger, arrival, rules.numero, deliver);
    },
    held: () => heldBy(rules.lados),
  };
}

/**
 * The race page's flow: "largada" (the count-down) → "correndo" → "chegada" (the photo) → "podio".
 * What arrives outside a race waits in an `Espera` for the next start.
 */
class Races {
  phase = "largada";
  time = 0;
  #waiting = [];

  constructor({ rules, config, espera, ledger, clock, deliver }) {
    Object.assign(this, { rules, config, espera, ledger, clock, deliver });
  }

  get round() {
    return this.rules.numero;
  }

  receive(arrival) {
    if (this.phase === "correndo") return this.deliver(arrival);
    this.espera.guardar(arrival.packet);
    this.#waiting.push(arrival);
    return [];
  }

  frame(dt) {
    const { rules, config } = this;
    this.time += dt;
    if (this.phase === "largada") {
      if (this.time >= RACE_PAGE.still + 3 * Math.max(0.5, config.largada / 3)) this.#start();
    } else if (this.phase === "correndo") {
      const finished = rules.avancar(dt, this.clock.ms).some(({ tipo }) => tipo === "chegada");
      if (finished) this.#close();
    } else if (this.phase === "chegada") {
      if (this.time >= RACE_PAGE.photo + config.chegada) this.#enter("podio");
    } else if (this.time >= config.podio) {
      rules.novaCorrida();
      this.#enter("largada");
    }
  }

  /** The coins of a race that waited in the `Espera` and never reached the rules. */
  waiting() {
    return this.#waiting.reduce((sum, { packet }) => sum + (packet.data.total_coins ?? 0), 0);
  }

  /** Closes the race at the end of the evening, unless it has finished already. */
  finish() {
    if (this.phase === "largada" || this.phase === "correndo") this.#close();
  }

  #close() {
    this.ledger.close(this.rules.numero, donorCoins(this.rules.doadores, "moedas"));
    this.#enter("chegada");
  }

  #enter(phase) {
    this.phase = phase;
    this.time = 0;
  }

  /** The page hands on what waited, in order; the bench pairs each packet with its viewer. */
  #start() {
    this.#enter("correndo");
    const byPacket = new Map(this.#waiting.map((arrival) => [arrival.packet, arrival]));
    this.#waiting = [];
    for (const packet of this.espera.esvaziar()) this.receive(byPacket.get(packet));
  }
}

function presidencial(ledger, clock) {
  const { CANDIDATOS, Config, Corrida, Espera } = loadSideGame("presidencial", [
    "regras",
    "espera",
  ]);
  const { config } = Config.carregar();
  const rules = new Corrida({ ...config, ...NO_CHOICE }, CANDIDATOS);
  const deliver = ({ meter, ...arrival }) => {
    const packet = { ...arrival.packet, agora: clock.ms };
    const send = () => meter(() => rules.receber(packet));
    return intoSides(rules.lados, ledger, arrival, rules.numero, send);
  };
  const races = new Races({ rules, config, espera: new Espera(), ledger, clock, deliver });
  return {
    sides: sidesOf(CANDIDATOS),
    rounds: races,
    receive: (arrival, meter) => races.receive({ ...arrival, meter }),
    held: () => heldBy(rules.lados) + races.waiting(),
  };
}

/**
 * A club game's matches, played by the rules' own `passo`. A gift's coins are counted by the
 * "presente" happening that it causes, in the match then on, for the club of its happening. The
 * ledger expects the club that the viewer supports when the rules have one on record for them, and
 * puts every other gift under "?", since the rules then give it to the side that is losing.
 */
class Matches {
  #tally = new Map();
  miscounted = 0;

  /** The audience, whose `sideOf` tells what each viewer supports, comes in before play. */
  audience = null;

  constructor({ rules, ledger, clubs }) {
    Object.assign(this, { rules, ledger, clubs });
  }

  get round() {
    return this.rules.rodada;
  }

  receive({ packet, viewer }, meter, deliver) {
    const { rules, ledger } = this;
    const round = rules.rodada;
    const coins = packet.data.total_coins;
    const known = packet.type === "gift" && rules.pessoas.get(packet.user.id)?.time;
    const club = known ? this.clubs[this.audience.sideOf(viewer)] : "?";
    if (packet.type === "gift") ledger.send(viewer, coins, club, round);
    const happenings = meter(deliver);
    if (packet.type !== "gift") return happenings;
    const gifts = happenings.filter(({ tipo }) => tipo === "presente");
    if (gifts.length !== 1 || gifts[0].moedas !== coins) this.miscounted++;
    for (const { moedas, time } of gifts) this.#count(round, known ? time : "?", moedas);
    return happenings;
  }

  frame(dt) {
    for (const { tipo, rodada } of this.rules.passo(dt)) {
      if (tipo === "classico") this.#closeBefore(rodada);
    }
  }

  finish() {
    this.#closeBefore(Infinity);
  }

  #count(round, club, coins) {
    if (!this.#tally.has(round)) this.#tally.set(round, new Map());
    const clubs = this.#tally.get(round);
    clubs.set(club, (clubs.get(club) ?? 0) + coins);
  }

  #closeBefore(round) {
    for (const [played, clubs] of this.#tally) {
      if (played >= round) continue;
      this.ledger.close(played, clubs);
      this.#tally.delete(played);
    }
  }
}

const CLUB_GAMES = {
  embaixadinha: {
    scripts: ["regras-salto", "regras"],
    Rules: "Embaixadinha",
    words: ["lambreta", "bicicleta"],
  },
  pebolim: {
    scripts: ["regras-mesa", "regras-elenco", "regras-varetas", "regras-bolas", "regras"],
    Rules: "Pebolim",
    words: ["chuta", "bomba"],
  },
  penaltis: {
    scripts: ["regras-chute", "regras"],
    Rules: "Disputa",
    words: ["esquerda", "alto", "cavadinha"],
  },
};

function clubGame(name, ledger) {
  const { scripts, Rules, words } = CLUB_GAMES[name];
  const game = loadClubRules(name, ["../comum/pagina/jogo", ...scripts]);
  const config = game.mesclar(plain(game[`${name.toUpperCase()}_PRESETS`].brasileirao), {});
  const rules = new game[Rules](config, game.sorteador(1));
  const matches = new Matches({ rules, ledger, clubs: config.times.map(({ id }) => id) });
  return {
    sides: config.times.map(({ peso = 1, apelidos }) => ({ peso, commands: apelidos })),
    words,
    rounds: matches,
    receive(arrival, meter) {
      const event = game.normalizarEvento(arrival.packet);
      return matches.receive(arrival, meter, () => game.entregarAsRegras(rules, event, NO_CHOICE));
    },
    held: () => 0,
  };
}

/**
 * The rules of a game by name, on `clock` (`{ ms }`), telling `ledger` where gifts went. The
 * result has the audience's `sides` and `words`, `receive(arrival, meter)` for what `next` of
 * `eveningAudience` gives, with `meter(work)` timing the rules' own part, `rounds.frame(dt)`,
 * `rounds.round`, `rounds.finish()` and `held()`, the coins that wait for a side or a start. A
 * club game's `rounds.audience` must be set to that audience before play.
 */
export function openRules(name, ledger, clock) {
  if (name in CLUB_GAMES) return clubGame(name, ledger);
  return { batalha, urna, presidencial }[name](ledger, clock);
}

export const GAMES = ["batalha", "urna", "presidencial", ...Object.keys(CLUB_GAMES)];
