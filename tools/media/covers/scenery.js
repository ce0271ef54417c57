// Props that several drawings share.

import { CANVAS, across, circle, down, ellipse, faded, line, mirrored } from "./svg.js";
import { path, place, radial, rect, times } from "./svg.js";

export const PARTY = ["#ff3d7f", "#ffc81e", "#17f864", "#35d5ff", "#b06bff", "#ff8a2a"];
export const INK = "#1c1230";

/** A number from 0 to 1 that looks random but depends only on its arguments. */
export function noise(index, channel) {
  const wave = Math.sin(index * 127.1 + channel * 311.7) * 43758.5453;
  return wave - Math.floor(wave);
}

export const cycle = (list, index) => list[index % list.length];

/** Strews `count` things over the canvas's width, between two heights. */
export function scatter(count, [top, bottom], draw) {
  return times(count, (i) => {
    const x = CANVAS.left + noise(i, count) * CANVAS.width;
    const y = top + noise(i, count + 1) * (bottom - top);
    return place({ x, y, scale: 0.5 + noise(i, count + 2) }, draw(i));
  });
}

/** Lines things up from one side of the canvas to the other. */
export function row(step, y, draw) {
  const count = Math.ceil(CANVAS.width / step) + 1;
  return times(count, (i) => place({ x: CANVAS.left + i * step, y }, draw(i)));
}

/** Fills the canvas from a height down. */
export const band = (top, ...colours) =>
  rect(CANVAS.left, top, CANVAS.width, CANVAS.height - top, down(...colours));

export const glow = (x, y, r, colour) =>
  circle(x, y, r, radial(colour, `${colour}55`, `${colour}00`));

export const rays = (x, y, colour) =>
  times(18, (i) => place({ x, y, turn: i * 20 }, path("M0 0 -120 -1400H120z", colour)));

export const beam = (x, turn, colour) =>
  place({ x, y: -20, turn }, path("M-10 0-150 1000H150L10 0z", down(`${colour}bb`, `${colour}00`)));

export const sparkle = (colour) => path("M0-20Q3-3 20 0 3 3 0 20-3 3-20 0-3-3 0-20z", colour);

export const stars = (bottom) => scatter(90, [0, bottom], () => circle(0, 0, 2, "#fffb"));

export const confetti = (count) =>
  scatter(count, [0, 760], (i) => place({ turn: i * 47 }, rect(-8, -4, 16, 8, cycle(PARTY, i), 2)));

export function cloud(x, y, scale, colour = "#ffffff") {
  const outline =
    "M-120 30a42 42 0 0 1 14-82 66 66 0 0 1 122-26 52 52 0 0 1 82 30 40 40 0 0 1 12 78z";
  return place({ x, y, scale }, path(outline, down(colour, `${colour}99`)));
}

/** Rolling ground, or water: a wavy edge at height `y`, filled to the bottom. */
export function waves(y, length, height, fill) {
  const crests = `t${length} 0`.repeat(Math.ceil(CANVAS.width / length));
  const edge = `M${CANVAS.left} ${y}q${length / 2} ${-height} ${length} 0${crests}`;
  return path(`${edge}V${CANVAS.height}H${CANVAS.left}z`, fill);
}

export function crowd(y, colour) {
  const arm = line("M26 10 48-62", colour, 15);
  const fan = (i) => [
    circle(0, -26, 25, colour),
    rect(-38, 0, 76, 300, colour, 30),
    noise(i, y) > 0.45 ? mirrored(arm) : "",
  ];
  return row(74, y, (i) => place({ y: noise(i, y + 1) * 44, turn: noise(i, 3) * 16 - 8 }, fan(i)));
}

export function skyline(y, colours, { width, height }) {
  return row(width, y, (i) => {
    const tall = height * (0.4 + 0.6 * noise(i, y));
    const windows = times(Math.floor(tall / 34) * 2, (n) => {
      const lit = noise(n, i) > 0.5 ? "#ffe9a8" : "#0004";
      return rect(
        width * (0.18 + (n % 2) * 0.4),
        14 - tall + (n >> 1) * 34,
        width * 0.2,
        15,
        lit,
        2,
      );
    });
    return [rect(0, -tall, width - 3, tall + 400, cycle(colours, i)), faded(0.8, windows)];
  });
}

export function palmCrown() {
  const leaf = path(
    "M0 0Q110-105 250 10L205-8 200 22 160-14 145 20 112-14 92 14z",
    down("#6fdc4a", "#0f8a3c"),
  );
  return [
    mirrored([30, -5, -40, -72].map((turn) => place({ turn, scale: 1 + turn / 260 }, leaf))),
    [-26, 26, 0].map((x) => circle(x, 36 - Math.abs(x) / 2, 25, down("#96602c", "#54300f"))),
  ];
}

export const eye = (x, y, r) => [
  circle(x, y, r, "#fff"),
  circle(x + r * 0.2, y, r * 0.6, INK),
  circle(x + r * 0.36, y - r * 0.26, r * 0.2, "#fff"),
];

export const smile = () => [
  mirrored(ellipse(19, -6, 6.5, 9, INK), circle(21, -9, 2.4, "#fff")),
  path("M-19 13H19a19 19 0 0 1-38 0z", INK),
  rect(-13, 13, 26, 6, "#fff", 2),
];

export const crown = () => [
  path("M-48 0-60-62-26-34 0-76 26-34 60-62 48 0z", down("#fff08a", "#f5a300")),
  circle(0, -20, 9, "#ff3d7f"),
];

/**
 * A toy-like viewer, about 400 tall, with the origin at the hips. `arms` and `legs` are angles in
 * degrees from hanging straight down, left then right; positive swings outwards.
 */
export function avatar({
  shirt,
  trousers = "#27306b",
  skin = "#ffc58f",
  hair = "#3a2114",
  arms,
  legs,
}) {
  const shaded = (...box) => [
    rect(...box),
    rect(...box.slice(0, 4), across("#fff3", "#0000", "#0004"), box[5]),
  ];
  const arm = [shaded(-21, -18, 42, 136, skin, 18), shaded(-23, -22, 46, 72, shirt, 16)];
  const leg = [shaded(-26, -14, 52, 140, trousers, 12), shaded(-32, 112, 60, 34, "#fff", 13)];
  const pair = (limb, x, y, [left, right]) => [
    place({ x: -x, y, turn: left }, limb),
    place({ x, y, turn: -right, flip: true }, limb),
  ];
  return [
    pair(leg, 29, 0, legs),
    pair(arm, 70, -112, arms),
    shaded(-58, -138, 116, 142, shirt, 18),
    place({ y: -72, scale: 1.5 }, sparkle("#fffc")),
    shaded(-54, -240, 108, 102, skin, 30),
    path("M-60-190Q-70-262 0-258 74-266 60-190L46-214Q0-204-22-222L-46-208z", hair),
    place({ y: -184 }, smile()),
  ];
}
