/* global THREE, Pecas, conforme, entre, umDe, vetor */
/* exported AuraDaBola */

const LARANJA = new THREE.Color(1, 0.55, 0.15);
const AZUL_CLARO = new THREE.Color(0.55, 0.85, 1);

/** What the gifts put on and around a ball: glow, shield, flames, glitter and wind. */
class AuraDaBola {
  constructor(cena, bola) {
    this.cena = cena;
    this.bola = bola;
    this.particulas = cena.efeitos.particulas;
    this.halo = Pecas.halo("#ffffff", 1);
    this.escudo = this.criarEscudo();
    cena.tela.cena.add(this.halo, this.escudo);
  }

  /** A sphere that shines only along its rim. */
  criarEscudo() {
    const material = new THREE.ShaderMaterial({
      uniforms: { uForca: { value: 1 } },
      vertexShader: `
        varying float vBorda;
        void main() {
          vec4 naVista = modelViewMatrix * vec4(position, 1.0);
          vBorda = 1.0 - abs(dot(normalize(normalMatrix * normal), normalize(naVista.xyz)));
          gl_Position = projectionMatrix * naVista;
        }`,
      fragmentShader: `
        uniform float uForca;
        varying float vBorda;
        void main() {
          gl_FragColor = vec4(1.0, 0.82, 0.23, uForca * (0.1 + 1.6 * vBorda * vBorda));
        }`,
      transparent: true,
      depthWrite: false,
    });
    return new THREE.Mesh(new THREE.SphereGeometry(0.34, 24, 16), material);
  }

  /** `dados` is the rules' side record while its ball is up, else null; `agora` their time. */
  animar(dt, dados, agora) {
    const { t } = this.cena;
    const ligado = (campo) => dados !== null && dados[campo] > agora;
    const { cor, tamanho, incandescencia } = this.aparencia(ligado, dados);
    this.halo.visible = tamanho > 0;
    this.halo.position.copy(this.bola.pos);
    this.halo.scale.setScalar(tamanho * 1.7);
    this.halo.material.color.set(cor);
    this.halo.material.opacity = Math.min(1, tamanho * (0.75 + 0.25 * Math.sin(8 * t)));
    this.bola.malha.material.emissive.set(cor).multiplyScalar(incandescencia);
    this.escudo.visible = ligado("blindadaAte");
    this.escudo.position.copy(this.bola.pos);
    this.escudo.material.uniforms.uForca.value = 0.8 + 0.2 * Math.sin(7 * t);

    if (dt === 0) return;
    if (ligado("fogoAte")) this.soltarChamas();
    else if (ligado("brilhoAte")) this.soltarPurpurina(dados.forma, cor);
    if (ligado("lentoAte") && Math.random() < 0.5) this.soltarPonto(AZUL_CLARO, 1.2);
    if (ligado("ventoAte") && Math.random() < conforme(0.6, 0.3)) this.soltarRedemoinho();
  }

  /** The strongest look that applies. */
  aparencia(ligado, dados) {
    if (ligado("fogoAte")) return { cor: LARANJA, tamanho: 1.3, incandescencia: 0.9 };
    if (ligado("brilhoAte")) {
      return { cor: this.cena.brilhoDe(dados.id), tamanho: 0.8, incandescencia: 0.25 };
    }
    if (ligado("lentoAte")) return { cor: AZUL_CLARO, tamanho: 0.7, incandescencia: 0 };
    return { cor: "#ffd23a", tamanho: ligado("blindadaAte") ? 0.6 : 0, incandescencia: 0 };
  }

  perto(raio) {
    return vetor().randomDirection().multiplyScalar(raio).add(this.bola.pos);
  }

  soltarPonto(cor, vida) {
    const vel = vetor(entre(-0.3, 0.3), entre(0, 0.5), 0);
    this.particulas.brilho.soltar({
      pos: this.perto(0.22),
      vel,
      cor,
      vida,
      tam: 0.22,
      tamFim: 0.03,
    });
  }

  soltarChamas() {
    for (let i = 0; i < conforme(3, 1); i++) {
      const chama = {
        pos: this.perto(0.12),
        vel: vetor(entre(-0.35, 0.35), entre(1.2, 2.4), entre(-0.2, 0.3)),
        cor: umDe(["#ffd23a", "#ff9a1a"]),
        corFim: "#e01800",
        vida: entre(0.35, 0.65),
        tam: entre(0.55, 0.85),
        tamFim: 0.15,
      };
      this.particulas.chama.soltar(chama);
      this.particulas.brilho.soltar({ ...chama, alfa: 0.3 });
    }
    if (Math.random() >= 0.25) return;
    this.particulas.fumaca.soltar({
      pos: this.perto(0.1).add(vetor(0, 0.6, -0.1)),
      vel: vetor(entre(-0.2, 0.2), 1.2, 0),
      cor: "#3a3440",
      vida: 1.1,
      tam: 0.35,
      tamFim: 0.9,
      alfa: 0.4,
    });
  }

  soltarPurpurina(forma, cor) {
    if (Math.random() >= conforme(0.9, 0.5)) return;
    this.particulas[forma].soltar({
      pos: this.perto(0.2),
      vel: vetor(entre(-1.6, 1.6), entre(0.4, 2), entre(0, 0.5)),
      cor: umDe([cor, "#ffd23a", "#ffffff"]),
      vida: entre(0.6, 1),
      tam: entre(0.32, 0.46),
      tamFim: 0.16,
      arrasto: 1,
      gravidade: 0.8,
    });
    this.soltarPonto(cor, 0.6);
  }

  soltarRedemoinho() {
    const angulo = 9 * this.cena.t;
    const [x, z] = [Math.cos(angulo), Math.sin(angulo)];
    this.particulas.fumaca.soltar({
      pos: vetor(0.45 * x, entre(-0.3, 0.3), 0.45 * z).add(this.bola.pos),
      vel: vetor(-2 * z, 0.7, 2 * x),
      cor: "#eef6ff",
      vida: 0.7,
      tam: 0.3,
      tamFim: 0.8,
      alfa: 0.75,
      arrasto: 2,
    });
  }
}
