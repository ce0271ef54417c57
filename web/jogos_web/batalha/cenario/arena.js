/* global Paisagem, misturarCor, sorteador */
/* exported desenharArena */

/** A stadium, each half of it dressed in one side's colours. */
function desenharArena(lados) {
  const { vezes, espelhar } = Paisagem;
  const [FILAS, LUGARES] = [12, 38];
  const sortear = sorteador(1);

  const refletor = `<path d="M160 590l-8 220h20l-6-220z" fill="#55627f"/>
    <circle cx="163" cy="575" r="150" fill="url(#luz)"/>
    <rect x="115" y="546" width="96" height="54" rx="8" fill="#2a3450"/>
    ${vezes(8, (i) => `<circle cx="${130 + (i % 4) * 22}" cy="${i < 4 ? 562 : 584}" r="8.5" fill="#fffbe0"/>`)}`;

  // The crowd is dim, or it would swallow the tower of its own colour.
  const metade = ({ cor, corEscura, acento }) => {
    const clara = (tom, fracao) => misturarCor(tom, "#FFFFFF", fracao);
    const camisas = [0, 0.1, 0.25, 0.5]
      .map((fracao) => clara(cor, fracao))
      .concat(clara(acento, 0));
    const torcedor = (i) => {
      const fila = Math.floor(i / LUGARES);
      const x = ((i % LUGARES) + (fila % 2) / 2) * 14.3 + sortear() * 3;
      const y = 786 + fila * 13.5 + (fila > 5 ? 12 : 0) + sortear() * 3;
      const camisa = camisas[Math.floor(sortear() * camisas.length)];
      return `<circle cx="${x}" cy="${y}" r="6" fill="${camisa}"/>
        <circle cx="${x}" cy="${y - 6}" r="3.2" fill="${sortear() < 0.5 ? "#e8b48c" : "#9a6540"}"/>`;
    };
    const flamula = (i) => `<g transform="translate(${40 + i * 86} 752)">
      <path d="M0 0v-56" stroke="#eef2f7" stroke-width="3"/>
      <path d="M1-56l46 13-46 15z" fill="${clara(cor, 0.05)}" stroke="#fff" stroke-width="1.5"/></g>`;
    return `${refletor}${vezes(6, flamula)}
      <rect y="760" width="540" height="200" fill="${misturarCor(corEscura, "#0b1024", 0.8)}"/>
      <path d="M0 748h540v14H0zM0 860h540v7H0z" fill="#d5dcea"/>
      <g opacity=".42">${vezes(FILAS * LUGARES, torcedor)}</g>
      <rect y="950" width="540" height="32" fill="${clara(cor, 0)}"/>
      <path d="${vezes(12, (i) => `M${i * 46} 958h14l8 8-8 8h-14l8-8z`)}" fill="#fff" opacity=".45"/>
      <path d="M0 950h540M0 982h540" stroke="#fff" stroke-width="3"/>`;
  };

  const linhas = `<g fill="none" stroke="#fff" stroke-width="4" opacity=".45">
    <path d="M0 1180l170-176h740l170 176M540 1004v916"/><ellipse cx="540" cy="1190" rx="300" ry="74"/></g>`;
  return `<radialGradient id="luz"><stop stop-color="#fffbe0" stop-opacity=".8"/>
    <stop offset="1" stop-color="#fffbe0" stop-opacity="0"/></radialGradient>
    ${Paisagem.ceu()}${Paisagem.gramado()}${linhas}${espelhar(...lados.map(metade))}`;
}
