import { PARTY, avatar, band, beam, confetti, crowd, cycle, glow, sparkle } from "../scenery.js";
import { circle, line, neon, path, place, radial, rect, ring, shadowed, shiny } from "../svg.js";
import { times } from "../svg.js";

/** A dance floor under a mirror ball. */
export default function draw() {
  const dancer = (x, y, scale, turn, look) => shadowed(place({ x, y, scale, turn }, avatar(look)));
  return [
    band(0, "#16063d", "#6412a8", "#e0218a"),
    [-760, -480, -200, 200, 480].map((x, i) => beam(x, i % 2 ? 22 : -20, cycle(PARTY, i + 3))),
    glow(0, 420, 460, "#ff7ad9"),
    floor(),
    [-720, -520, 540].map(speaker),
    confetti(130),
    mirrorBall(),
    dancer(-225, 575, 0.7, -9, {
      shirt: "#35d5ff",
      skin: "#a9683c",
      arms: [150, 60],
      legs: [24, 4],
    }),
    dancer(228, 575, 0.7, 8, { shirt: "#17f864", hair: "#f0b429", arms: [40, 140], legs: [2, 34] }),
    dancer(0, 560, 1.12, -5, { shirt: "#ffc81e", arms: [52, 148], legs: [10, 30] }),
    crowd(900, "#14042e"),
  ];
}

function floor() {
  const corner = (column, depth) =>
    `${column * (90 + depth * 34)} ${640 + depth * (26 + depth * 7)}`;
  const tile = (c, d) =>
    `M${corner(c, d)} ${corner(c + 1, d)} ${corner(c + 1, d + 1)} ${corner(c, d + 1)}z`;
  const colour = (c, d) => ((c + d) % 2 ? "#2a0b5e" : `${cycle(PARTY, c + d * 3)}cc`);
  return [
    band(640, "#2a0b5e", "#14042e"),
    times(6, (d) => times(22, (c) => path(tile(c - 12, d), colour(c, d)))),
  ];
}

function speaker(x) {
  const cone = (y, r) => [
    circle(0, y, r, radial("#000", "#2b2050", "#0c0620")),
    neon(ring(0, y, r, "#35d5ff", 4)),
  ];
  return place({ x, y: 380 }, rect(-80, 0, 160, 290, "#170b38", 14), cone(70, 40), cone(195, 60));
}

function mirrorBall() {
  const facets = times(7, (i) => {
    const offset = (i - 3) * 20;
    const half = Math.sqrt(74 ** 2 - offset ** 2);
    return line(`M${-half} ${offset}H${half}M0-74Q${offset * 2.1} 0 0 74`, "#3b1b7a88", 2.5);
  });
  const ball = circle(0, 0, 74, shiny("#fff", "#b9c4ff", "#5a3bb8"));
  const glint = place({ x: -40, y: -40, scale: 2.6 }, sparkle("#fff"));
  return place(
    { x: -110, y: 160 },
    glow(0, 0, 190, "#ffffff"),
    line("M0-170V0", "#ccd", 4),
    ball,
    facets,
    glint,
  );
}
