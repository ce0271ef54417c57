// SVG as text. A drawing's subject stands around x = 0, where the poster is cut from the picture.

export const CANVAS = { left: -1000, width: 1700, height: 1000 };

const gradients = new Map();

function gradient(tag, attributes, colours) {
  const stops = colours.map(
    (colour, i) => `<stop offset="${i / (colours.length - 1)}" stop-color="${colour}"/>`,
  );
  const key = tag + attributes + colours;
  if (!gradients.has(key)) {
    const id = `g${gradients.size}`;
    gradients.set(key, {
      id,
      markup: `<${tag} id="${id}" ${attributes}>${stops.join("")}</${tag}>`,
    });
  }
  return `url(#${gradients.get(key).id})`;
}

export const down = (...colours) => gradient("linearGradient", 'x2="0" y2="1"', colours);
export const across = (...colours) => gradient("linearGradient", "", colours);
export const radial = (...colours) => gradient("radialGradient", "", colours);
/** The shading of a ball lit from the upper left. */
export const shiny = (...colours) => gradient("radialGradient", 'cx=".35" cy=".3" r=".8"', colours);

const join = (parts) => parts.flat(Infinity).join("");

export const path = (d, fill) => `<path d="${d}" fill="${fill}"/>`;
export const circle = (x, y, r, fill) => `<circle cx="${x}" cy="${y}" r="${r}" fill="${fill}"/>`;

export const ellipse = (x, y, rx, ry, fill) =>
  `<ellipse cx="${x}" cy="${y}" rx="${rx}" ry="${ry}" fill="${fill}"/>`;

export const rect = (x, y, width, height, fill, radius = 0) =>
  `<rect x="${x}" y="${y}" width="${width}" height="${height}" rx="${radius}" fill="${fill}"/>`;

export const line = (d, colour, width) =>
  `<path d="${d}" fill="none" stroke="${colour}" stroke-width="${width}" stroke-linecap="round" stroke-linejoin="round"/>`;

export const ring = (x, y, r, colour, width) =>
  `<circle cx="${x}" cy="${y}" r="${r}" fill="none" stroke="${colour}" stroke-width="${width}"/>`;

export const label = (x, y, size, fill, text) =>
  `<text x="${x}" y="${y}" font-size="${size}" fill="${fill}" font-family="Lilita One" text-anchor="middle">${text}</text>`;

/** Moves shapes drawn around their own origin into place. */
export function place({ x = 0, y = 0, scale = 1, turn = 0, flip = false }, ...parts) {
  const transform = `translate(${x} ${y}) rotate(${turn}) scale(${flip ? -scale : scale} ${scale})`;
  return `<g transform="${transform}">${join(parts)}</g>`;
}

export const mirrored = (...parts) => join(parts) + place({ flip: true }, parts);
export const faded = (opacity, ...parts) => `<g opacity="${opacity}">${join(parts)}</g>`;
const blurred = (px, ...parts) => `<g style="filter: blur(${px}px)">${join(parts)}</g>`;
export const neon = (...parts) => blurred(14, parts, parts) + join(parts);

export const shadowed = (...parts) =>
  `<g style="filter: drop-shadow(0 14px 16px #0007)">${join(parts)}</g>`;

export const times = (count, draw) => Array.from({ length: count }, (_, i) => draw(i));

/** The whole picture. `viewBox` chooses the part of the canvas that is seen. */
export function picture(parts, viewBox) {
  const defs = join([...gradients.values()].map(({ markup }) => markup));
  return `<svg viewBox="${viewBox}"><defs>${defs}</defs>${join(parts)}</svg>`;
}
