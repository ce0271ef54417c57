/* global THREE, DOURADO, FORMAS_BRILHO, MESA, Materiais, Particulas, conforme, entre, vetor */
/* exported Efeitos */

const COR_DA_FORMA = { estrela: "#ffe14a", coracao: "#ff5fa8", raio: "#7fe9ff" };
const ONDA_DE_CHOQUE = { quantas: 3, dura: 0.45, de: 2, ate: 28 };

/** In front of the far stand: the camera looks down, so it sees nothing above the crowd. */
const CEU_DOS_FOGOS = { x: [-70, 70], y: [5, 45], z: [-160, -90] };

const metadeNoLeve = (n) => Math.ceil(n * conforme(1, 0.5));
const aoRedor = (raio) => vetor().randomDirection().multiplyScalar(entre(0, raio));

/** The particle pools and the shock waves, and everything that is made from them. */
class Efeitos {
  constructor(tela) {
    const criar = (n, ...resto) => new Particulas(tela, n * conforme(1, 0.45), ...resto);
    const opaco = { aditivo: false };
    this.particulas = {
      rastro: criar(500, "brilho"),
      fogo: criar(500, "brilho", opaco),
      fumaca: criar(200, "fumaca", opaco),
      confete: criar(900, "papel", { ...opaco, rodopia: true }),
      faisca: criar(500, "brilho"),
      ...Object.fromEntries(FORMAS_BRILHO.map((forma) => [forma, criar(160, forma, opaco)])),
    };
    const anel = new THREE.RingGeometry(0.82, 1, 48).rotateX(-Math.PI / 2);
    this.ondas = Array.from({ length: ONDA_DE_CHOQUE.quantas }, () => {
      const malha = new THREE.Mesh(anel, Materiais.luminoso());
      tela.cena.add(malha);
      return { malha, idade: Infinity };
    });
  }

  // Around the ball

  /** Calls `soltar` at points about `passo` apart, so that a fast ball leaves no gaps. */
  aoLongo(de, ate, passo, soltar) {
    const pontos = Math.min(6, Math.max(1, Math.round(de.distanceTo(ate) / passo)));
    for (let i = 1; i <= metadeNoLeve(pontos); i++) {
      soltar(vetor().lerpVectors(de, ate, i / metadeNoLeve(pontos)));
    }
  }

  rastro(de, ate, { cor, alfa }) {
    const marca = { cor, alfa, vida: 0.35, tam: 8, tamFim: 2 };
    this.aoLongo(de, ate, 1.2, (pos) => this.particulas.rastro.soltar({ ...marca, pos }));
  }

  chama(pos) {
    this.particulas.fogo.soltar({
      pos: aoRedor(1.6).add(pos),
      vel: aoRedor(7).setY(entre(14, 30)),
      cor: "#ffc42a",
      corFim: "#e01400",
      vida: entre(0.35, 0.7),
      tam: 13,
      tamFim: 4,
      alfa: 1.6,
    });
  }

  forma(pos, forma) {
    if (Math.random() > 0.6) return;
    const vel = aoRedor(22).setY(entre(8, 24));
    const cor = COR_DA_FORMA[forma];
    this.particulas[forma].soltar({
      pos,
      vel,
      cor,
      vida: 0.9,
      tam: 6.5,
      tamFim: 3,
      alfa: 1.6,
      arrasto: 2,
    });
  }

  fumaca(pos) {
    const vel = aoRedor(5).setY(7);
    this.particulas.fumaca.soltar({
      pos,
      vel,
      cor: "#c8ccd6",
      vida: 0.9,
      tam: 7,
      tamFim: 17,
      alfa: 0.6,
    });
  }

  // Bursts

  faiscas(pos, cor, n) {
    const estouro = { rapidez: [18, 55], vida: [0.25, 0.6], tam: 4, tamFim: 1, arrasto: 3 };
    this.particulas.faisca.estourar(n, { ...estouro, pos, cor, gravidade: 30 });
  }

  /** A sparkle off a block of ice. */
  cristal(centro) {
    const pos = aoRedor(8).add(centro);
    this.particulas.faisca.soltar({ pos, vel: vetor(0, 5, 0), cor: "#cdf0ff", vida: 0.8, tam: 4 });
  }

  labareda(pos) {
    for (let i = 0; i < metadeNoLeve(8); i++) this.chama(pos);
  }

  ondaDeChoque(pos, cor) {
    const onda = this.ondas.shift();
    this.ondas.push(onda);
    onda.idade = 0;
    onda.malha.position.set(pos.x, 0.3, pos.z);
    onda.malha.material.color.set(cor);
  }

  foguete(corDoTime) {
    const { x, y, z } = CEU_DOS_FOGOS;
    this.particulas.faisca.estourar(conforme(70, 30), {
      pos: vetor(entre(...x), entre(...y), entre(...z)),
      cor: Math.random() < 0.6 ? corDoTime : DOURADO,
      rapidez: [48, 66],
      vida: [1.1, 1.7],
      tam: 14,
      tamFim: 7,
      alfa: 1.5,
      arrasto: 1.8,
      gravidade: 14,
    });
  }

  /** `n` pieces of paper; `lancar()` gives each its `pos` and `vel`. */
  papelPicado(cores, n, lancar) {
    for (let i = 0; i < metadeNoLeve(n); i++) {
      const papel = { cor: cores[i % cores.length], vida: entre(2.6, 3.8), tam: entre(2.2, 3.2) };
      this.particulas.confete.soltar({ ...papel, ...lancar(), arrasto: 1.6, gravidade: 24 });
    }
  }

  /** Falls over the half whose z has the sign `sentido`, or with 0 over the whole table. */
  confete(cores, n, sentido) {
    const [x, z] = [MESA.larg / 2, MESA.comp / 2];
    this.papelPicado(cores, n, () => ({
      pos: vetor(entre(-x, x), entre(28, 56), sentido ? sentido * entre(0, z) : entre(-z, z)),
      vel: aoRedor(14),
    }));
  }

  /** Shoots out of a goal, up and over the field. */
  confeteDoGol(pos, cores, n) {
    const vel = () => vetor(entre(-65, 65), entre(30, 100), -Math.sign(pos.z) * entre(0, 100));
    this.papelPicado([...cores, DOURADO], n, () => ({ pos, vel: vel() }));
  }

  animar(dt) {
    for (const particulas of Object.values(this.particulas)) particulas.animar(dt);
    for (const onda of this.ondas) {
      const { malha } = onda;
      const avanco = (onda.idade += dt) / ONDA_DE_CHOQUE.dura;
      malha.visible = avanco < 1;
      if (!malha.visible) continue;
      malha.scale.setScalar(THREE.MathUtils.lerp(ONDA_DE_CHOQUE.de, ONDA_DE_CHOQUE.ate, avanco));
      malha.material.opacity = 1 - avanco;
    }
  }
}
