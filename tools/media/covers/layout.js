// The pages that are photographed: a hero picture, and a poster with the game's name.

import { readFileSync } from "node:fs";
import path from "node:path";
import { ROOT } from "../../../tests/support/paths.js";
import { CANVAS, picture } from "./svg.js";

export const HERO = { width: 1700, height: 1000 };
export const POSTER = { width: 480, height: 720 };

const FONT = "node_modules/@fontsource/lilita-one/files/lilita-one-latin-400-normal.woff2";
const TITLE = { maxWidth: 410, maxSize: 104, sizeOfSmallLine: 44 };

function page(body) {
  const font = readFileSync(path.join(ROOT, FONT), "base64");
  const style = readFileSync(new URL("layout.css", import.meta.url), "utf8");
  const face = `@font-face { font-family: "Lilita One"; src: url(data:font/woff2;base64,${font}) }`;
  return `<!doctype html><meta charset="utf-8"><style>${face}${style}</style>${body}`;
}

/** `lines` is the name in lines; each is drawn as large as fits, and one in a list stays small. */
function title({ lines, ink, shade }) {
  const line = (text) => {
    const size = Array.isArray(text) ? TITLE.sizeOfSmallLine : TITLE.maxSize;
    const style = `font-size: min(${size}px, ${TITLE.maxWidth}px / var(--ems, 1))`;
    return `<b class="${Array.isArray(text) ? "small" : ""}" style="${style}" data-text="${text}">${text}</b>`;
  };
  return `<h1 style="--ink: ${ink}; --shade: ${shade}">${lines.map(line).join("")}</h1>`;
}

/** Runs in the page: tells each line of the title how wide it is, in units of its font size. */
export async function fitTitle() {
  await document.fonts.ready;
  for (const line of document.querySelectorAll("h1 b")) {
    line.style.setProperty("--ems", line.offsetWidth / parseFloat(getComputedStyle(line).fontSize));
  }
}

export function fromDrawing(parts, cover) {
  const { left, width, height } = CANVAS;
  const posterWidth = (height * POSTER.width) / POSTER.height;
  return {
    hero: page(picture(parts, `${left} 0 ${width} ${height}`)),
    poster: page(picture(parts, `${-posterWidth / 2} 0 ${posterWidth} ${height}`) + title(cover)),
  };
}

/** `moments` are pictures of the whole stage; `scene` is the one that the poster is cut from. */
export function fromStage({ moments, scene }, cover) {
  const image = (name, data, style = "") =>
    `<img class="${name}" style="${style}" src="data:image/png;base64,${data}">`;
  const phones = moments.map((moment) => image("phone", moment)).join("");
  const light = `<div class="light" style="--ink: ${cover.ink}"></div>`;
  const { x = 0.5, y, zoom = 1 } = cover.stage.subject;
  const cut = `width: ${zoom * 100}%; transform: translate(${-x * 100}%, ${-y * 100}%)`;
  return {
    hero: page(`${image("backdrop", scene)}${light}<div>${phones}</div>`),
    poster: page(image("scene", scene, cut) + title(cover)),
  };
}
