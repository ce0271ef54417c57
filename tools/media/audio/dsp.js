// A small synthesizer. A signal is a Float32Array of mono samples, times are in seconds, and
// wherever a number may change over time a function of the time is accepted in its place.

export const RATE = 32000;

const samples = (seconds) => Math.round(seconds * RATE);
export const secondsOf = (signal) => signal.length / RATE;
const overTime = (value) => (typeof value === "function" ? value : () => value);

let state = 1;

/** Restarts the random numbers from a name, so that a clip comes out the same every time. */
export function seed(name) {
  state = [...name].reduce((hash, letter) => Math.imul(hash, 31) + letter.codePointAt(0), 17) | 1;
}

export function random(low = 0, high = 1) {
  state ^= state << 13;
  state ^= state >>> 17;
  state ^= state << 5;
  return low + ((state >>> 0) / 2 ** 32) * (high - low);
}

export const pick = (list) => list[Math.floor(random(0, list.length))];
export const times = (count, make) => Array.from({ length: count }, (_, i) => make(i));

/** The frequency that lies the given number of semitones above middle C. */
export const pitch = (semitones) => 261.63 * 2 ** (semitones / 12);

/** Straight lines through points [time, value], level before the first and after the last. */
export function curve(...points) {
  return (t) => {
    const next = points.findIndex(([time]) => time > t);
    if (next <= 0) return points.at(next)[1];
    const [[t0, from], [t1, to]] = [points[next - 1], points[next]];
    return from + ((to - from) * (t - t0)) / (t1 - t0);
  };
}

/** From one value towards another, ever more slowly. */
export const settle = (from, to, tau) => (t) => to + (from - to) * Math.exp(-t / tau);

export const wobble = (hertz, depth) => (t) => 1 + depth * Math.sin(2 * Math.PI * hertz * t);

function render(seconds, sampleAt) {
  return new Float32Array(samples(seconds)).map((_, i) => sampleAt(i / RATE));
}

/** Rounds off a wave's jump, which would otherwise alias. */
function edge(phase, step) {
  if (phase < step) return -((phase / step - 1) ** 2);
  return phase > 1 - step ? ((phase - 1) / step + 1) ** 2 : 0;
}

const WAVES = {
  sine: (phase) => Math.sin(2 * Math.PI * phase),
  triangle: (phase) => 1 - 4 * Math.abs(((phase + 0.25) % 1) - 0.5),
  saw: (phase, step) => 2 * phase - 1 - edge(phase, step),
  square: (phase, step) => WAVES.saw((phase + 0.5) % 1, step) - WAVES.saw(phase, step),
};

export function tone(seconds, hertz, wave = "sine") {
  const hertzAt = overTime(hertz);
  let phase = 0;
  return render(seconds, (t) => {
    const step = hertzAt(t) / RATE;
    phase = (phase + step) % 1;
    return WAVES[wave](phase, step);
  });
}

export const noise = (seconds) => render(seconds, () => random(-1, 1));

/** A state-variable filter, which stays stable while it sweeps. `type` is low, band or high. */
export function filter(signal, type, hertz, q = 0.707) {
  const hertzAt = overTime(hertz);
  let [first, second] = [0, 0];
  return signal.map((sample, i) => {
    const g = Math.tan((Math.PI * hertzAt(i / RATE)) / RATE);
    const high = (sample - (1 / q + g) * first - second) / (1 + g / q + g * g);
    const band = g * high + first;
    const low = g * band + second;
    first = g * high + band;
    second = g * band + low;
    if (type === "band") return band / q;
    return type === "low" ? low : high;
  });
}

export const hiss = (seconds, type, hertz, q) => filter(noise(seconds), type, hertz, q);

export function amplify(signal, gain) {
  const gainAt = overTime(gain);
  return signal.map((sample, i) => sample * gainAt(i / RATE));
}

/** Fades a signal in and out. */
export function fade(signal, attack, release) {
  const end = secondsOf(signal);
  return amplify(signal, (t) => Math.min(1, t / attack, (end - t) / release));
}

/** Makes a signal sound struck: at full strength at once, and dying away until its end. */
export function strike(signal, attack = 0.001) {
  const tau = secondsOf(signal) / 6;
  return fade(amplify(signal, settle(1, 0, tau)), attack, tau);
}

export const saturate = (signal, drive) => signal.map((sample) => Math.tanh(sample * drive));

export const peakOf = (signal) => signal.reduce((peak, x) => Math.max(peak, Math.abs(x)), 0);
export const normalize = (signal) => amplify(signal, 1 / peakOf(signal));

/** Adds up layers, each a signal or [signal, gain, start time]. */
export function mix(...layers) {
  const placed = layers
    .map((layer) => (Array.isArray(layer) ? layer : [layer]))
    .map(([signal, gain = 1, start = 0]) => ({ signal, gain, offset: samples(start) }));
  const sum = new Float32Array(Math.max(...placed.map((p) => p.offset + p.signal.length)));
  for (const { signal, gain, offset } of placed) {
    for (let i = 0; i < signal.length; i++) sum[offset + i] += signal[i] * gain;
  }
  return sum;
}

/** Lays whatever rings past `seconds` over the beginning, so that the signal loops unbroken. */
export function loop(signal, seconds) {
  const cycle = new Float32Array(samples(seconds));
  signal.forEach((sample, i) => (cycle[i % cycle.length] += sample));
  return cycle;
}

/** A delay line fed back through a gentle low-pass: an echo, or when short a ringing string. */
export function resonate(signal, delaySeconds, feedback, damping) {
  const delay = delaySeconds * RATE;
  const [whole, fraction] = [Math.floor(delay), delay % 1];
  const out = Float32Array.from(signal);
  let fed = 0;
  for (let i = whole + 1; i < out.length; i++) {
    const delayed = out[i - whole] * (1 - fraction) + out[i - whole - 1] * fraction;
    fed = delayed * (1 - damping) + fed * damping;
    out[i] += fed * feedback;
  }
  return out;
}

export const pad = (signal, seconds) => mix(signal, new Float32Array(samples(seconds)));

const REFLECTIONS = [0.0297, 0.0371, 0.0411, 0.0437, 0.0533, 0.0613, 0.0719, 0.0797];

/** Puts a signal in a room whose echo takes `seconds` to die away. */
export function reverb(signal, seconds, wet) {
  const dry = pad(signal, secondsOf(signal) + seconds * 0.7);
  const echoes = REFLECTIONS.map((delay, i) => [
    resonate(dry, delay, 0.001 ** (delay / seconds), 0.35),
    // Alternate signs cancel the direct sound that each delay line lets through.
    (i % 2 ? -wet : wet) / Math.sqrt(REFLECTIONS.length),
  ]);
  return mix(dry, ...echoes);
}
