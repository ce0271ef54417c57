/* global THREE, DOURADO, ESCALA_BONECO, LEVE, MAX_BOLAS, MESA, Materiais, Pecas, vetor */
/* exported RAIO_DESENHADO, BolasDaCena */

const RAIO_DESENHADO = ESCALA_BONECO * MESA.raio;
/** The glow texture has faded out well before its edge. */
const FOLGA_DA_AURA = 1.7;
const COR_DO_FOGO = "#ff8a2a";
const RAPIDEZ_DO_RASTRO = { comEfeito: 25, semEfeito: 140 };

/** Shows only where something stands in front of the ball, as the figures often do. */
function criarSilhueta(esfera) {
  const material = Materiais.luminoso({
    blending: THREE.NormalBlending,
    depthFunc: THREE.GreaterDepth,
    opacity: 0.6,
  });
  return new THREE.Mesh(esfera, material);
}

/** One drawn ball. It follows a ball of the rules by id, or is free. */
class BolaDaCena {
  constructor(grupo) {
    this.malha = Pecas.bola(RAIO_DESENHADO);
    this.malha.add(criarSilhueta(this.malha.geometry));
    this.aura = Pecas.halo("#fff", 1);
    this.aura.material.depthTest = false;
    this.sombra = Pecas.sombra(7, 0.55);
    this.pos = this.malha.position;
    this.antes = vetor();
    this.eixo = vetor();
    grupo.add(this.malha, this.aura, this.sombra);
    this.seguir(null);
  }

  seguir(id) {
    this.id = id;
    this.queda = 1;
    this.malha.visible = this.aura.visible = id !== null;
    this.sombra.visible = id !== null && LEVE;
    this.pos.setScalar(0);
  }

  posar(bola, alfa, dt) {
    const { lerp } = THREE.MathUtils;
    const q = (this.queda = Math.max(0, this.queda - 2.4 * dt));
    const altura = 34 * q * q + Math.abs(Math.sin((1 - q) * 2.5 * Math.PI)) * 3 * q;
    this.antes.copy(this.pos);
    this.pos.set(
      lerp(bola.ax, bola.x, alfa),
      RAIO_DESENHADO + altura,
      -lerp(bola.ay, bola.y, alfa),
    );
    this.eixo.set(this.pos.z - this.antes.z, 0, this.antes.x - this.pos.x);
    const giro = this.eixo.length() / RAIO_DESENHADO;
    if (giro > 0) this.malha.rotateOnWorldAxis(this.eixo.normalize(), giro).quaternion.normalize();
    this.sombra.position.set(this.pos.x, 0.12, this.pos.z);
  }

  acender({ cor, tamanho, forca = 0.9 }) {
    this.aura.position.copy(this.pos);
    this.aura.scale.setScalar(tamanho * FOLGA_DA_AURA);
    this.aura.material.color.set(cor);
    this.aura.material.opacity = forca;
  }
}

/** The effect that the next kick may carry, with its side: club a's, else club b's. */
function efeitoArmado(jogo) {
  const lado = jogo && ["a", "b"].find((cada) => jogo.especial[jogo.lado[cada]]);
  return lado ? { lado, efeito: jogo.especial[jogo.lado[lado]].efeito } : null;
}

/** The balls, with their auras and trails. */
class BolasDaCena {
  constructor() {
    this.luzDoFogo = new THREE.PointLight(COR_DO_FOGO, 0, 60, 0);
    this.grupo = new THREE.Group().add(this.luzDoFogo);
    this.vagas = Array.from({ length: MAX_BOLAS }, () => new BolaDaCena(this.grupo));
  }

  posarBolas(dt, momento) {
    const { bolas } = momento.mesa;
    const armado = efeitoArmado(momento.jogo);
    for (const vaga of this.vagas) {
      if (!bolas.some(({ id }) => id === vaga.id)) vaga.seguir(null);
    }
    for (const bola of bolas) {
      const vaga = this.vagaDe(bola.id) ?? this.vagaDe(null);
      if (!vaga) continue;
      if (vaga.id === null) vaga.seguir(bola.id);
      vaga.posar(bola, momento.alfa, dt);
      const aparencia = this.aparenciaDe(bola, armado, momento);
      vaga.acender(aparencia);
      if (dt > 0) this.deixarRastro(vaga, aparencia, momento.efeitos);
    }
    const primeira = this.vagas.find(({ id }) => id !== null);
    const emChamas = armado?.efeito === "fogo" || bolas.some(({ fogo }) => fogo);
    this.luzDoFogo.intensity = primeira && emChamas ? 5 + Math.sin(31 * momento.t) : 0;
    if (primeira) this.luzDoFogo.position.copy(primeira.pos).y += 5;
  }

  vagaDe(id) {
    return this.vagas.find((vaga) => vaga.id === id);
  }

  /** The aura's colour and size, and what the ball leaves behind. */
  aparenciaDe(bola, armado, { t, jogo, luzes, ociosa }) {
    const rapidez = Math.hypot(bola.vx, bola.vy);
    const aEspera = bola.extra ? null : armado;
    if (bola.fogo || aEspera?.efeito === "fogo")
      return { cor: COR_DO_FOGO, tamanho: 24, chamas: true };
    if (aEspera) return { cor: luzes[aEspera.lado], tamanho: 10 + 2 * Math.sin(9 * t) };
    if (bola.efeito && rapidez > RAPIDEZ_DO_RASTRO.comEfeito) {
      const cor = luzes[bola.efeito.time === jogo.a ? "a" : "b"];
      return { cor, tamanho: 11, rastro: { cor, alfa: 0.8 }, chute: bola.efeito };
    }
    const rastro = rapidez > RAPIDEZ_DO_RASTRO.semEfeito ? { cor: "#fff", alfa: 0.25 } : null;
    if (bola.extra) return { cor: DOURADO, tamanho: 12, rastro };
    if (ociosa) return { cor: "#fff", tamanho: 10 + 3 * Math.sin(3 * t) };
    // Even a plain ball has a halo, or it would get lost among the figures.
    return { cor: "#ffeec2", tamanho: 8, forca: 0.55, rastro };
  }

  deixarRastro({ antes, pos }, { chamas, rastro, chute }, efeitos) {
    if (rastro) efeitos.rastro(antes, pos, rastro);
    if (chamas) efeitos.aoLongo(antes, pos, 2, (ponto) => efeitos.chama(ponto));
    if (chute?.efeito === "brilho") efeitos.forma(pos, chute.forma);
    if (chute?.efeito === "canhao") efeitos.fumaca(pos);
  }
}
