/* exported Paisagem */

/** The markup that both backdrops are made of. They are 1080 × 1920, with the same horizon. */
const Paisagem = {
  HORIZONTE: 980,

  vezes: (n, desenhar) => Array.from({ length: n }, (_, i) => desenhar(i)).join(""),

  degrade(id, ...cores) {
    const parada = (cor, i) => `<stop offset="${i / (cores.length - 1)}" stop-color="${cor}"/>`;
    return `<linearGradient id="${id}" x2="0" y2="1">${cores.map(parada).join("")}</linearGradient>`;
  },

  ceu() {
    const nuvem = ([x, y, escala]) =>
      `<path transform="translate(${x} ${y}) scale(${escala})" fill="url(#nuvem)"
        d="M-110 30a30 30 0 0 1 6-59 44 44 0 0 1 70-26 54 54 0 0 1 98 16 36 36 0 0 1 44 69z"/>`;
    const nuvens = [
      [170, 300, 1.2],
      [900, 210, 1],
      [700, 470, 0.7],
      [90, 640, 0.7],
      [320, 720, 0.5],
      [780, 690, 0.6],
      [1010, 610, 0.8],
    ];
    return `${Paisagem.degrade("ceu", "#0f3f9e", "#1f6fd6", "#55a9f0", "#c9ebff")}
      ${Paisagem.degrade("nuvem", "#ffffffe6", "#dceeff99")}
      <rect width="1080" height="${Paisagem.HORIZONTE + 1}" fill="url(#ceu)"/>
      ${nuvens.map(nuvem).join("")}`;
  },

  /** A lawn whose mowing stripes converge on the middle of the horizon. */
  gramado() {
    const y = Paisagem.HORIZONTE;
    const faixa = (i) => {
      const n = 2 * i - 18;
      return `M${540 + n * 34} ${y}h34L${540 + (n + 1) * 230} 1920h-230z`;
    };
    return `${Paisagem.degrade("grama", "#9ccc66", "#2f6b3c", "#0c2a22")}
      <rect y="${y}" width="1080" height="${1920 - y}" fill="url(#grama)"/>
      <path d="${Paisagem.vezes(19, faixa)}" fill="#fff" opacity=".09"/>`;
  },

  /** The drawing of the left half, and its mirror image. */
  espelhar: (esquerda, direita = esquerda) =>
    `${esquerda}<g transform="translate(1080) scale(-1 1)">${direita}</g>`,
};
