import { INK, avatar, band, cloud, confetti, waves } from "../scenery.js";
import { across, circle, down, ellipse, line, mirrored, neon, path, place, rect } from "../svg.js";
import { shadowed, shiny, times } from "../svg.js";

/** A runner on a rocket overtakes everyone at the finish line. */
export default function draw() {
  const runner = (x, y, scale, look) => [
    ellipse(x, y + 150 * scale, 90 * scale, 16 * scale, "#0004"),
    place({ x, y, scale, turn: 8 }, avatar({ arms: [70, 130], legs: [48, 14], ...look })),
  ];
  return [
    band(0, "#0b7be8", "#8fe3ff", "#fff"),
    [cloud(-640, 190, 1.5), cloud(480, 150, 1.2), cloud(-300, 400, 0.8), cloud(560, 420, 0.9)],
    waves(540, 420, 110, "#62c96b"),
    band(560, "#3fb950", "#0d6b2e"),
    path("M-260 560H260L1100 1000H-1100z", down("#ff8a55", "#b82e1e")),
    times(7, (i) => line(`M${(i - 3) * 86} 562 ${(i - 3) * 366} 1000`, "#fffd", 6)),
    finishArch(),
    confetti(70),
    runner(-680, 790, 0.78, { shirt: "#b06bff", skin: "#8d5530" }),
    runner(-450, 720, 0.66, { shirt: "#17f864", hair: "#d9541e" }),
    place({ x: 230, y: 700, turn: -14 }, banana()),
    shadowed(place({ x: 40, y: 500, turn: -20 }, rocket())),
  ];
}

function finishArch() {
  const square = (i) =>
    rect(-300 + (i % 15) * 40, 110 + Math.floor(i / 15) * 40, 40, 40, i % 2 ? "#fff" : INK);
  return [mirrored(rect(292, 96, 22, 500, across("#fff", "#9fb4d6"), 10)), times(30, square)];
}

function rocket() {
  const rider = avatar({ shirt: "#ffc81e", arms: [120, 150], legs: [10, 50] });
  return [
    neon(path("M-170-44Q-330-60-520 10-330 70-170 44z", across("#ff3d7f00", "#ff8a2a", "#fff08a"))),
    path("M-90-50-190-124-170-30zM-90 50-190 124-170 30z", "#d81f4f"),
    place({ x: -10, y: -70, scale: 0.82, turn: 10 }, rider),
    path("M-180-46Q60-104 250 0 60 104-180 46z", down("#fff", "#dfe8fa", "#8496bd")),
    path("M150-44Q205-26 250 0 205 26 150 44 130 0 150-44z", down("#ff6b8f", "#d81f4f")),
    circle(50, 0, 36, "#44527a"),
    circle(50, 0, 27, shiny("#d6f8ff", "#1aa7ec")),
  ];
}

function banana() {
  return shadowed(
    path("M-70-30Q0 30 70-44L82-36Q60 50-20 36-66 22-70-30z", down("#fff08a", "#f5b400")),
  );
}
