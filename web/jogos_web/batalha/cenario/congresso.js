/* global Paisagem */
/* exported desenharCongresso */

/** A capital's esplanade: ministries, a parliament with twin towers, a pool and four flags. */
function desenharCongresso() {
  const { vezes, degrade, espelhar } = Paisagem;

  const ministerio = (i) => {
    const [w, h] = [50 + i * 16, 46 + i * 20];
    const [x, y] = [228 - i * 46 - i * i * 7, 990 + i * 13 - h];
    const andar = (n) => `M${x + 4} ${y + ((n + 0.8) * h) / 8}h${w * 0.72 - 8}`;
    return `<rect x="${x}" y="${y}" width="${w}" height="${h}" fill="#dfe6ea"/>
      <rect x="${x}" y="${y + 3}" width="${w * 0.72}" height="${h - 3}" fill="url(#vidro)"/>
      <path d="${vezes(7, andar)}" stroke="#eefaf6" stroke-width="${1 + i * 0.4}" opacity=".7"/>`;
  };

  const arvore = (i) => {
    const [x, y, r] = [292 - i * 22 - i * i * 2.2, 990 + i * 9, 9 + i * 2];
    return `<rect x="${x - r / 8}" y="${y}" width="${r / 4}" height="${r * 1.4}" fill="#5b4630"/>
      <circle cx="${x}" cy="${y}" r="${r}" fill="${i % 3 === 1 ? "#f2c53d" : "#2e7d43"}"/>
      <circle cx="${x - r / 4}" cy="${y - r / 4}" r="${r * 0.6}" fill="#fff" opacity=".16"/>`;
  };

  const torre = `<path d="M486 690h46v270h-46z" fill="url(#marmore)"/>
    <path d="M474 698l12-8v270h-12z" fill="#7fa0c0"/>
    <path d="${vezes(24, (i) => `M475 ${706 + i * 10}h10`)}" stroke="#dbe8f5" stroke-width="2"/>
    <path d="M532 806h9v30h-9z" fill="#a9bdd3"/>`;

  const parlamento = `${espelhar(torre)}
    <path d="M326 950a66 46 0 0 1 124 0z" fill="url(#marmore)"/>
    <path d="M604 906h172q-26 40-62 44h-48q-36-4-62-44z" fill="url(#marmore)"/>
    <ellipse cx="690" cy="906" rx="86" ry="5" fill="#fff"/>
    <rect x="300" y="956" width="480" height="26" fill="#2f5878"/>
    <path d="${vezes(25, (i) => `M${300 + i * 20} 956v26`)}" stroke="#f4f8fc" stroke-width="3"/>
    <path d="M284 948h512v9H284zM290 980h500v5H290z" fill="#fff"/>`;

  const espelhoDagua = `<path d="M410 992h260l92 96H318z" fill="url(#agua)" stroke="#f1f4ee" stroke-width="4"/>
    <path d="M486 995h46l-2 88h-52zM548 995h46l8 88h-52z" fill="#fff" opacity=".4"/>
    <path d="M420 1020h70m80 16h110m-300 22h120m110 12h90" stroke="#fff" stroke-width="2" opacity=".6"/>`;

  const bandeira = ([x, y, escala]) => `<g transform="translate(${x} ${y}) scale(${escala})">
    <path d="M0 0v-190" stroke="#eef2f7" stroke-width="4" stroke-linecap="round"/>
    <path d="M2-186q20-8 40 0t40 0v54q-20 8-40 0t-40 0z" fill="#0c9a48"/>
    <path d="M10-161l32-19 32 23-32 19z" fill="#ffd92e"/>
    <circle cx="42" cy="-159" r="11" fill="#1d3f94"/></g>`;

  const calcada = `<path d="M290 985h16L0 1190v-50z" fill="#e9e2cf"/>`;
  const lateral = calcada + vezes(4, ministerio) + vezes(8, arvore);
  return `${degrade("marmore", "#ffffff", "#c7d6e6")}${degrade("vidro", "#69b7b0", "#2f7480")}
    ${degrade("agua", "#b5e3fb", "#3d94d8")}${Paisagem.ceu()}${Paisagem.gramado()}
    ${parlamento}${espelhoDagua}${espelhar(lateral)}
    ${espelhar(
      [
        [236, 1090, 0.8],
        [140, 1180, 1.05],
      ]
        .map(bandeira)
        .join(""),
    )}`;
}
