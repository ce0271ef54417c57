import { INK, band, beam, eye, noise, row, scatter, waves } from "../scenery.js";
import { circle, down, faded, line, path, place, radial, shadowed } from "../svg.js";

/** A reef tank full of fish. */
export default function draw() {
  const bubble = () => [
    circle(0, 0, 14, radial("#fff0", "#fff1", "#fff9")),
    circle(-5, -5, 3, "#fff"),
  ];
  return [
    band(0, "#2fd6f0", "#0a7fd1", "#062a70"),
    [-700, -420, -120, 180, 460].map((x) => faded(0.5, beam(x, -12, "#ffffff"))),
    waves(760, 300, 150, "#0a4f9e"),
    faded(
      0.4,
      scatter(24, [80, 620], () => place({ scale: 0.1 }, fish("#d6f8ff", "#d6f8ff"))),
    ),
    row(150, 900, seaweed),
    waves(880, 420, 80, down("#f0d49a", "#8a6a4a")),
    [
      [-640, "#ff6b9d"],
      [-290, "#ff8a55"],
      [290, "#c98bff"],
      [580, "#ff6b9d"],
    ].map(([x, colour]) => place({ x, y: 900 }, coral(colour, 4))),
    place({ x: -560, y: 330, scale: 0.55, turn: 6 }, fish("#c98bff", "#6a2bd6")),
    place({ x: 170, y: 180, scale: 0.42, flip: true }, fish("#fff08a", "#f5b400")),
    place({ x: -170, y: 640, scale: 0.38, turn: -8 }, fish("#8affb0", "#01ac50")),
    place({ x: 500, y: 400, scale: 0.5, flip: true }, fish("#ff9dc2", "#e0216b")),
    shadowed(place({ x: 45, y: 420, scale: 1.1, turn: -8 }, fish("#ffb44a", "#f0540f"))),
    scatter(46, [20, 800], bubble),
  ];
}

function fish(light, dark) {
  const skin = down(light, dark);
  return [
    path("M-140 0Q-220-120-290-104-250 0-290 104-220 120-140 0z", skin),
    path("M-100-70Q-60-200 70-116zM-70 84Q-50 180 40 116z", dark),
    path("M-180 0Q-90-130 40-128 190-110 200 0 190 110 40 128-90 130-180 0z", skin),
    path(
      "M20-128Q-20 0 20 128L66 124Q30 0 66-124zM-104-78Q-124 0-104 78L-70 99Q-94 0-70-99z",
      "#fffe",
    ),
    path("M10 30Q-50-6-76 60-30 100 10 30z", dark),
    eye(122, -30, 34),
    line("M136 44Q164 62 188 36", INK, 7),
  ];
}

function seaweed(i) {
  const sway = 30 + noise(i, 1) * 30;
  return line(
    `M0 0q${sway}-60 0-120t0-${60 + noise(i, 2) * 60}t0-90`,
    i % 2 ? "#14b87a" : "#0a8a70",
    22,
  );
}

function coral(colour, depth) {
  if (!depth) return [];
  const branch = (turn) => place({ y: -90, turn, scale: 0.74 }, coral(colour, depth - 1));
  return [line("M0 0V-90", colour, 34), branch(-32), branch(28)];
}
