import { PARTY, band, cloud, cycle, glow, skyline, waves } from "../scenery.js";
import { across, circle, line, path, place, shadowed, times } from "../svg.js";

/** Kites duelling over a hillside neighbourhood at sunset. */
export default function draw() {
  return [
    band(0, "#2b3fb5", "#e2589b", "#ffb44a", "#ffe08a"),
    glow(120, 640, 420, "#fff2b8"),
    circle(120, 640, 110, "#fff6cf"),
    [
      cloud(-620, 420, 1.6, "#ffd0c2"),
      cloud(470, 300, 1.3, "#ffd0c2"),
      cloud(-250, 140, 0.8, "#ffd0e6"),
    ],
    waves(720, 520, 220, "#8a3f8f"),
    kite({ x: -700, y: 200, scale: 0.4, turn: -14 }, "#fff", "#b06bff"),
    kite({ x: -450, y: 300, scale: 0.55, turn: 16 }, "#ff8a2a", "#fff"),
    kite({ x: 520, y: 170, scale: 0.45, turn: 10 }, "#17f864", "#fff"),
    kite({ x: 200, y: 440, scale: 0.62, turn: -24 }, "#35d5ff", "#ff3d7f"),
    kite({ x: -50, y: 290, scale: 1.15, turn: 14 }, "#ffd21e", "#0fb85a"),
    skyline(830, ["#b8487a", "#d9694a", "#7a4aa8", "#3f7fa8"], { width: 76, height: 150 }),
    skyline(950, ["#5c2358", "#7a3340", "#3a2a6b"], { width: 110, height: 160 }),
  ];
}

function kite(position, first, second) {
  const tailAt = (i) => ({ x: Math.sin(i * 0.55) * 46, y: 180 + i * 22 });
  const tail = times(15, (i) => `${tailAt(i).x} ${tailAt(i).y}`).join(" ");
  const bow = (i) =>
    place({ ...tailAt(i), turn: i * 24 }, path("M-20-9 20 9V-9L-20 9z", cycle(PARTY, i)));
  const sail = [
    path("M0-170 140-50H0zM0-50H-140L0 180z", first),
    path("M0-170-140-50H0zM0-50H140L0 180z", second),
    path("M0-170 140-50 0 180-140-50z", across("#fff5", "#0000", "#0003")),
    line("M0-176V184M-144-50Q0-84 144-50", "#5a2e12", 6),
  ];
  return place(
    position,
    line("M0-50Q-160 700-700 1700", "#fffb", 3),
    line(`M${tail}`, "#fff", 3),
    times(15, bow),
    shadowed(sail),
  );
}
