/**
 * The coins that an audience sent, kept apart from the rules: by round and side, or held for a
 * viewer who has no side yet. A closed round is held against what the rules counted in it.
 */
export class CoinLedger {
  arrived = 0;
  counted = 0;
  roundsClosed = 0;
  /** `{ round, side, sent, counted }` for each side of a round where the two differ. */
  mismatches = [];
  #rounds = new Map();
  #held;

  constructor(viewers) {
    this.#held = new Float64Array(viewers);
  }

  /** A gift reached the game, which may still keep it back for a while. */
  arrive(coins) {
    this.arrived += coins;
  }

  /** A gift reached the rules: for `side` in `round`, or held when `side` is null. */
  send(viewer, coins, side, round) {
    if (side === null) this.#held[viewer] += coins;
    else this.#add(round, side, coins);
  }

  /** What the viewer had held goes to a side, in the round now played. */
  release(viewer, side, round) {
    if (!this.#held[viewer]) return;
    this.#add(round, side, this.#held[viewer]);
    this.#held[viewer] = 0;
  }

  /** `counted` maps each side to the coins that the rules gave it in the round. */
  close(round, counted) {
    const sent = this.#rounds.get(round) ?? new Map();
    for (const side of new Set([...sent.keys(), ...counted.keys()])) {
      const [mine, theirs] = [sent.get(side) ?? 0, counted.get(side) ?? 0];
      if (mine !== theirs) this.mismatches.push({ round, side, sent: mine, counted: theirs });
      this.counted += theirs;
    }
    this.#rounds.delete(round);
    this.roundsClosed++;
  }

  held() {
    return this.#held.reduce((sum, coins) => sum + coins, 0);
  }

  /** What went to rounds that are still open. */
  open() {
    let coins = 0;
    for (const sides of this.#rounds.values()) for (const value of sides.values()) coins += value;
    return coins;
  }

  #add(round, side, coins) {
    if (!this.#rounds.has(round)) this.#rounds.set(round, new Map());
    const sides = this.#rounds.get(round);
    sides.set(side, (sides.get(side) ?? 0) + coins);
  }
}

/** The sum of `field` over a round's donors (a `Doadores`), as a Map of side to coins. */
export function donorCoins(donorsBySide, field) {
  const sum = (donors) => [...donors.values()].reduce((total, donor) => total + donor[field], 0);
  return new Map(donorsBySide.map((donors, side) => [side, sum(donors)]));
}
