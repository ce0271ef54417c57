/* global THREE */
/* exported LEVE, conforme, fracao, suave, janela, entre, umDe, aproximar, vetor, Tela3D */

/** Light mode, for weak machines. */
const LEVE = new URLSearchParams(location.search).get("leve") === "1";

const conforme = (completo, leve) => (LEVE ? leve : completo);

/** How far `x` has come from `de` to `ate`, held between 0 and 1. */
const fracao = (x, de = 0, ate = 1) => THREE.MathUtils.clamp((x - de) / (ate - de), 0, 1);
const suave = (x, de = 0, ate = 1) => THREE.MathUtils.smoothstep(x, de, ate);

/** Rises from 0 at `de` to 1 half-way and is back at 0 at `ate`. */
const janela = (x, de = 0, ate = 1) => Math.sin(Math.PI * fracao(x, de, ate));

// The picture has its own randomness: it never draws from the generator of the rules.
const entre = (min, max) => min + Math.random() * (max - min);
const umDe = (lista) => lista[Math.floor(Math.random() * lista.length)];

/** Closes the gap to `alvo` exponentially, whatever the frame rate. */
const aproximar = (valor, alvo, taxa, dt) => THREE.MathUtils.damp(valor, alvo, taxa, dt);

const vetor = (x, y, z) => new THREE.Vector3(x, y, z);

/** The renderer, the scene and a camera that always holds the same width of it. */
class Tela3D {
  /** `campo` is the horizontal field of view in degrees. */
  constructor(canvas, { campo, perto = 0.1, longe = 600, sombras = true, escalaDosPontos = 0.9 }) {
    this.renderer = new THREE.WebGLRenderer({ canvas, antialias: !LEVE });
    this.renderer.toneMapping = THREE.ACESFilmicToneMapping;
    this.renderer.shadowMap.enabled = sombras && !LEVE;
    this.renderer.shadowMap.type = THREE.PCFSoftShadowMap;
    this.cena = new THREE.Scene();
    this.camera = new THREE.PerspectiveCamera(campo, 1, perto, longe);
    this.campo = campo;
    this.escalaDosPontos = escalaDosPontos;
    /** The uniform by which every particle pool sizes its points. */
    this.uEscala = { value: 1 };
    /** The preview page turns this off to run through frames without drawing them. */
    this.desenhando = true;
    this.mira = null;
    this.ponto = vetor();
    this.aplicarFormato(1080, 1920);
  }

  /** The canvas covers the stage, but draws no more pixels than the window can show. */
  aplicarFormato(W, H) {
    this.W = W;
    this.H = H;
    const densidade = Math.min(conforme(1.75, 1), window.devicePixelRatio);
    const naJanela = Math.round(Math.min(window.innerWidth, W) * densidade);
    const largura = Math.min(W, Math.max(2, naJanela));
    this.renderer.setSize(largura, Math.round((largura * H) / W), false);
    Object.assign(this.renderer.domElement.style, { width: `${W}px`, height: `${H}px` });
    this.uEscala.value = largura * this.escalaDosPontos;
    this.camera.aspect = W / H;
  }

  /** Eases the camera towards a pose; `abertura` scales the field of view. The first call jumps. */
  seguir({ de, para, taxa, abertura = 1 }, dt) {
    this.mira ??= { de: de.clone(), para: para.clone(), abertura };
    const passo = 1 - Math.exp(-taxa * dt);
    this.mira.de.lerp(de, passo);
    this.mira.para.lerp(para, passo);
    this.mira.abertura += (abertura - this.mira.abertura) * passo;
  }

  /** Puts the camera at the eased pose, pushed forward, zoomed in and shaken for this frame. */
  enquadrar({ avanco = 0, estreitar = 0, tremor = 0 } = {}) {
    const { camera, mira } = this;
    camera.position.copy(mira.de);
    camera.lookAt(mira.para);
    camera.translateZ(-avanco);
    camera.position.add(
      this.ponto
        .random()
        .subScalar(0.5)
        .multiplyScalar(2 * tremor),
    );
    const meiaLargura = Math.tan(THREE.MathUtils.degToRad(this.campo / 2));
    const vertical = THREE.MathUtils.radToDeg(2 * Math.atan(meiaLargura / camera.aspect));
    camera.fov = vertical * mira.abertura * (1 - estreitar);
    camera.updateProjectionMatrix();
    camera.updateMatrixWorld();
  }

  /**
   * Draws everything once, hidden or not, into one pixel. Meshes, textures and shaders then reach
   * the GPU at the start, instead of stalling the broadcast when an effect first shows.
   */
  aquecer() {
    const desfazer = [];
    const forcar = (dono, campo, valor) => {
      const antes = dono[campo];
      dono[campo] = valor;
      desfazer.unshift(() => (dono[campo] = antes));
    };
    this.cena.traverse((objeto) => {
      forcar(objeto, "visible", true);
      forcar(objeto, "frustumCulled", false);
      if (objeto.material) forcar(objeto.material, "visible", true);
    });
    this.renderer.setScissor(0, 0, 1, 1);
    this.renderer.setScissorTest(true);
    this.renderer.render(this.cena, this.camera);
    this.renderer.setScissorTest(false);
    for (const passo of desfazer) passo();
  }

  desenhar(exposicao) {
    this.renderer.toneMappingExposure = exposicao;
    if (this.desenhando) this.renderer.render(this.cena, this.camera);
  }

  /** Where a point of the scene lies on the stage, in stage pixels, and its depth. */
  projetar(x, y, z) {
    const ponto = this.ponto.set(x, y, z).project(this.camera);
    return { x: ((1 + ponto.x) / 2) * this.W, y: ((1 - ponto.y) / 2) * this.H, prof: ponto.z };
  }
}
