import { PARTY, band, crown, cycle, glow, noise, row, smile } from "../scenery.js";
import { circle, down, label, line, neon, path, place, shadowed, shiny, times } from "../svg.js";

/** Smiling balls bounce through the pegs towards the pots. */
export default function draw() {
  const BALLS = [
    [-215, 190, 50],
    [210, 230, 58],
    [-225, 500, 62],
    [225, 540, 46],
    [-480, 330, 66],
    [-700, 540, 54],
    [-660, 150, 44],
    [470, 160, 50],
    [520, 440, 60],
  ];
  const peg = () => [glow(0, 0, 26, "#9f8bff"), circle(0, 0, 9, shiny("#fff", "#a99bff"))];
  return [
    band(0, "#1a0f66", "#5b2bd6", "#1a0f66"),
    glow(0, 390, 520, "#c26bff"),
    times(6, (i) => place({ x: (i % 2) * 50 }, row(100, 70 + i * 90, peg))),
    BALLS.map(([x, y, r], i) => ball(x, y, r, cycle(PARTY, i + 2))),
    glow(0, 390, 280, "#ffe27a"),
    ball(0, 400, 140, "#ffc81e"),
    shadowed(place({ x: 28, y: 280, scale: 1.4, turn: 12 }, crown())),
    row(200, 636, pot),
  ];
}

function ball(x, y, r, colour) {
  const trail = path("M-46 0-20-190H20L46 0z", down(`${colour}00`, `${colour}aa`));
  const body = [
    circle(0, 0, 50, colour),
    circle(0, 0, 50, shiny("#fffb", "#fff0", "#0006")),
    place({ scale: 0.85 }, smile()),
  ];
  return place({ x, y, scale: r / 50, turn: noise(x, y) * 40 - 20 }, trail, shadowed(body));
}

function pot(i) {
  const colour = cycle(PARTY, i + 2);
  const points = [100, 50, 25, 10, 5, 5][Math.abs(i - 5)];
  return [
    path("M-88 0H88L70 320H-70z", down(`${colour}cc`, "#1a0f66")),
    neon(line("M-88 0H88", colour, 12)),
    label(0, 58, 50, "#fff", points),
  ];
}
