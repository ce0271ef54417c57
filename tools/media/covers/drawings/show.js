import { INK, avatar, band, crowd, glow, rays, scatter } from "../scenery.js";
import { circle, down, ellipse, label, line, neon, path, place, shadowed, shiny } from "../svg.js";
import { times } from "../svg.js";

/** A quiz's big screen with its four answers, between two contestants. */
export default function draw() {
  return [
    band(0, "#050b3d", "#1238c9", "#050b3d"),
    rays(0, 330, "#6fb6ff1c"),
    glow(0, 330, 520, "#3fa9ff"),
    ellipse(0, 860, 900, 190, down("#2f5bff", "#050b3d")),
    scatter(26, [40, 720], coin),
    contestant(-500, { shirt: "#ff3d7f", arms: [150, 150], legs: [0, 0] }),
    contestant(480, { shirt: "#17f864", skin: "#8d5530", arms: [20, 160], legs: [0, 0] }),
    screen(),
    ["A", "B", "C", "D"].map(answer),
    crowd(930, "#030724"),
  ];
}

function screen() {
  const bulbs = times(28, (i) => place({ turn: (i * 360) / 28 }, circle(0, -196, 8, "#fffbe0")));
  return place(
    { y: 305 },
    shadowed(circle(0, 0, 216, down("#ffe27a", "#d98600"))),
    neon(bulbs),
    circle(0, 0, 174, shiny("#3f7bff", "#0b1a7a")),
    shadowed(label(0, 108, 320, down("#fff", "#ffd54a"), "?")),
  );
}

function answer(letter, i) {
  const right = letter === "C";
  const outline = "M-145 0-115-36H115L145 0 115 36H-115z";
  return place(
    { x: i % 2 ? 152 : -152, y: i < 2 ? 575 : 663 },
    path(outline, right ? down("#61fc78", "#01ac50") : down("#1b2fa8", "#08114f")),
    neon(line(outline, right ? "#c9ffd8" : "#7cc4ff", 3)),
    label(-86, 17, 50, right ? INK : "#ffc81e", letter),
    line(`M-40 0h${90 + i * 14}`, "#fffa", 13),
  );
}

function contestant(x, look) {
  const desk = path("M-105 0H105L80 230H-80z", down("#3f7bff", "#0b1a7a"));
  return place(
    { x, y: 570 },
    place({ scale: 0.85 }, avatar(look)),
    desk,
    neon(line("M-108 0H108", "#ffc81e", 12)),
  );
}

function coin(i) {
  return place(
    { turn: i * 33 },
    ellipse(0, 0, 22, 14, down("#fff08a", "#e08e00")),
    ellipse(0, 0, 13, 7, "#f5b400"),
  );
}
