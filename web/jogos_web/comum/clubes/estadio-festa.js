/* global Particulas, conforme, entre, umDe, vetor */
/* exported OURO, Festa */

const OURO = "#ffd23a";
const CORES_DOS_FOGOS = [OURO, "#ff5fa8", "#3ee0ff", "#5dff7a", "#ffffff"];
const SUBIDA_DO_FOGUETE = 26;

/** The stadium's particle pools, and the bursts, confetti and fireworks made from them. */
class Festa {
  /** `fogos` gives the ranges `x`, `z` and `altura` of the fireworks; `confeteAte` is in metres. */
  constructor(tela, { fogos, confeteAte }) {
    const criar = (quantas, ...resto) => new Particulas(tela, quantas * conforme(1, 0.5), ...resto);
    this.particulas = {
      brilho: criar(1400, "brilho"),
      estrela: criar(300, "estrela"),
      coracao: criar(240, "coracao"),
      raio: criar(240, "raio"),
      papel: criar(900, "papel", { aditivo: false, rodopia: true }),
      fumaca: criar(300, "fumaca", { aditivo: false }),
      chama: criar(500, "brilho", { aditivo: false }),
    };
    this.camera = tela.camera;
    this.ceu = fogos;
    this.confeteAte = confeteAte;
    this.foguetes = [];
  }

  /** A short burst that whitens as it dies. */
  estouro(pos, cor, n, rapidez, forma = "brilho") {
    this.particulas[forma].estourar(n, {
      pos,
      cor,
      corFim: "#ffffff",
      rapidez: [0.4 * rapidez, rapidez],
      vida: [0.35, 0.8],
      tam: 0.4,
      tamFim: 0.02,
      arrasto: 3,
    });
  }

  /** Paper in two colours, born in front of the camera wherever that is. */
  confete(cores, n) {
    for (let i = 0; i < n; i++) {
      const longe = entre(4, this.confeteAte);
      // In proportion to what the camera sees, so that a narrow lens gets as much of it.
      const alto = longe * Math.tan((this.camera.fov * Math.PI) / 360);
      const largo = alto * this.camera.aspect * 1.06;
      this.particulas.papel.soltar({
        pos: this.camera.localToWorld(vetor(entre(-largo, largo), alto * entre(0.4, 1.06), -longe)),
        vel: vetor(entre(-1.2, 1.2), entre(-1.5, 0.3), entre(-0.4, 0.4)),
        cor: i % 5 === 4 ? umDe([OURO, "#ffffff"]) : cores[i % 2],
        vida: entre(2.8, 4.5),
        tam: entre(0.15, 0.24) * Math.min(1, (2.3 * largo) / longe),
        arrasto: 1.4,
        gravidade: 1.6,
      });
    }
  }

  fogos(n) {
    for (let i = 0; i < n; i++) {
      this.foguetes.push({
        espera: i * 0.35 + entre(0, 0.2),
        pos: vetor(entre(...this.ceu.x), 0, entre(...this.ceu.z)),
        altura: entre(...this.ceu.altura),
      });
    }
  }

  /** Returns whether the rocket is still to burst. */
  subir(foguete, dt) {
    const { brilho } = this.particulas;
    const { pos } = foguete;
    foguete.espera -= dt;
    if (foguete.espera > 0) return true;
    pos.y += SUBIDA_DO_FOGUETE * dt;
    brilho.soltar({ pos, cor: "#ffe2a8", vida: 0.45, tam: 0.9, tamFim: 0.1, gravidade: 2 });
    if (pos.y < foguete.altura) return true;
    brilho.estourar(conforme(110, 50), {
      pos,
      cor: umDe(CORES_DOS_FOGOS),
      corFim: "#ff7a2a",
      rapidez: [7, 10],
      vida: [1.1, 1.8],
      tam: 1,
      tamFim: 0.4,
      arrasto: 1.7,
      gravidade: 2.5,
    });
    return false;
  }

  animar(dt) {
    if (dt > 0) this.foguetes = this.foguetes.filter((foguete) => this.subir(foguete, dt));
    for (const particulas of Object.values(this.particulas)) particulas.animar(dt);
  }
}
