import { avatar, band, crowd, glow, rays, scatter, sparkle } from "../scenery.js";
import { down, ellipse, line, neon, path, place } from "../svg.js";

/** Two duellists, each in the flames of an aura, and the bolt between them. */
export default function draw() {
  const BOLT = "M40 0-30 190 46 230-36 420 40 450-30 720";
  return [
    band(0, "#08041f", "#1d0b45"),
    glow(-380, 460, 720, "#0aa5ff"),
    glow(380, 460, 720, "#ff4d17"),
    rays(0, 400, "#ffffff10"),
    ellipse(0, 790, 640, 110, down("#3b2478", "#0a0520")),
    duellist(false, "#35d5ff", { shirt: "#1463ff", hair: "#e8f6ff" }),
    duellist(true, "#ffae1e", { shirt: "#e8261e", skin: "#a9683c", hair: "#ffd21e" }),
    neon(line(BOLT, "#e9b8ff", 22)),
    line(BOLT, "#fff", 10),
    glow(0, 400, 170, "#ffffff"),
    place({ y: 400, scale: 5, turn: 20 }, sparkle("#fff")),
    scatter(70, [0, 760], (i) => line("M0 0 4-18", i % 2 ? "#9fe9ff" : "#ffd27a", 4)),
    crowd(930, "#07031a"),
  ];
}

function duellist(flip, colour, look) {
  const FLAME =
    "M0 170Q-190 150-170-60L-130-10Q-170-170-90-290L-64-210Q-50-340 20-420 20-300 70-240L100-310Q160-170 130-40L176-90Q190 150 0 170z";
  const aura = path(FLAME, down(`${colour}55`, colour));
  const fighter = avatar({ ...look, arms: [44, 108], legs: [26, 22] });
  const figure = place(
    { x: -185, y: 550, scale: 0.95 },
    neon(aura),
    place({ scale: 0.78 }, path(FLAME, "#fff7")),
    place({ turn: 6 }, fighter),
  );
  return place({ flip }, figure);
}
