/* global THREE, Personagens, fundir, vetor */

// The crowd: one instanced mesh whose fans are dressed and posed on the GPU.
(() => {
  const PARTE = { camisa: 0, pele: 1, calca: 2, cabelo: 3, manga: 4, escuro: 5 };
  const JUNTA = { tronco: 0, bracoE: 1, bracoD: 2, perna: 3, cabeca: 4 };
  const OMBRO = { x: 0.29, y: 0.98 };
  const QUADRIL = 0.5;
  const SETORES = 12;

  /** The instance attributes that hold a colour, and the field of a fan that each one shows. */
  const CORES = { iCor1: "cor1", iCor2: "cor2", iPele: "pele", iCabelo: "cabelo", iCalca: "calca" };

  /** A standing cartoon fan, feet at height 0 and facing +z. */
  function malhaTorcedor({ leve = false } = {}) {
    const gomos = leve ? 5 : 8;
    const esfera = (raio, ...corte) => new THREE.SphereGeometry(raio, gomos + 3, gomos, ...corte);
    const tubo = (cima, baixo, altura) => new THREE.CylinderGeometry(cima, baixo, altura, gomos);
    const traco = (raio, ...arco) => new THREE.CircleGeometry(raio, 6, ...arco);
    const pecas = [];
    const por = (geometria, parte, junta) => pecas.push([geometria, [PARTE[parte], JUNTA[junta]]]);

    const tronco = new THREE.CapsuleGeometry(0.26, 0.24, 2, gomos + 3);
    por(tronco.scale(1, 0.9, 0.72).translate(0, 0.76, 0), "camisa", "tronco");
    por(esfera(0.23).translate(0, 1.27, 0), "pele", "cabeca");
    const cabelo = esfera(0.25, 0, Math.PI * 2, 0, Math.PI * 0.52);
    por(cabelo.rotateX(-0.5).translate(0, 1.29, -0.005), "cabelo", "cabeca");
    por(traco(0.07, Math.PI, Math.PI).translate(0, 1.21, 0.228), "escuro", "cabeca");
    for (const lado of [-1, 1]) {
      const braco = lado < 0 ? "bracoE" : "bracoD";
      const x = lado * OMBRO.x;
      por(traco(0.034).translate(lado * 0.085, 1.29, 0.226), "escuro", "cabeca");
      por(tubo(0.08, 0.09, 0.24).translate(x, OMBRO.y - 0.08, 0), "manga", braco);
      por(tubo(0.06, 0.055, 0.3).translate(x, OMBRO.y - 0.33, 0), "pele", braco);
      por(new THREE.SphereGeometry(0.08, 5, 3).translate(x, OMBRO.y - 0.5, 0), "pele", braco);
      por(tubo(0.115, 0.09, 0.48).translate(lado * 0.11, 0.3, 0), "calca", "perna");
      const tenis = new THREE.BoxGeometry(0.15, 0.08, 0.24);
      por(tenis.translate(lado * 0.11, 0.04, 0.04), "escuro", "perna");
    }
    return fundir(pecas, "aParte");
  }

  const DECLARACOES_DO_VERTICE = `
    uniform float uT, uOlaG, uAgito[${SETORES}], uOla[${SETORES}];
    attribute vec2 aParte;
    attribute vec3 iCor1, iCor2, iPele, iCabelo, iCalca;
    attribute vec4 iInfo;
    attribute float iChegou;
    varying vec3 vCor, vCor2;
    varying vec4 vCamisa;

    mat3 giroX(float a) { return mat3(1, 0, 0, 0, cos(a), sin(a), 0, -sin(a), cos(a)); }
    mat3 giroZ(float a) { return mat3(cos(a), sin(a), 0, -sin(a), cos(a), 0, 0, 0, 1); }`;

  const IDENTIFICAR = `
    int parte = int(aParte.x), junta = int(aParte.y), setor = int(iInfo.y);
    float fase = iInfo.z, jeito = fract(fase * 7.31), agito = uAgito[setor];`;

  // A sector's excitement blends the poses: 0 seated, 1 standing, 2 jumping, 3 doing the wave.
  const POSAR = `
    float naOla = max(clamp(agito - 2.0, 0.0, 1.0), max(uOla[setor], uOlaG));
    float crista = smoothstep(-0.1, 0.9, sin(iInfo.w * 9.0 - uT * 4.0));
    float dePe = mix(smoothstep(0.15, 0.85, agito), 0.35 + 0.65 * crista, naOla);
    float pulando = smoothstep(0.7 + 0.5 * jeito, 1.5 + 0.5 * jeito, agito) * (1.0 - naOla);
    float ritmo = uT * (5.5 + 1.5 * jeito) + fase;
    // A third of the standing fans keep their arms up, the others clap.
    float erguidos = mix(max(pulando, dePe * step(0.66, jeito)), crista, naOla);
    float palmas = dePe * (1.0 - erguidos);

    mat3 giro = mat3(1.0);
    vec3 eixo = vec3(0.0, ${QUADRIL}, 0.0);
    if (junta == ${JUNTA.bracoE} || junta == ${JUNTA.bracoD}) {
      float lado = junta == ${JUNTA.bracoE} ? -1.0 : 1.0;
      float abertura = 0.12 + erguidos * (2.5 + 0.3 * sin(ritmo + lado * jeito * 3.0));
      abertura -= palmas * (0.35 + 0.3 * sin(ritmo * 1.5));
      eixo = vec3(lado * ${OMBRO.x}, ${OMBRO.y}, 0.0);
      giro = giroX(-1.5 * palmas - 0.5 * (1.0 - dePe)) * giroZ(lado * abertura);
    } else if (junta == ${JUNTA.perna}) {
      giro = giroX(-1.2 * (1.0 - dePe));
    } else if (junta == ${JUNTA.cabeca}) {
      eixo = vec3(0.0, 1.08, 0.0);
      giro = giroX(0.45 * (1.0 - dePe) - 0.15 * erguidos);
    }
    mat3 balanco = giroZ(0.06 * dePe * sin(ritmo * 0.5));
    vec3 objectNormal = balanco * giro * normal;
    vec3 posado = balanco * (eixo + giro * (position - eixo));
    posado.y += abs(sin(ritmo)) * (0.03 * dePe + 0.3 * pulando) + 0.3 * crista * naOla;
    posado.y -= 0.36 * (1.0 - dePe);`;

  const ARREMATAR = `
    // On arrival a fan vanishes, springs back past its size and glows for a moment.
    float desde = uT - iChegou, falta = desde < 0.0 ? 0.0 : min(desde / 0.5, 1.0) - 1.0;
    posado *= 1.0 + falta * falta * (2.7 * falta + 1.7);
    float luz = desde < 0.0 ? 0.0 : max(0.0, 1.0 - desde / 1.6);

    vCor = iCor1;
    if (parte == ${PARTE.pele}) vCor = iPele;
    if (parte == ${PARTE.calca}) vCor = iCalca;
    if (parte == ${PARTE.cabelo}) vCor = iCabelo;
    if (parte == ${PARTE.escuro}) vCor = vec3(0.012);
    if (parte == ${PARTE.manga} && int(iInfo.x) == ${Personagens.PADRAO.mangas}) vCor = iCor2;
    vCor2 = iCor2;
    vCamisa = vec4(position.x, position.y - 0.78, parte == ${PARTE.camisa} ? iInfo.x : 0.0, luz);`;

  const VESTIR = `
    int padrao = int(vCamisa.z + 0.5);
    bool segunda =
      (padrao == ${Personagens.PADRAO.horiz} && fract(vCamisa.y * 4.2) > 0.55) ||
      (padrao == ${Personagens.PADRAO.listras} && fract(vCamisa.x * 5.0 + 0.25) > 0.5) ||
      (padrao == ${Personagens.PADRAO.faixa} && abs(vCamisa.y - 0.03) < 0.08) ||
      (padrao == ${Personagens.PADRAO.diagonal} && abs(vCamisa.x - vCamisa.y) < 0.11);
    diffuseColor.rgb *= segunda ? vCor2 : vCor;
    // A little blue haze sets the crowd back from the players.
    totalEmissiveRadiance += vec3(0.018, 0.018, 0.05);
    totalEmissiveRadiance += diffuseColor.rgb * (0.14 + vCamisa.w) + 0.25 * vCamisa.w * vCamisa.w;`;

  /** The uniforms that drive a crowd; `uAgito` and `uOla` hold one value for each sector. */
  function uniformesDaTorcida() {
    const porSetor = () => ({ value: new Float32Array(SETORES) });
    return { uT: { value: 0 }, uAgito: porSetor(), uOla: porSetor(), uOlaG: { value: 0 } };
  }

  /** A crowd that moves otherwise brings its own `posar`, which sets `posado` and `objectNormal`. */
  function material(U, { declaracoes = "", posar = POSAR } = {}) {
    const tecido = new THREE.MeshLambertMaterial();
    tecido.onBeforeCompile = (shader) => {
      Object.assign(shader.uniforms, U);
      shader.vertexShader = shader.vertexShader
        .replace("#include <common>", `$&\n${DECLARACOES_DO_VERTICE}\n${declaracoes}`)
        .replace("#include <beginnormal_vertex>", IDENTIFICAR + posar + ARREMATAR)
        .replace("#include <begin_vertex>", "vec3 transformed = posado;");
      shader.fragmentShader = shader.fragmentShader
        .replace("#include <common>", "$&\nvarying vec3 vCor, vCor2;\nvarying vec4 vCamisa;")
        .replace("#include <color_fragment>", VESTIR);
    };
    return tecido;
  }

  class Multidao {
    constructor(max, geo, mat) {
      const tamanhos = [
        ...Object.keys(CORES).map((nome) => [nome, 3]),
        ["iInfo", 4],
        ["iChegou", 1],
      ];
      for (const [nome, tamanho] of tamanhos) {
        const valores = new Float32Array(max * tamanho);
        geo.setAttribute(nome, new THREE.InstancedBufferAttribute(valores, tamanho));
      }
      this.max = max;
      this.mesh = new THREE.InstancedMesh(geo, mat, max);
      this.mesh.count = 0;
      this.mesh.frustumCulled = false;
    }

    /** Adds a fan and returns its handle, or null when the crowd is full. */
    por(visual) {
      if (this.mesh.count === this.max) return null;
      const torcedor = { chegou: -1000, ...visual, indice: this.mesh.count++ };
      this.gravar(torcedor);
      return torcedor;
    }

    /** Shows what the fields of a handle hold now. */
    gravar(torcedor) {
      const { indice, padrao, setor, fase, coluna, chegou, pos, giro, escala } = torcedor;
      const escrever = (atributo, valores) => {
        atributo.set(valores, indice * valores.length);
        atributo.needsUpdate = true;
      };
      const { attributes } = this.mesh.geometry;
      for (const [nome, campo] of Object.entries(CORES)) {
        escrever(attributes[nome], new THREE.Color(torcedor[campo]).toArray());
      }
      escrever(attributes.iInfo, [padrao, setor, fase, coluna]);
      escrever(attributes.iChegou, [chegou]);
      const lugar = new THREE.Matrix4().makeRotationY(giro).scale(vetor(escala, escala, escala));
      escrever(this.mesh.instanceMatrix, lugar.setPosition(pos.x, pos.y, pos.z).elements);
    }
  }

  Object.assign(Personagens, {
    JUNTA,
    OMBRO,
    malhaTorcedor,
    uniformesDaTorcida,
    material,
    Multidao,
  });
})();
