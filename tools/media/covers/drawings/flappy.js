import { INK, band, cloud, eye, glow, noise, palmCrown, row, waves } from "../scenery.js";
import { across, circle, down, ellipse, line, path, place, rect, shadowed, times } from "../svg.js";

/** Tuca the toucan threads a gap between bamboos. */
export default function draw() {
  return [
    band(0, "#12b5c9", "#b8f5c9", "#fff6b8"),
    glow(0, 380, 480, "#fffbd6"),
    [cloud(-520, 200, 1.4), cloud(230, 150, 1), cloud(560, 440, 1.1)],
    waves(660, 380, 200, "#6fd6a1"),
    waves(760, 260, 130, "#2fae76"),
    [
      [-760, 300],
      [-400, 420],
      [330, 250],
    ].map(([x, gap]) => [bamboo(x, gap - 620), bamboo(x, gap + 330)]),
    line("M-330 470h110M-300 530h120M-350 410h80", "#fffc", 9),
    shadowed(place({ x: -50, y: 440, turn: -8, scale: 1.02 }, toucan())),
    row(190, 960, (i) => place({ scale: 0.8, turn: noise(i, 2) * 40 - 20 }, palmCrown())),
  ];
}

function bamboo(x, y) {
  const stalk = across("#c2f06b", "#4fb52e", "#1c7028");
  return place(
    { x, y },
    times(5, (i) => [
      rect(-48, i * 112, 96, 112, stalk, 10),
      rect(-56, i * 112 + 100, 112, 18, stalk, 9),
    ]),
    rect(-56, -8, 112, 18, stalk, 9),
  );
}

function toucan() {
  const plumage = down("#3d3a5c", "#14122b");
  const wing = "M0 0Q-150-30-190-230L-140-196-134-250-90-196-70-240Q30-120 0 0z";
  return [
    path("M-90 70-240 110-200 130-226 168-70 130z", plumage),
    line("M-20 160-50 206M24 156 0 208", "#35a5ff", 14),
    place({ x: -10, y: 0, turn: 4, scale: 0.85 }, path(wing, "#14122b")),
    ellipse(-10, 50, 128, 118, plumage),
    circle(50, -66, 98, plumage),
    path("M40-124Q130-150 140-50 140 70 60 96-6 20 40-124z", down("#fff", "#fff3b8", "#ffc81e")),
    path("M126-56H330Q270 6 130-8z", across("#ffb21e", "#e8541e")),
    path("M118-136Q320-176 362-30 250-66 124-50z", across("#ffe04a", "#ff9a1e", "#ff5a1e")),
    path("M306-112Q350-80 362-30 336-40 306-46 318-80 306-112z", INK),
    line("M150-124Q220-136 270-116", "#fff9", 9),
    line("M120-134 130-10", INK, 11),
    circle(76, -86, 36, "#35a5ff"),
    eye(76, -86, 26),
    place({ x: -20, y: 70, turn: -14 }, path(wing, down("#5c5a8a", "#1c1a3a"))),
  ];
}
