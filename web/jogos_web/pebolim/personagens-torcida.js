/* global LEVE, Personagens, aproximar */

// The gym's crowd: the fans of the club games, all on their feet and split between the two sides.
(() => {
  const { JUNTA, OMBRO } = Personagens;
  const AGITO_DE_REPOUSO = { jogando: 0.3, ociosa: 0.15 };
  const SETOR = { a: 0, b: 1 };

  // The beat comes summed up in uCompasso: time × tempo would race whenever the tempo changes.
  const MOVIMENTO = {
    declaracoes: "uniform float uCompasso[2];",
    posar: `
      float lado = junta == ${JUNTA.bracoE} ? -1.0 : junta == ${JUNTA.bracoD} ? 1.0 : 0.0;
      vec3 ombro = vec3(lado * ${OMBRO.x}, ${OMBRO.y}, 0.0);
      mat3 giro = giroZ(lado * min(3.0, agito * (2.4 + 0.5 * sin(9.0 * uT + 7.0 * fase))));
      vec3 objectNormal = giro * normal;
      vec3 posado = ombro + giro * (position - ombro);
      posado.y += abs(sin(uCompasso[setor] + PI2 * fase)) * (0.08 + 0.42 * agito);`,
  };

  function camisaDe({ cor, cor2 }, sorte) {
    if (sorte > 0.9) return "#2a2f3d";
    return sorte > 0.72 ? cor2 : cor;
  }

  class Torcida {
    /** Each of `lugares` is `{ pos, giro, escala, lado }`. */
    constructor(lugares) {
      this.U = { ...Personagens.uniformesDaTorcida(), uCompasso: { value: [0, 0] } };
      const malha = Personagens.malhaTorcedor({ leve: LEVE });
      const material = Personagens.material(this.U, MOVIMENTO);
      this.multidao = new Personagens.Multidao(lugares.length, malha, material);
      this.mesh = this.multidao.mesh;
      this.torcedores = lugares.map((lugar) =>
        this.multidao.por({
          ...lugar,
          ...Personagens.sortearVisual(),
          padrao: Personagens.PADRAO.liso,
          setor: SETOR[lugar.lado],
          fase: Math.random(),
          coluna: 0,
        }),
      );
    }

    pintar(a, b) {
      for (const torcedor of this.torcedores) {
        torcedor.cor1 = torcedor.cor2 = camisaDe({ a, b }[torcedor.lado], torcedor.fase);
        this.multidao.gravar(torcedor);
      }
    }

    festejar(lado, forca) {
      const agito = this.U.uAgito.value;
      agito[SETOR[lado]] = Math.max(agito[SETOR[lado]], 0.4 + 0.9 * forca);
    }

    animar(dt, t, ociosa) {
      const { uT, uAgito, uCompasso } = this.U;
      const repouso = ociosa ? AGITO_DE_REPOUSO.ociosa : AGITO_DE_REPOUSO.jogando;
      uT.value = t;
      for (const setor of Object.values(SETOR)) {
        uAgito.value[setor] = aproximar(uAgito.value[setor], repouso, 0.5, dt);
        const compasso = uCompasso.value[setor] + (5.5 + 3 * uAgito.value[setor]) * dt;
        uCompasso.value[setor] = compasso % Math.PI;
      }
    }
  }

  Personagens.Torcida = Torcida;
})();
