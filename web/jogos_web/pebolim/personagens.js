/* global THREE, LEVE, Materiais, Personagens, conforme, fundir */

// The figures on the rods: one instanced mesh, dressed on the GPU.
(() => {
  const PARTE = {
    camisa: 0,
    pele: 1,
    calcao: 2,
    cabelo: 3,
    braco: 4,
    olhos: 5,
    meia: 6,
    chuteira: 7,
    contorno: 8,
  };
  const GROSSURA_DO_CONTORNO = 0.11;
  const SEM_CONTORNO = ["olhos", "meia", "chuteira"];
  const CORES = ["iCor1", "iCor2", "iCalca", "iPele"];

  /** A swollen, inside-out copy, which outlines a piece: green shirts would melt into the field. */
  function contornar(geometria) {
    const casca = geometria.clone();
    const { position, normal } = casca.attributes;
    position.array.forEach((_, i) => (position.array[i] += normal.array[i] * GROSSURA_DO_CONTORNO));
    casca.index.array.reverse();
    return casca;
  }

  /** In centimetres, with the rod along x through the chest, facing +z. */
  function malhaBoneco() {
    const gomos = conforme(14, 8);
    const esfera = (raio, ...corte) => new THREE.SphereGeometry(raio, gomos, gomos - 2, ...corte);
    const capsula = (raio, altura) => new THREE.CapsuleGeometry(raio, altura, 3, gomos);
    const tubo = (cima, baixo, altura) => new THREE.CylinderGeometry(cima, baixo, altura, gomos);
    const cabelo = esfera(1.66, 0, 2 * Math.PI, 0, 0.5 * Math.PI).rotateX(-0.85);
    const sorriso = new THREE.TorusGeometry(0.42, 0.09, 4, 6, Math.PI).rotateZ(Math.PI);
    const pecas = [
      [esfera(1.55).translate(0, 3.05, 0), "pele"],
      [cabelo.translate(0, 3.08, 0), "cabelo"],
      [sorriso.translate(0, 3, 1.5), "olhos"],
      [tubo(0.55, 0.6, 0.8).translate(0, 1.7, 0), "pele"],
      [capsula(1.05, 1.5).scale(1.42, 1, 0.92), "camisa"],
      [tubo(1.32, 1.42, 1.5).scale(1, 1, 0.8).translate(0, -1.75, 0), "calcao"],
      [new THREE.BoxGeometry(3, 1.05, 2.5).translate(0, -5.62, 0), "chuteira"],
      [
        tubo(0.525, 0.525, 3)
          .rotateZ(Math.PI / 2)
          .translate(0, -5.62, 1.25),
        "chuteira",
      ],
      ...[-1, 1].flatMap((lado) => [
        [esfera(0.23).translate(lado * 0.55, 3.45, 1.32), "olhos"],
        [esfera(0.72).translate(lado * 1.45, 0.95, 0), "braco"],
        [
          capsula(0.44, 1.6)
            .rotateZ(lado * 0.14)
            .translate(lado * 1.85, -0.1, 0),
          "braco",
        ],
        [esfera(0.52).translate(lado * 2.02, -1.3, 0.1), "pele"],
        [capsula(0.58, 2.1).translate(lado * 0.72, -3.5, 0), "pele"],
        [tubo(0.64, 0.62, 1.5).translate(lado * 0.72, -4.4, 0), "meia"],
      ]),
    ];
    const contornos = pecas
      .filter(([, parte]) => !SEM_CONTORNO.includes(parte))
      .map(([geometria]) => [contornar(geometria), "contorno"]);
    const numerar = ([geometria, parte]) => [geometria, [PARTE[parte]]];
    return fundir([...pecas, ...contornos].map(numerar), "aParte");
  }

  const VARIAVEIS = `
    varying vec3 vCor1, vCor2, vCalca, vPele;
    varying vec4 vInfo, vLocal;`;

  const ATRIBUTOS = `
    attribute float aParte;
    attribute vec3 ${CORES};
    attribute vec4 iInfo;`;

  const REPASSAR = `
    vCor1 = iCor1; vCor2 = iCor2; vCalca = iCalca; vPele = iPele;
    vInfo = iInfo;
    vLocal = vec4(position, aParte);`;

  // vInfo holds the pattern, then how golden, glowing and frozen the figure is.
  const { PADRAO } = Personagens;
  const VESTIR = `
    int parte = int(vLocal.w + 0.5), padrao = int(vInfo.x + 0.5);
    float x = vLocal.x, y = vLocal.y, daFaixa = abs(y - 0.35);
    bool manga = parte == ${PARTE.braco} && y > 0.45;
    bool segunda =
      (padrao == ${PADRAO.horiz} && fract(0.95 * y + 0.2) >= 0.5) ||
      (padrao == ${PADRAO.listras} && fract(0.62 * x + 0.25) >= 0.5) ||
      (padrao == ${PADRAO.faixa} && daFaixa < 0.42) ||
      (padrao == ${PADRAO.diagonal} && abs(0.85 * x + y - 0.2) < 0.55) ||
      (y > 1.15 && abs(x) < 0.75);

    vec3 cor = vPele;
    if (parte == ${PARTE.camisa}) {
      cor = padrao == ${PADRAO.faixa} && daFaixa < 0.6 ? vec3(0.01) : vCor1;
      if (segunda) cor = vCor2;
    }
    if (manga) cor = padrao == ${PADRAO.mangas} ? vCor2 : vCor1;
    if (parte == ${PARTE.calcao}) cor = vCalca;
    if (parte == ${PARTE.meia}) cor = vCor2;
    if (parte == ${PARTE.cabelo}) cor = 0.16 * vPele * vPele + vec3(0.022, 0.011, 0.005);
    if (parte == ${PARTE.olhos}) cor = vec3(0.004);
    if (parte == ${PARTE.chuteira}) cor = 0.02 + 0.3 * vCor1;

    bool douravel = parte == ${PARTE.camisa} || parte == ${PARTE.calcao} ||
      parte == ${PARTE.braco} || parte == ${PARTE.meia};
    float ouro = douravel ? vInfo.y : 0.0, onda = 0.5 + 0.5 * sin(2.2 * y - 5.0 * uT);
    cor = mix(cor, mix(vec3(0.9, 0.42, 0.01), vec3(1.0, 0.78, 0.16), onda), ouro);
    cor = mix(cor, vec3(0.5, 0.8, 1.0), 0.75 * vInfo.w);
    diffuseColor.rgb = cor;
    // The lamp hangs straight above: without light of its own a shirt would stand in the shade.
    totalEmissiveRadiance += cor * (0.55 + 0.25 * ouro + vInfo.z) + 0.12 * vInfo.z;
    totalEmissiveRadiance += vec3(0.02, 0.1, 0.25) * vInfo.w;`;

  const CONTORNAR = `
    if (parte == ${PARTE.contorno}) gl_FragColor.rgb = vec3(0.006) + vInfo.z * vec3(2.0, 1.7, 0.8);`;

  function criarMaterial(uT) {
    const material = Materiais.solido({ roughness: 0.5, envMapIntensity: 0.3 });
    material.onBeforeCompile = (shader) => {
      shader.uniforms.uT = uT;
      shader.vertexShader = shader.vertexShader
        .replace("#include <common>", `$&${VARIAVEIS}${ATRIBUTOS}`)
        .replace("#include <begin_vertex>", `$&${REPASSAR}`);
      shader.fragmentShader = shader.fragmentShader
        .replace("#include <common>", `$&${VARIAVEIS}\nuniform float uT;`)
        .replace("#include <color_fragment>", VESTIR)
        .replace("#include <metalnessmap_fragment>", "$&\nmetalnessFactor = 0.6 * ouro;")
        .replace("#include <opaque_fragment>", `$&${CONTORNAR}`);
    };
    return material;
  }

  class Elenco {
    constructor(quantos) {
      const geometria = malhaBoneco();
      const atributo = (tamanho) =>
        new THREE.InstancedBufferAttribute(new Float32Array(quantos * tamanho), tamanho);
      for (const nome of CORES) geometria.setAttribute(nome, atributo(3));
      geometria.setAttribute("iInfo", atributo(4));
      this.atributos = geometria.attributes;
      this.uT = { value: 0 };
      this.mesh = new THREE.InstancedMesh(geometria, criarMaterial(this.uT), quantos);
      this.mesh.castShadow = !LEVE;
      this.mesh.frustumCulled = false;
    }

    vestir(i, { cor, cor2, calcao, padrao }) {
      const pele = Personagens.PELES[(7 * i + 3) % Personagens.PELES.length];
      [cor, cor2, calcao ?? cor2, pele].forEach((tinta, n) => {
        const atributo = this.atributos[CORES[n]];
        atributo.setXYZ(i, ...new THREE.Color(tinta)).needsUpdate = true;
      });
      this.atributos.iInfo.setX(i, PADRAO[padrao] ?? PADRAO.liso).needsUpdate = true;
    }

    /** Each flag runs from 0 to 1. They go to the GPU only when one has changed. */
    info(i, ouro, brilho, gelo) {
      const { iInfo } = this.atributos;
      if (iInfo.getY(i) === ouro && iInfo.getZ(i) === brilho && iInfo.getW(i) === gelo) return;
      iInfo.setXYZW(i, iInfo.getX(i), ouro, brilho, gelo).needsUpdate = true;
    }
  }

  Object.assign(Personagens, { malhaBoneco, Elenco });
})();
