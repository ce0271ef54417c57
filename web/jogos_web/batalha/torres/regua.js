/* global Pincel, formatarNumero */
/* exported Regua */

/** The ruler between the towers, and the line that shows what the tower behind lacks. */
const Regua = {
  PASSOS: [1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000],
  MAIOR_PASSO: 100000,
  MAXIMO_DE_MARCAS: 200,

  /** `{ metros, y }` of each mark, placed by the taller tower's own pieces. */
  marcas({ torres, escala, L }, falta) {
    const torre = torres[0].px >= torres[1].px ? torres[0] : torres[1];
    const porMetro = torre.altura ? torre.px / torre.altura : escala.esc;
    const passo = Regua.PASSOS.find((metros) => metros * porMetro >= 64) ?? Regua.MAIOR_PASSO;
    const marcas = [];
    let anterior = L.chao;
    for (let i = 1; i <= Regua.MAXIMO_DE_MARCAS; i++) {
      const y = L.chao - Regua.pixelsAte(i * passo, torre, escala.esc);
      if (y < L.teto - 110) break;
      const sobFalta = falta && y >= falta.y - 70 && y <= falta.y + 20;
      if (anterior - y < 48 || sobFalta) continue;
      marcas.push({ metros: i * passo, y });
      anterior = y;
    }
    return marcas;
  },

  pixelsAte(metros, torre, escala) {
    if (metros >= torre.altura) return torre.px + (metros - torre.altura) * escala;
    for (const { m, h, y } of torre.pecas) {
      if (metros <= m) return y + h * (metros / m - 0.5);
      metros -= m;
    }
    return torre.px;
  },

  desenhar(pincel, cena, falta) {
    const { regua, chao, teto, xs, larg } = cena.L;
    const letra = { fonte: Pincel.fonteDeNumero(25), largura: xs[1] - xs[0] - larg + 6 };
    pincel.retangulo(regua - 1.5, teto - 120, 3, chao - teto + 120, "rgba(255, 255, 255, 0.5)");
    for (const { metros, y } of Regua.marcas(cena, falta)) {
      pincel.retangulo(regua - 14, y - 1.5, 28, 3, "#fff");
      pincel.texto(`${formatarNumero(metros)} m`, regua, y - 16, letra);
    }
  },

  desenharFalta(pincel, { L, lados }, { lado, metros, y }) {
    const { c } = pincel;
    const sentido = lado === 0 ? -1 : 1;
    const fonte = Pincel.fonteDeTexto(28);
    Object.assign(c, { strokeStyle: "#fff", lineWidth: 4, font: fonte });
    c.setLineDash([12, 12]);
    c.beginPath();
    c.moveTo(L.regua, y);
    c.lineTo(L.xs[lado] + (sentido * L.larg) / 2, y);
    c.stroke();
    c.setLineDash([]);
    const texto = `faltam ${formatarNumero(metros, 1)} m`;
    const w = c.measureText(texto).width + 32;
    const centro = L.regua + sentido * (w / 2 + 8);
    pincel.caixa(centro - w / 2, y - 54, w, 44, 22, lados[1 - lado].cor);
    c.lineWidth = 3;
    c.stroke();
    pincel.texto(texto, centro, y - 31, { fonte });
  },
};
