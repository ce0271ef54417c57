import { INK, avatar, band, cloud, eye, glow, palmCrown, waves } from "../scenery.js";
import { across, circle, down, ellipse, line, mirrored, path, place, shadowed } from "../svg.js";
import { shiny, times } from "../svg.js";

/** Zé halfway up an endless coconut palm, with a vulture closing in. */
export default function draw() {
  const climber = avatar({
    shirt: "#ff5a3c",
    trousers: "#1463c9",
    skin: "#b9764a",
    arms: [158, 120],
    legs: [58, 16],
  });
  const hat = [
    path("M-48-236Q0-320 48-236z", "#f0c35a"),
    ellipse(0, -234, 92, 17, down("#ffe29a", "#d9a032")),
  ];
  return [
    band(0, "#0a8fd6", "#7fe6f0", "#fff6cf", "#fff6cf"),
    glow(380, 190, 340, "#fffbd6"),
    [cloud(-560, 250, 1.7), cloud(430, 480, 1.4), cloud(-260, 560, 1)],
    band(690, "#19c9c9", "#066c9e"),
    waves(880, 640, 120, down("#ffe2a1", "#d9a45a")),
    palm({ x: -700, y: 480, scale: 0.6, turn: -7 }),
    palm({ x: -470, y: 610, scale: 0.42, turn: 8 }),
    palm({ x: 560, y: 560, scale: 0.5, turn: 6 }),
    palm({ x: -50, y: 170, scale: 1.15, turn: -3 }),
    shadowed(place({ x: 40, y: 575, scale: 0.92, turn: -6 }, climber, hat)),
    place({ x: 235, y: 300, scale: 0.62, turn: -14 }, vulture()),
    place(
      { x: -215, y: 450 },
      line("M-14-50v-50M12-46v-76", "#fffb", 6),
      circle(0, 0, 32, shiny("#b57a3c", "#54300f")),
    ),
  ];
}

function palm(position) {
  const segment = (i) =>
    path(`M-36 ${i * 56}h72l-7 62h-58z`, across("#d9a05a", "#a86a2c", "#6b3d14"));
  return place(
    position,
    times(16, (i) => segment(15 - i)),
    shadowed(palmCrown()),
  );
}

function vulture() {
  return [
    mirrored(
      path(
        "M0 0Q70-120 200-90L168-62 186-44 146-34 156-10 110-6 108 18 0 44z",
        down("#4a4160", INK),
      ),
    ),
    ellipse(0, 30, 46, 58, "#2c2440"),
    ellipse(-8, -14, 38, 18, "#fff"),
    circle(-18, -44, 30, "#f0808a"),
    path("M-40-54Q-92-48-80-12-66-32-38-30z", "#ffc81e"),
    eye(-22, -50, 10),
  ];
}
