import { INK, band, glow, noise, skyline, stars } from "../scenery.js";
import { circle, down, ellipse, label, line, mirrored, neon, path, place, radial } from "../svg.js";
import { rect, ring, times } from "../svg.js";

/** A street race at night, seen from behind the car that just hit the nitro. */
export default function draw() {
  return [
    band(0, "#05062e", "#4a128a", "#ff3d7f", "#ff3d7f", "#ff3d7f"),
    stars(340),
    glow(0, 360, 420, "#ff7a5c"),
    circle(0, 320, 190, down("#fff08a", "#ff8a2a", "#ff3d7f")),
    skyline(460, ["#1b0c4a", "#27115e", "#140838"], { width: 62, height: 190 }),
    band(460, "#1b0c4a", "#05031a"),
    path("M-50 460H50L1000 1000H-1000z", down("#4a2a8a", "#0d0828")),
    mirrored(neon(line("M50 460 1000 1000", "#35d5ff", 8))),
    mirrored(
      times(6, (i) =>
        line(
          `M${18 + i * i * 11} ${470 + i * i * 19}l${5 + i * 7} ${8 + i * 12}`,
          "#fffc",
          2 + i * 2,
        ),
      ),
    ),
    times(22, (i) =>
      place(
        { y: 460, turn: 98 + i * 7.8 },
        line(`M0 ${430 + noise(i, 1) * 300}v220`, "#ffffff30", 3),
      ),
    ),
    place({ x: -200, y: 535, scale: 0.34 }, car("#ffe27a", "#d98600")),
    place({ x: -520, y: 800, scale: 0.7, turn: 2 }, car("#7cf0ff", "#0a62c9")),
    place({ x: 24, y: 640, scale: 1.08, turn: -4 }, car("#61fc78", "#04753a")),
  ];
}

function car(light, dark) {
  const nitro = place(
    { x: 92, y: 44 },
    glow(0, 8, 78, "#35a5ff"),
    circle(0, 0, 19, "#d6f8ff"),
    ring(0, 0, 20, "#2b3350", 6),
  );
  return [
    ellipse(0, 92, 290, 36, radial("#000", "#0000")),
    mirrored(rect(150, 0, 78, 96, "#0b0818", 18)),
    path("M-170-70-122-158Q0-178 122-158L170-70z", down(light, dark)),
    path("M-140-80-108-144Q0-158 108-144L140-80z", down("#ff9d8a", "#3a1a70", "#140838")),
    path("M-232 50Q-252-56-176-78H176Q252-56 232 50z", down(light, dark)),
    mirrored(rect(110, -104, 14, 40, INK), rect(176, -122, 50, 22, dark, 10)),
    rect(-218, -112, 436, 17, down("#4a4170", INK), 8),
    rect(-208, -46, 416, 42, "#140a24", 18),
    neon(mirrored(line("M60-25H190", "#ff2d55", 15))),
    path("M-200 66-176 20H176L200 66z", "#140a24"),
    rect(-46, 8, 92, 34, "#f4f8f3", 5),
    label(0, 35, 27, INK, "LIVE"),
    mirrored(nitro),
  ];
}
