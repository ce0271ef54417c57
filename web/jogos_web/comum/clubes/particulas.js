/* global THREE, Pecas, entre, vetor */
/* exported Particulas */

/** A fixed ring of textured points, updated in place. A new particle overwrites the oldest. */
class Particulas {
  /** `forma` names a texture of `Pecas`. With `rodopia` the points tumble, as paper does. */
  constructor(tela, quantas, forma, { aditivo = true, rodopia = false } = {}) {
    // Every field from the start, so that the ring takes its whole memory at once.
    this.lista = Array.from({ length: Math.round(quantas) }, () => ({
      idade: 0,
      vida: 0,
      pos: vetor(),
      vel: vetor(),
      cor: new THREE.Color(),
      corFim: new THREE.Color(),
      tam: 0,
      tamFim: 0,
      alfa: 1,
      arrasto: 0,
      gravidade: 0,
      giro: 0,
    }));
    this.proxima = 0;
    this.cor = new THREE.Color();

    const geometria = new THREE.BufferGeometry();
    for (const [nome, tamanho] of Object.entries({ position: 3, aCor: 4, aForma: 2 })) {
      const valores = new Float32Array(this.lista.length * tamanho);
      const atributo = new THREE.BufferAttribute(valores, tamanho);
      geometria.setAttribute(nome, atributo.setUsage(THREE.DynamicDrawUsage));
    }
    geometria.setDrawRange(0, 0);
    const material = new THREE.ShaderMaterial({
      uniforms: { uMapa: { value: Pecas.textura(forma) }, uEscala: tela.uEscala },
      defines: { RODOPIA: rodopia },
      vertexShader: Particulas.VERTICE,
      fragmentShader: Particulas.FRAGMENTO,
      blending: aditivo ? THREE.AdditiveBlending : THREE.NormalBlending,
      transparent: true,
      depthWrite: false,
    });
    this.pontos = new THREE.Points(geometria, material);
    this.pontos.frustumCulled = false;
    // After the glows and the glass, and light on top of smoke.
    this.pontos.renderOrder = aditivo ? 3 : 2;
    tela.cena.add(this.pontos);
  }

  /** `pos` and `vel` are copied. Size and colour move to `tamFim` and `corFim` over the life. */
  soltar({ pos, vel, vida, tam, cor, ...resto }) {
    const p = this.lista[this.proxima];
    this.proxima = (this.proxima + 1) % this.lista.length;
    p.pos.copy(pos);
    if (vel) p.vel.copy(vel);
    else p.vel.setScalar(0);
    p.cor.set(cor);
    p.corFim.set(resto.corFim ?? cor);
    p.idade = 0;
    p.vida = vida;
    p.tam = tam;
    p.tamFim = resto.tamFim ?? tam;
    p.alfa = resto.alfa ?? 1;
    p.arrasto = resto.arrasto ?? 0;
    p.gravidade = resto.gravidade ?? 0;
    p.giro = entre(-9, 9);
  }

  /** `n` particles in all directions; `rapidez` and `vida` are ranges, the rest as in `soltar`. */
  estourar(n, { rapidez, vida, ...resto }) {
    const vel = vetor();
    for (let i = 0; i < n; i++) {
      vel.randomDirection().multiplyScalar(entre(...rapidez));
      this.soltar({ ...resto, vel, vida: entre(...vida) });
    }
  }

  /** Moves the living particles and packs them at the start of the buffers. */
  animar(dt) {
    const { geometry } = this.pontos;
    const { position, aCor, aForma } = geometry.attributes;
    let vivas = 0;
    for (const p of this.lista) {
      if (p.idade >= p.vida) continue;
      p.idade += dt;
      p.vel.multiplyScalar(Math.exp(-p.arrasto * dt));
      p.vel.y -= p.gravidade * dt;
      p.pos.addScaledVector(p.vel, dt);
      const f = Math.min(1, p.idade / p.vida);
      const { r, g, b } = this.cor.lerpColors(p.cor, p.corFim, f);
      position.setXYZ(vivas, p.pos.x, p.pos.y, p.pos.z);
      aCor.setXYZW(vivas, r, g, b, p.alfa * Math.min(f / 0.1, (1 - f) / 0.9));
      aForma.setXY(vivas, p.tam + (p.tamFim - p.tam) * f, p.giro * (1 + p.idade));
      vivas++;
    }
    geometry.setDrawRange(0, vivas);
    if (vivas) position.needsUpdate = aCor.needsUpdate = aForma.needsUpdate = true;
  }

  static VERTICE = `
    uniform float uEscala;
    attribute vec4 aCor;
    attribute vec2 aForma;
    varying vec4 vCor;
    varying float vGiro;
    void main() {
      vec4 naVista = modelViewMatrix * vec4(position, 1.0);
      vCor = aCor;
      vGiro = aForma.y;
      gl_PointSize = aForma.x * uEscala / -naVista.z;
      #ifdef RODOPIA
        // Paper that the camera moves into must not fill the picture.
        gl_PointSize = min(gl_PointSize, 0.05 * uEscala);
      #endif
      gl_Position = projectionMatrix * naVista;
    }`;

  static FRAGMENTO = `
    uniform sampler2D uMapa;
    varying vec4 vCor;
    varying float vGiro;
    void main() {
      vec2 ponto = vec2(gl_PointCoord.x - 0.5, 0.5 - gl_PointCoord.y);
      float alfa = vCor.a;
      #ifdef RODOPIA
        ponto = mat2(cos(vGiro), sin(vGiro), -sin(vGiro), cos(vGiro)) * ponto;
        ponto.y /= 0.25 + 0.75 * abs(sin(vGiro * 1.3));
        // Paper is opaque: it fades only at the very end.
        alfa = min(1.0, alfa * 3.0);
      #endif
      gl_FragColor = vec4(vCor.rgb, alfa * texture2D(uMapa, ponto + 0.5).a);
      #include <colorspace_fragment>
    }`;
}
