/* global THREE, Bandeira, Personagens, aproximar, entre, fundirColorido, umDe, vetor */
/* exported Arquibancada */

const DEGRAU = { y: 1.3, z: -13.2, altura: 0.72, fundo: 0.92, largura: 60 };
const MEIO_CORREDOR = 1.25;
const TORCEDOR_NEUTRO = { cor: "#2a2f44", cor2: "#40465f", padrao: "liso" };
const PARTE_DE_NEUTROS = 0.06;
const EMPOLGACAO_MAXIMA = 1.6;

/** The stand and its crowd. Sector 0, on the left, supports club a; sector 1 club b. */
class Arquibancada {
  /**
   * `fileiras` rows with a fan every `passo` metres out to `alcance(fileira)` on both sides, and
   * the flags at `bandeiras.x` over the row `bandeiras.fileira`, counted from 0.
   */
  constructor({ fileiras, passo, alcance, bandeiras }) {
    this.U = Personagens.uniformesDaTorcida();
    this.setores = [0, 1].map(() => ({ extra: 0, humor: 0, humorAte: 0, olaAte: 0 }));
    /** Where the ring above the last row stands. */
    this.anel = vetor(0, this.yDa(fileiras) + 1.25, this.zDa(fileiras));
    this.grupo = new THREE.Group().add(this.construir(fileiras));
    this.lotar(this.assentos(fileiras, passo, alcance));
    this.bandeiras = [-1, 1].map((lado) => {
      const bandeira = new Bandeira(this.U.uT, lado);
      const { x, fileira } = bandeiras;
      bandeira.malha.position.set(lado * x, this.yDa(fileira) + 1.3, this.zDa(fileira) + 1.8);
      bandeira.malha.rotation.x = -0.32;
      this.grupo.add(bandeira.malha);
      return bandeira;
    });
  }

  yDa(fileira) {
    return DEGRAU.y + fileira * DEGRAU.altura;
  }

  zDa(fileira) {
    return DEGRAU.z - fileira * DEGRAU.fundo;
  }

  construir(fileiras) {
    const pecas = [];
    /** A box given by its top, so that it can stand on the ground or hang. */
    const bloco = (cor, largura, altura, fundo, topo, z, x = 0) => {
      const caixa = new THREE.BoxGeometry(largura, altura, fundo);
      pecas.push([caixa.translate(x, topo - altura / 2, z), cor]);
    };
    const { largura, altura, fundo } = DEGRAU;
    for (let i = 0; i < fileiras; i++) {
      const [y, z] = [this.yDa(i), this.zDa(i)];
      bloco(i % 2 ? "#39427c" : "#303870", largura, altura, fundo, y, z);
      bloco("#8f9ad0", 1.4, altura, fundo, y + 0.02, z + 0.04);
      bloco("#7480bc", 1.4, altura / 2, fundo / 2, y + altura / 2, z - fundo / 4);
      bloco("#ffd23a", 1.4, 0.06, 0.06, y + 0.04, z + fundo / 2 + 0.04);
    }
    bloco("#4a56b8", largura, DEGRAU.y + 0.35, 0.3, DEGRAU.y + 0.35, DEGRAU.z + 0.65);
    bloco("#dfe6ff", largura, 0.09, 0.36, DEGRAU.y + 0.44, DEGRAU.z + 0.65);
    const teto = this.anel.y + 0.58;
    bloco("#232a62", largura, teto, 3, teto, this.anel.z - 1.55);
    bloco("#c9d3ff", largura, 0.14, 3, teto + 0.14, this.anel.z - 1.5);
    const concreto = new THREE.MeshLambertMaterial({ vertexColors: true });
    return new THREE.Mesh(fundirColorido(pecas), concreto);
  }

  assentos(fileiras, passo, alcance) {
    const lugares = [];
    for (let i = 0; i < fileiras; i++) {
      for (let x = -alcance(i); x <= alcance(i); x += passo) {
        if (Math.abs(x) < MEIO_CORREDOR) continue;
        lugares.push(vetor(x + entre(-0.08, 0.08), this.yDa(i), this.zDa(i)));
      }
    }
    return lugares;
  }

  lotar(lugares) {
    // The stand is far from every camera, so the simple fan serves in both modes.
    const malha = Personagens.malhaTorcedor({ leve: true });
    this.multidao = new Personagens.Multidao(lugares.length, malha, Personagens.material(this.U));
    this.grupo.add(this.multidao.mesh);
    this.torcedores = lugares.map((pos) =>
      this.multidao.por({
        ...Personagens.sortearVisual(),
        ...this.camisaDe(TORCEDOR_NEUTRO),
        pos,
        setor: pos.x < 0 ? 0 : 1,
        neutro: Math.random() < PARTE_DE_NEUTROS,
        fase: entre(0, 2 * Math.PI),
        coluna: pos.x * 0.05,
        giro: entre(-0.15, 0.15),
        escala: entre(0.92, 1.06),
      }),
    );
  }

  camisaDe({ cor, cor2, padrao }) {
    return { cor1: cor, cor2, padrao: Personagens.PADRAO[padrao] ?? 0 };
  }

  /** Before a match every fan wears a club of their own. */
  misturar(times) {
    for (const torcedor of this.torcedores) {
      this.multidao.gravar(Object.assign(torcedor, this.camisaDe(umDe(times))));
    }
    this.hastear([]);
  }

  /** The fans of the two clubs pop into their sectors over the next moment. */
  dividir(times, t) {
    for (const torcedor of this.torcedores) {
      const camisa = this.camisaDe(torcedor.neutro ? TORCEDOR_NEUTRO : times[torcedor.setor]);
      this.multidao.gravar(Object.assign(torcedor, camisa, { chegou: t + entre(0, 1.2) }));
    }
    this.hastear(times);
  }

  hastear(times) {
    this.bandeiras.forEach((bandeira, i) => bandeira.hastear(times[i]));
    for (const setor of this.setores) setor.humorAte = setor.olaAte = 0;
  }

  /** A cheer that fades by itself. */
  empolgar(i, forca) {
    const setor = this.setores[i];
    setor.extra = Math.min(EMPOLGACAO_MAXIMA, Math.max(setor.extra, EMPOLGACAO_MAXIMA * forca));
  }

  /** Holds a sector at an excitement until `ate`: 0.15 sulks, 2 jumps. */
  fixarHumor(i, humor, ate) {
    Object.assign(this.setores[i], { humor, humorAte: ate });
  }

  puxarOla(i, ate) {
    this.setores[i].olaAte = ate;
  }

  /** `base(i)` is the excitement that play gives a sector; `campeao` the winner's sector, or null. */
  animar(t, dt, { base, campeao, ociosa }) {
    const { uT, uAgito, uOla } = this.U;
    uT.value = t;
    this.setores.forEach((setor, i) => {
      let alvo = t < setor.humorAte ? setor.humor : base(i) + setor.extra;
      if (campeao !== null) alvo = i === campeao ? 3 : 0.1;
      if (ociosa) alvo = 0.7 + 0.3 * Math.sin(0.8 * t + i);
      uAgito.value[i] = aproximar(uAgito.value[i], alvo, alvo > uAgito.value[i] ? 6 : 2.5, dt);
      uOla.value[i] = aproximar(uOla.value[i], t < setor.olaAte ? 1 : 0, 4, dt);
      setor.extra = Math.max(0, setor.extra - 0.8 * dt);
    });
  }
}
