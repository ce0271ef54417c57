/* global THREE, FUNDO_REDE, GOL_X, GOL_Y, Pecas, Pintura, conforme, fundir */
/* exported GolDaCena */

const RAIO_DA_TRAVE = 0.065;
const MALHA_DA_REDE = 0.16;
const ALTURA_DA_REDE = 2;
/** Below this the bulge of the net cannot be seen, and the net is left alone. */
const ESTUFA_VISIVEL = 0.002;

/** How far the net is pushed back `s` seconds after a hit of strength 1: a quick swell, then it swings. */
function amplitudeDaRede(s) {
  const forma = s < 0.12 ? s / 0.12 : 0.4 + 0.6 * Math.cos(9 * (s - 0.12));
  return Math.exp(-2.2 * s) * forma;
}

/**
 * The goal: white posts and a crossbar, and one mesh of net (back, roof and sides) whose back swells
 * where the ball hits it. The roof and sides follow the back's edge, so the net never tears open.
 */
class GolDaCena {
  constructor() {
    this.grupo = new THREE.Group();
    this.estufa = { forca: 0, x: 0, y: 0, desde: 0 };
    this.deformada = false;
    this.grupo.add(this.criarTraves(), this.criarRede());
  }

  criarTraves() {
    const pecas = [];
    const trave = (raio, comprimento) => new THREE.CylinderGeometry(raio, raio, comprimento, 14);
    for (const lado of [-1, 1]) {
      pecas.push(trave(RAIO_DA_TRAVE, GOL_Y).translate(lado * GOL_X, GOL_Y / 2, 0));
      // The slim bars at the back that hold the net up.
      const suporte = trave(0.025, ALTURA_DA_REDE).translate(lado * GOL_X, 1, -FUNDO_REDE);
      pecas.push(suporte);
    }
    const travessao = trave(RAIO_DA_TRAVE, 2 * GOL_X + 2 * RAIO_DA_TRAVE).rotateZ(Math.PI / 2);
    pecas.push(travessao.translate(0, GOL_Y, 0));
    const fundo = trave(0.025, 2 * GOL_X).rotateZ(Math.PI / 2);
    pecas.push(fundo.translate(0, 0.03, -FUNDO_REDE));
    const material = Pecas.emDestaque({ color: "#ffffff", roughness: 0.35 });
    const traves = new THREE.Mesh(fundir(pecas.map((peca) => [peca])), material);
    traves.castShadow = true;
    return traves;
  }

  /** One diamond of the mesh, repeated by the texture coordinates, which count in diamonds. */
  pintarMalha() {
    const malha = new Pintura(64, 64).pintar((ctx) => {
      ctx.strokeStyle = "#ffffff";
      ctx.lineWidth = 5;
      ctx.stroke(new Path2D("M0 32L32 0L64 32L32 64Z"));
    });
    malha.wrapS = malha.wrapT = THREE.RepeatWrapping;
    return malha;
  }

  criarRede() {
    const [posicoes, uvs, amostras, indices] = [[], [], [], []];
    /**
     * A grid of `nu` × `nv` cells. `ponto(u, v)` places a vertex; `amostra(u, v)` gives the point of
     * the back net whose push the vertex follows, and how much of it.
     */
    const grade = (nu, nv, ponto, textura, amostra) => {
      const primeiro = posicoes.length / 3;
      for (let j = 0; j <= nv; j++) {
        for (let i = 0; i <= nu; i++) {
          const [u, v] = [i / nu, j / nv];
          posicoes.push(...ponto(u, v));
          uvs.push(...textura(u, v).map((metros) => metros / MALHA_DA_REDE));
          amostras.push(...amostra(u, v));
        }
      }
      for (let j = 0; j < nv; j++) {
        for (let i = 0; i < nu; i++) {
          const a = primeiro + j * (nu + 1) + i;
          indices.push(a, a + 1, a + nu + 1, a + 1, a + nu + 2, a + nu + 1);
        }
      }
    };
    const largura = 2 * GOL_X;
    const [nx, ny, nz] = [conforme(44, 22), conforme(12, 6), conforme(6, 3)];
    const x = (u) => (u - 0.5) * largura;
    const topo = (k) => GOL_Y + (ALTURA_DA_REDE - GOL_Y) * k;
    grade(
      nx,
      ny,
      (u, v) => [x(u), v * ALTURA_DA_REDE, -FUNDO_REDE],
      (u, v) => [u * largura, v * ALTURA_DA_REDE],
      (u, v) => [x(u), v * ALTURA_DA_REDE, 1],
    );
    grade(
      nx,
      nz,
      (u, k) => [x(u), topo(k), -FUNDO_REDE * k],
      (u, k) => [u * largura, k * FUNDO_REDE],
      (u, k) => [x(u), ALTURA_DA_REDE, k],
    );
    for (const lado of [-1, 1]) {
      grade(
        nz,
        ny,
        (k, v) => [lado * GOL_X, v * topo(k), -FUNDO_REDE * k],
        (k, v) => [k * FUNDO_REDE, v * topo(k)],
        (k, v) => [lado * GOL_X, v * ALTURA_DA_REDE, k],
      );
    }

    const geometria = new THREE.BufferGeometry().setIndex(indices);
    this.posicoes = new THREE.Float32BufferAttribute(posicoes, 3).setUsage(THREE.DynamicDrawUsage);
    geometria.setAttribute("position", this.posicoes);
    geometria.setAttribute("uv", new THREE.Float32BufferAttribute(uvs, 2));
    this.base = posicoes;
    this.amostras = amostras;
    const material = new THREE.MeshBasicMaterial({
      map: this.pintarMalha(),
      color: "#eef3ff",
      transparent: true,
      side: THREE.DoubleSide,
      depthWrite: false,
    });
    const rede = new THREE.Mesh(geometria, material);
    rede.renderOrder = 1;
    return rede;
  }

  /** A hit at a point of the goal mouth, strength 1 for an ordinary goal. */
  estufar(ponto, forca, t) {
    const y = THREE.MathUtils.clamp(ponto.y, 0, ALTURA_DA_REDE);
    this.estufa = { forca, x: ponto.x, y, desde: t };
  }

  /** Back at rest, as a new kick finds it. */
  acalmar() {
    this.estufa.forca = 0;
  }

  animar(t) {
    const { forca, x, y, desde } = this.estufa;
    const s = t - desde;
    const amplitude = forca * amplitudeDaRede(s);
    if (Math.abs(amplitude) < ESTUFA_VISIVEL) {
      if (this.deformada) this.deformar(() => 0);
      this.deformada = false;
      return;
    }
    this.deformada = true;
    this.deformar((ax, ay) => {
      const d2 = (ax - x) ** 2 + (1.4 * (ay - y)) ** 2;
      const d = Math.sqrt(d2);
      const onda = Math.sin(4 * d - 16 * s) * Math.exp(-0.5 * d);
      return amplitude * (Math.exp(-d2 / 1.6) + 0.25 * onda);
    });
  }

  /** Moves every vertex back by its share of `empurrao(x, y)` of the back net. */
  deformar(empurrao) {
    const { base, amostras, posicoes } = this;
    for (let i = 0; i < posicoes.count; i++) {
      const [ax, ay, parte] = [amostras[3 * i], amostras[3 * i + 1], amostras[3 * i + 2]];
      posicoes.setZ(i, base[3 * i + 2] - parte * empurrao(ax, ay));
    }
    posicoes.needsUpdate = true;
  }
}
