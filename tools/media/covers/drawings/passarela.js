import { avatar, band, crowd, crown, glow, scatter, sparkle } from "../scenery.js";
import { across, circle, down, ellipse, line, mirrored, neon, path, place, ring } from "../svg.js";
import { shadowed, times } from "../svg.js";

/** A winged model on a catwalk, between camera flashes. */
export default function draw() {
  const model = avatar({
    shirt: "#ff3d7f",
    trousers: "#fff0f6",
    skin: "#b9764a",
    hair: "#2a1020",
    arms: [28, 28],
    legs: [-3, 12],
  });
  const skirt = path("M-58-14H58L98 78Q0 108-98 78z", across("#ff7fae", "#ff3d7f", "#c81b63"));
  return [
    band(0, "#3a0730", "#b81e6c", "#ff9d8a", "#3a0730"),
    glow(0, 400, 520, "#ffe0c2"),
    [860, 660, 480, 330].map(arch),
    band(600, "#4a0b3c", "#1d0318"),
    crowd(640, "#2c0524"),
    path("M-110 600H110L470 1000H-470z", down("#fff3ea", "#f58bb0", "#8a1657")),
    mirrored(neon(line("M110 600 470 1000", "#fff", 7))),
    ellipse(0, 722, 120, 20, "#7a124d66"),
    place({ y: 420 }, mirrored(wing())),
    shadowed(
      place(
        { y: 560, scale: 1.1 },
        model,
        skirt,
        place({ y: -250, scale: 0.75, turn: -3 }, crown()),
      ),
    ),
    scatter(16, [560, 720], () => [glow(0, 0, 50, "#ffffff"), sparkle("#fff")]),
    scatter(44, [30, 560], () => place({ scale: 0.55 }, sparkle("#ffe9a8"))),
  ];
}

function arch(radius) {
  const bulbs = times(25, (i) =>
    place({ turn: i * 7.5 - 90 }, circle(0, -radius, radius / 80, "#fff6d6")),
  );
  return place({ y: 520 }, ring(0, 0, radius, "#ffffff22", radius / 14), neon(bulbs));
}

function wing() {
  const feather = (fill) => path("M0 0Q130-58 300-8 160 44 0 0z", fill);
  const fan = (size, fill) =>
    times(7, (i) =>
      place({ x: 30, turn: 36 - i * 15, scale: size * (0.6 + i * 0.075) }, feather(fill)),
    );
  return shadowed(fan(1.05, down("#fff", "#ffc9dd")), fan(0.62, down("#fff6c9", "#ffc45e")));
}
