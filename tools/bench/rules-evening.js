// Plays one game's rules through an evening and prints its figures as JSON, hour by hour.
// Usage: node --expose-gc rules-evening.js <game>
import { CoinLedger } from "./coin-ledger.js";
import { EVENING, eveningAudience } from "./evening.js";
import { openRules } from "./rule-games.js";

const FRAMES_A_SECOND = 60;

const cpuMicros = () => {
  const { user, system } = process.cpuUsage();
  return user + system;
};

function heapAfterGc() {
  for (let i = 0; i < 3; i++) global.gc();
  return process.memoryUsage().heapUsed;
}

const [name] = process.argv.slice(2);
const clock = { ms: 0 };
const ledger = new CoinLedger(EVENING.viewers);
const game = openRules(name, ledger, clock);
const audience = eveningAudience({ sides: game.sides, words: game.words });
game.rounds.audience = audience;

const hours = [];
let hour = { events: 0, eventMicros: 0, secondMicros: 0 };
const meter = (work) => {
  const start = cpuMicros();
  try {
    return work();
  } finally {
    hour.eventMicros += cpuMicros() - start;
  }
};

/** The packets of one second, drawn before it is timed, each at its own ms. */
function arrivalsOf(second) {
  const start = second * 1000;
  return Array.from({ length: EVENING.eventsASecond }, (_, i) => {
    const at = start + (i * 1000) / EVENING.eventsASecond;
    return { at, ...audience.next(at) };
  });
}

const startHeap = heapAfterGc();
for (let second = 0; second < audience.duration / 1000; second++) {
  const arrivals = arrivalsOf(second);
  const start = cpuMicros();
  for (let frame = 1; frame <= FRAMES_A_SECOND; frame++) {
    const now = second * 1000 + (frame * 1000) / FRAMES_A_SECOND;
    while (arrivals.length && arrivals[0].at <= now) {
      const arrival = arrivals.shift();
      clock.ms = arrival.at;
      if (arrival.packet.type === "gift") ledger.arrive(arrival.packet.data.total_coins);
      game.receive(arrival, meter);
      hour.events++;
    }
    clock.ms = now;
    game.rounds.frame(1 / FRAMES_A_SECOND);
  }
  hour.secondMicros += cpuMicros() - start;
  if ((second + 1) % 3600 === 0) {
    hours.push({ ...hour, heap: heapAfterGc(), seen: audience.seen, round: game.rounds.round });
    hour = { events: 0, eventMicros: 0, secondMicros: 0 };
  }
}

game.rounds.finish();
const coins = {
  sent: ledger.arrived,
  counted: ledger.counted,
  held: game.held(),
  heldByLedger: ledger.held(),
  open: ledger.open(),
  rounds: ledger.roundsClosed,
  mismatches: ledger.mismatches.length,
  firstMismatches: ledger.mismatches.slice(0, 5),
  miscounted: game.rounds.miscounted ?? 0,
};
console.log(JSON.stringify({ name, startHeap, hours, coins }));
