/* global OURO, Som, entre, limitar */
/* exported COREOGRAFIAS */

/**
 * How each attack looks. `lancar` gives the flight of the i-th of n fallen parts, `atingir` the
 * effects of the hit, and `desenhar` one frame. The attack's time `t` is 0 at the hit and ends at
 * `fim`; `sentido` points away from the centre; `topo` is the target's top on the stage.
 */
const COREOGRAFIAS = (() => {
  const AZUL_DO_RAIO = "#8FD3FF";
  const sumindo = (t, fim, segundos) => limitar((fim - t) / segundos, 0, 1);

  function tracar(c, cor, espessura) {
    c.strokeStyle = cor;
    c.lineWidth = espessura;
    c.stroke();
  }

  const vento = {
    lancar: (sentido) => ({ vx: sentido * entre(420, 940), vy: -entre(160, 320) }),

    atingir(torres, { topo }) {
      torres.efeitos.poeira(topo.x, topo.y, torres.L.larg, 14);
      Som.queda();
    },

    desenhar(c, { t, antes, dura, sentido, topo, acasos }) {
      const progresso = (t + antes) / dura;
      c.globalAlpha = 0.85 * Math.sin(Math.PI * limitar(progresso, 0, 1));
      acasos.forEach((acaso, i) => {
        const x = topo.x + sentido * (progresso * (900 + 700 * acaso) - 520 + 160 * acaso);
        const y = topo.y - 170 + i * 19;
        const passo = sentido * (50 + 50 * acaso);
        c.beginPath();
        c.moveTo(x, y);
        c.bezierCurveTo(x + passo, y - 26, x + 2 * passo, y + 22, x + 3 * passo, y - 14);
        tracar(c, "#fff", 3 + (i % 3) * 2);
      });
    },
  };

  const raio = {
    lancar: () => ({ vx: entre(-450, 450), vy: -entre(380, 800) }),

    atingir(torres, { topo, alvo }) {
      const { cor, acento } = torres.lados[alvo];
      torres.efeitos.flash = 1;
      torres.tremer(20);
      torres.explodir(topo.x, topo.y, ["#fff", "#FFE45A", AZUL_DO_RAIO, cor, acento], 90, 16);
      torres.efeitos.anel(topo.x, topo.y, 320);
      Som.impacto(1);
    },

    desenhar(c, { t, topo }) {
      const SEGMENTOS = 11;
      const brilho = sumindo(t, 0.35, 0.2);
      if (brilho === 0) return;
      c.beginPath();
      for (let i = 0; i < SEGMENTOS; i++) {
        c.lineTo(topo.x + entre(-55, 55), -40 + ((topo.y + 40) * i) / SEGMENTOS);
      }
      c.lineTo(topo.x, topo.y);
      c.globalAlpha = 0.25 * brilho;
      tracar(c, AZUL_DO_RAIO, 56);
      c.globalAlpha = 0.7 * brilho;
      tracar(c, AZUL_DO_RAIO, 26);
      c.globalAlpha = brilho;
      tracar(c, "#fff", 11);
    },
  };

  const bola = {
    lancar: (sentido) => ({ vx: sentido * entre(700, 1400), vy: -entre(260, 520) }),

    atingir(torres, { topo, alvo }) {
      torres.tremer(28);
      torres.explodir(topo.x, topo.y, [torres.lados[alvo].cor, "#fff", OURO], 70, 15);
      torres.efeitos.poeira(topo.x, topo.y, torres.L.larg, 20);
      Som.impacto(0.9);
      Som.queda();
    },

    desenhar(c, { t, antes, fim, sentido, topo }, { larg }) {
      const [RAIO, CORRENTE] = [58, 520];
      const ida = -1.25 * Math.cos(((t + antes) / antes) * (Math.PI / 2));
      const volta = -0.6 * Math.sin(3.6 * t) * Math.exp(-1.2 * t);
      c.globalAlpha = Math.min(sumindo(t, fim, 0.5), (t + antes) / 0.15);
      c.translate(topo.x - (sentido * larg) / 2, topo.y + 10 - CORRENTE);
      c.rotate(-sentido * (t < 0 ? ida : volta));
      c.beginPath();
      c.moveTo(0, 0);
      c.lineTo(0, CORRENTE - RAIO);
      tracar(c, "#8d97ab", 5);
      c.setLineDash([14, 24]);
      tracar(c, "#20242f", 17);
      tracar(c, "#cfd6e4", 9);
      c.setLineDash([]);
      const ferro = c.createRadialGradient(-20, CORRENTE - 22, 4, 0, CORRENTE, RAIO);
      ferro.addColorStop(0, "#9aa4ba");
      ferro.addColorStop(0.35, "#383e4f");
      ferro.addColorStop(1, "#0d0f16");
      c.fillStyle = ferro;
      c.beginPath();
      c.arc(0, CORRENTE, RAIO, 0, 2 * Math.PI);
      c.fill();
      tracar(c, OURO, 6);
    },
  };

  const terremoto = {
    lancar: (sentido, i, n) => ({
      vx: entre(-340, 340),
      vy: -entre(40, 220),
      atraso: i * Math.min(0.05, 1.4 / n),
    }),

    atingir({ efeitos, L }) {
      for (const x of L.xs) efeitos.poeira(x, L.chao, L.larg + 70, 26);
      Som.desabar();
    },

    durante(torres, { t, fim, alvo }) {
      if (t > fim - 0.6) return;
      torres.tremer(30);
      torres.torres[alvo].assustar(26);
    },

    desenhar(c, { t, antes, fim, alvo, acasos }, { xs, chao }) {
      const [RACHAS, SEGMENTOS] = [5, 7];
      const alcance = limitar((t + antes) / 0.6, 0, 1);
      c.globalAlpha = sumindo(t, fim, 0.6);
      c.beginPath();
      for (let racha = 0; racha < RACHAS; racha++) {
        const direcao = 0.12 + (racha * (Math.PI - 0.24)) / (RACHAS - 1);
        c.moveTo(xs[alvo], chao + 30);
        for (let i = 1; i <= SEGMENTOS; i++) {
          const torta = direcao + (acasos[(racha * 3 + i) % acasos.length] - 0.5) * (1.3 / i);
          const distancia = 54 * i * alcance;
          const y = chao + 30 + Math.sin(torta) * distancia * 0.55;
          c.lineTo(xs[alvo] + Math.cos(torta) * distancia, y);
        }
      }
      tracar(c, "rgba(255, 110, 20, 0.45)", 22);
      tracar(c, "#FF9A2E", 10);
      tracar(c, "#FFF0B0", 3);
    },
  };

  return { vento, raio, bola, terremoto };
})();
