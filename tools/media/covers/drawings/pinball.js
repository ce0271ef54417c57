import { INK, PARTY, band, cycle, glow, rays, sparkle } from "../scenery.js";
import { circle, down, label, line, mirrored, neon, path, place, ring, shadowed } from "../svg.js";
import { shiny, times } from "../svg.js";

/** The steel ball leaves a flipper for the bumpers. */
export default function draw() {
  const BUMPERS = [
    [-170, 220, 1],
    [150, 180, 0.85],
    [215, 420, 0.7],
    [-560, 260, 0.9],
    [-720, 540, 0.7],
    [540, 250, 0.9],
  ];
  const lamps = times(26, (i) =>
    place({ y: 420, turn: i * 10 - 125 }, circle(0, -385, 9, cycle(PARTY, i))),
  );
  return [
    band(0, "#021c2e", "#06526b", "#12062e"),
    rays(0, 420, "#35d5ff14"),
    glow(0, 420, 480, "#0ac9c9"),
    neon(ring(0, 420, 420, "#ff3d7f", 9), ring(0, 420, 880, "#35d5ff", 9), lamps),
    BUMPERS.map(bumper),
    mirrored(neon(line("M420 470 300 610M470 560V760L330 800", "#ffc81e", 10))),
    times(3, (i) => neon(line(`M-30 ${700 - i * 40}l30-24 30 24`, "#17f864", 9))),
    flipper({ x: -260, y: 630, turn: -16 }),
    flipper({ x: 260, y: 630, turn: -20, flip: true }),
    path("M-150 590-70 380 50 450z", down("#ffffffcc", "#35d5ff00")),
    glow(0, 400, 170, "#d6f8ff"),
    shadowed(circle(0, 400, 84, shiny("#fff", "#c2d2e6", "#46587a", "#141c33"))),
    line("M-52 446Q4 486 60 436", "#ff8fb4aa", 8),
    place({ x: -32, y: 364, scale: 2.6 }, sparkle("#fff")),
  ];
}

function bumper([x, y, scale], i) {
  const colour = cycle(["#ff3d7f", "#ffc81e", "#b06bff"], i);
  return place(
    { x, y, scale },
    glow(0, 0, 170, colour),
    circle(0, 16, 92, INK),
    circle(0, 0, 92, down("#fff", "#9fb4d6")),
    circle(0, 0, 76, colour),
    circle(0, 0, 76, shiny("#fffa", "#fff0", "#0005")),
    shadowed(label(0, 20, 58, "#fff", cycle([100, 500, 250], i))),
  );
}

function flipper(position) {
  const BAT = "M0-40 190-16a16 16 0 0 1 0 32L0 40a40 40 0 0 1 0-80z";
  return shadowed(
    place(
      position,
      path(BAT, down("#fff", "#c2d2e6")),
      line(BAT, "#ff2d55", 11),
      circle(0, 0, 16, shiny("#fff", "#46587a")),
    ),
  );
}
