import { avatar, band, cloud, crown, glow, noise, palmCrown, waves } from "../scenery.js";
import { across, circle, down, ellipse, line, mirrored, neon, path, place } from "../svg.js";
import { shadowed, shiny, times } from "../svg.js";

/** A small island with everything going wrong at once. */
export default function draw() {
  const survivor = avatar({ shirt: "#35d5ff", arms: [150, 140], legs: [40, 10] });
  const trunk = line("M0 0Q-50 200-10 420", "#5a3010", 40);
  return [
    band(0, "#23082e", "#a3202f", "#ff9a3c", "#ffd27a"),
    glow(0, 270, 420, "#ff8a2a"),
    [cloud(-70, 130, 1.5, "#3a1a38"), cloud(150, 90, 1.2, "#4a2040")],
    [
      [-620, 240, 1.2],
      [-370, 130, 0.7],
      [250, 250, 0.7],
      [520, 330, 1],
    ].map(meteor),
    band(620, "#0f8fa8", "#03203f"),
    volcano(),
    ellipse(0, 668, 400, 56, down("#ffe2a1", "#c98a3c")),
    mirrored(place({ x: 262, y: 490, scale: 0.42 }, trunk, palmCrown())),
    shadowed(
      place({ x: -30, y: 600, scale: 0.62, turn: -6 }, survivor, place({ y: -252 }, crown())),
    ),
    waves(735, 130, 44, down("#2fc4d6", "#04365c")),
    [
      [190, 775],
      [-540, 790],
    ].map(([x, y]) =>
      place({ x, y }, path("M-70 0Q-50-110 40-136 20-60 66 0z", across("#8fa6bd", "#2f4660"))),
    ),
    waves(775, 170, 50, down("#1391b8", "#021a33")),
  ];
}

function volcano() {
  const LAVA = "M-62 290H62L96 370 60 350 64 450 26 370 0 420-24 356-70 440-62 350-92 366z";
  const spurts = times(9, (i) =>
    place(
      { y: 300, turn: (i - 4) * 15 },
      path(`M-14 0Q-24-90 0-${130 + noise(i, 1) * 90} 24-90 14 0z`, down("#fff08a", "#ff5a17")),
    ),
  );
  return [
    neon(spurts),
    path("M-340 660Q-130 500-62 290H62Q130 500 340 660z", across("#7a3b45", "#46203a", "#24102b")),
    neon(path(LAVA, down("#ffe04a", "#ff3d17"))),
  ];
}

function meteor([x, y, scale]) {
  const trail = path("M-30 0 0-260 30 0a30 30 0 0 1-60 0z", down("#ff5a1700", "#ffd24a"));
  return place(
    { x, y, scale, turn: 36 },
    neon(trail),
    circle(0, 0, 23, shiny("#8a4a3c", "#2b1020")),
  );
}
