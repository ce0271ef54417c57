import { INK, band, crowd, glow, noise, rays, skyline, sparkle } from "../scenery.js";
import { across, circle, down, ellipse, label, line, mirrored, path, place, rect } from "../svg.js";
import { shadowed, shiny, times } from "../svg.js";

/** The giant bill towers over the city while the chat throws punches. */
export default function draw() {
  return [
    band(0, "#2a0410", "#c41a1a", "#ff9a2a"),
    rays(0, 400, "#ffd27a22"),
    glow(0, 400, 480, "#ffc85a"),
    skyline(800, ["#4a0c1c", "#5e1222"], { width: 84, height: 300 }),
    shadowed(place({ y: 420, turn: -5 }, bill())),
    place({ x: 215, y: 590, turn: -38 }, punch("#1f7bff")),
    place({ x: -235, y: 640, turn: 40, scale: 0.8 }, punch("#0fb85a")),
    place({ x: -560, y: 480, turn: 64, scale: 0.8 }, punch("#b06bff")),
    rect(-230, 84, 460, 34, INK, 17),
    rect(-223, 91, 290, 20, down("#ff8fb4", "#ff2d55"), 10),
    crowd(880, "#1a030c"),
  ];
}

function bill() {
  const tornEdge = "l-20 24-20-24".repeat(9);
  const bars = times(19, (i) => rect(-140 + i * 15, 160, 3 + noise(i, 4) * 9, 70, INK));
  const teeth = `M-112 40${"l16 32 16-32".repeat(7)}z`;
  return [
    mirrored(
      line("M170 0Q270-10 262-130", "#e6e0d2", 36),
      circle(260, -160, 46, shiny("#fff", "#c9c0ad")),
    ),
    path(`M-180-250H130L180-200V250${tornEdge}z`, across("#fff", "#f2ecdc", "#c9c0ad")),
    path("M130-250V-200H180z", "#a89e8a"),
    label(-30, -190, 54, "#c41a1a", "BOLETO"),
    line("M-150-166H150", "#b8b09c", 5),
    mirrored(
      ellipse(74, -62, 48, 44, "#ffd21e"),
      circle(62, -54, 20, INK),
      circle(56, -62, 6, "#fff"),
      path("M10-70 140-146 150-104 18-52z", INK),
    ),
    path("M-122 40H122Q110 140 0 140T-122 40z", "#4a0410"),
    ellipse(0, 120, 52, 19, "#ff4d6b"),
    path(teeth, "#fff"),
    bars,
  ];
}

function punch(colour) {
  const burst = [0, 30, 60].map((turn) => place({ y: -62, scale: 5, turn }, sparkle("#fff08a")));
  const glove = [
    ellipse(-50, 14, 26, 36, colour),
    rect(-56, -62, 116, 124, colour, 50),
    rect(-56, -62, 116, 124, shiny("#fff8", "#0000", "#0005"), 50),
  ];
  return [
    burst,
    path("M-36 80H40L20 330H-16z", down("#fffb", "#fff0")),
    shadowed(glove, rect(-40, 52, 84, 40, "#fff", 10)),
  ];
}
