/* global THREE, Pecas, Personagens, Pintura, fundir, fundirColorido, umDe */

// The jointed player: feet at height 0, facing +z. The joints ending in E are on the side of -x.
(() => {
  const QUADRIL = 0.74;
  const ACHATADO = 0.78;
  const BRACO_EM_REPOUSO = 0.18;
  const TINTA = "#14101c";
  const MATERIAIS = [
    "camisa",
    "pele",
    "cabelo",
    "calcao",
    "meia",
    "manga",
    "antebraco",
    "luva",
    "chuteira",
  ];

  /** Builds the joints of one figure from shapes of `gomos` segments. */
  class Molde {
    constructor(gomos, materiais) {
      this.gomos = gomos;
      this.materiais = materiais;
      this.contorno = Pecas.contorno(0.02);
    }

    esfera(raio, x = 0, y = 0, z = 0) {
      return new THREE.SphereGeometry(raio, this.gomos, this.gomos * 0.75).translate(x, y, z);
    }

    capsula(raio, comprimento, y = 0) {
      return new THREE.CapsuleGeometry(raio, comprimento, 4, this.gomos).translate(0, y, 0);
    }

    tubo(cima, baixo, altura, y) {
      return new THREE.CylinderGeometry(cima, baixo, altura, this.gomos).translate(0, y, 0);
    }

    /** A pivot inside `pai` that holds outlined shapes, listed by the name of their material. */
    junta(pai, posicao, formas = {}) {
      const grupo = new THREE.Group();
      grupo.position.set(...posicao);
      const unir = (lista) => (lista.length > 1 ? fundir(lista.map((forma) => [forma])) : lista[0]);
      for (const [material, lista] of Object.entries(formas)) {
        const malha = new THREE.Mesh(unir(lista), this.materiais[material]);
        malha.castShadow = true;
        grupo.add(malha);
      }
      grupo.add(new THREE.Mesh(unir(Object.values(formas).flat()), this.contorno));
      pai.add(grupo);
      return grupo;
    }

    tronco(corpo) {
      const camisa = this.capsula(0.27, 0.4).rotateY(Math.PI).scale(1, 1, ACHATADO);
      // A capsule spreads its texture by vertex; the pattern has to run evenly by height.
      const { position, uv } = camisa.attributes;
      for (let i = 0; i < uv.count; i++) uv.setY(i, position.getY(i) / 0.94 + 0.5);
      const tronco = this.junta(corpo, [0, 0, 0], { camisa: [camisa.translate(0, 0.36, 0)] });
      const painel = [0.276, 0.276, 0.5, this.gomos, 1, true, Math.PI - 0.95, 1.9];
      const costas = new THREE.CylinderGeometry(...painel).scale(1, 1, ACHATADO);
      tronco.add(new THREE.Mesh(costas.translate(0, 0.4, 0), this.materiais.costas));
      return tronco;
    }

    cabeca(tronco) {
      const touca = new THREE.SphereGeometry(
        0.33,
        this.gomos,
        8,
        0,
        Math.PI * 2,
        0,
        Math.PI * 0.52,
      );
      const topete = [
        this.esfera(0.105, -0.15, 0.21, 0.17),
        this.esfera(0.12, -0.02, 0.245, 0.17),
        this.esfera(0.105, 0.13, 0.225, 0.165),
      ];
      const orelhas = [-1, 1].map((lado) => this.esfera(0.065, lado * 0.305, -0.03, 0));
      const cabeca = this.junta(tronco, [0, 1, 0], {
        pele: [this.esfera(0.31), this.esfera(0.045, 0, -0.05, 0.3), ...orelhas],
        cabelo: [touca.rotateX(-0.55).translate(0, 0.005, -0.005), ...topete],
      });
      cabeca.boca = this.boca();
      cabeca.add(new THREE.Mesh(this.olhos(), this.materiais.rosto), cabeca.boca);
      return cabeca;
    }

    olhos() {
      /** Lays a shape on the face, turned `rumo` to the side and `altura` upwards. */
      const noRosto = (forma, rumo, altura, raio) =>
        forma.translate(0, 0, raio).rotateX(-altura).rotateY(rumo);
      const olhos = [-1, 1].flatMap((lado) => [
        [noRosto(this.esfera(0.068).scale(1, 1.2, 0.4), lado * 0.36, 0.08, 0.3), "#fff"],
        [noRosto(this.esfera(0.04).scale(1, 1.2, 0.4), lado * 0.33, 0.07, 0.32), TINTA],
        [noRosto(this.esfera(0.013), lado * 0.33 + 0.04, 0.12, 0.333), "#fff"],
        [
          noRosto(this.capsula(0.014, 0.09).rotateZ(1.57 - lado * 0.15), lado * 0.37, 0.42, 0.31),
          TINTA,
        ],
      ]);
      return fundirColorido(olhos);
    }

    /** A smile around its own centre, so that half a turn about z makes it a frown. */
    boca() {
      const meiaLua = (raio, altura, y, z) =>
        new THREE.CircleGeometry(raio, 10, Math.PI, Math.PI).scale(1, altura, 1).translate(0, y, z);
      const formas = [
        [meiaLua(0.105, 0.8, 0.035, 0), "#5a1018"],
        [meiaLua(0.088, 0.4, 0.031, 0.003), "#fff"],
      ];
      const boca = new THREE.Mesh(fundirColorido(formas), this.materiais.rosto);
      boca.position.setFromSphericalCoords(0.311, Math.PI / 2 + 0.5, 0);
      boca.rotation.x = 0.5;
      return boca;
    }

    braco(tronco, lado) {
      const braco = this.junta(tronco, [lado * 0.36, 0.6, 0], {
        manga: [this.esfera(0.115, -lado * 0.035), this.tubo(0.11, 0.1, 0.2, -0.11)],
        antebraco: [this.capsula(0.072, 0.28, -0.3)],
      });
      braco.mao = this.junta(braco, [0, -0.52, 0], { luva: [this.esfera(0.092)] });
      return braco;
    }

    perna(corpo, lado) {
      const perna = this.junta(corpo, [lado * 0.13, 0, 0], {
        calcao: [this.tubo(0.13, 0.145, 0.24, -0.11)],
        pele: [this.capsula(0.098, 0.26, -0.22)],
      });
      const chuteira = this.capsula(0.085, 0.13)
        .rotateX(Math.PI / 2)
        .scale(1, 0.65, 1);
      perna.joelho = this.junta(perna, [0, -0.36, 0], {
        meia: [this.tubo(0.1, 0.075, 0.26, -0.18)],
        chuteira: [chuteira.translate(0, -0.325, 0.06)],
      });
      return perna;
    }
  }

  function criarMateriais(camisa, costas) {
    const materiais = Object.fromEntries(MATERIAIS.map((nome) => [nome, Pecas.emDestaque()]));
    materiais.camisa.map = camisa;
    materiais.costas = Pecas.emDestaque({ map: costas, transparent: true, visible: false });
    materiais.rosto = new THREE.MeshBasicMaterial({ vertexColors: true });
    return materiais;
  }

  /** The colour of each material for a look. Parts that it leaves out stay as they are. */
  function coresDe(o) {
    const meiaNaPrimeiraCor = o.goleiro || (o.cor2 === "#111111" && o.cor1 !== "#f4f4f4");
    const manga = o.padrao === "mangas" ? o.cor2 : o.cor1;
    return {
      pele: o.pele,
      cabelo: o.cabelo,
      chuteira: o.chuteira,
      calcao: o.calcao ?? o.cor2,
      meia: meiaNaPrimeiraCor ? o.cor1 : o.cor2,
      manga,
      antebraco: o.goleiro ? manga : o.pele,
      luva: o.goleiro ? "#ffffff" : o.pele,
    };
  }

  /**
   * A new figure. Its `userData` holds the joints, the `materiais`, `vestir(o)`, `repousar()` and
   * `entristecer()`, which lasts until the next `repousar`. `corpo` turns the whole figure about the
   * hip; `tronco` leans only what is above it. A negative turn about x swings a limb forward.
   */
  function jogador({ leve = false } = {}) {
    const camisa = new Pintura(512, 256, leve ? 0.5 : 1);
    const costas = new Pintura(256, 256, leve ? 0.5 : 1);
    const materiais = criarMateriais(camisa.textura, costas.textura);
    const molde = new Molde(leve ? 10 : 16, materiais);
    const figura = new THREE.Group();
    const calcao = molde.tubo(0.27, 0.3, 0.26, 0.02).scale(1, 1, ACHATADO);
    const corpo = molde.junta(figura, [0, QUADRIL, 0], { calcao: [calcao] });
    const tronco = molde.tronco(corpo);
    const cabeca = molde.cabeca(tronco);
    const [bracoE, bracoD] = [-1, 1].map((lado) => molde.braco(tronco, lado));
    const [pernaE, pernaD] = [-1, 1].map((lado) => molde.perna(corpo, lado));
    const juntas = { corpo, tronco, cabeca, bracoE, bracoD, pernaE, pernaD };

    function vestir(o) {
      camisa.pintar((ctx, largura, altura) => Personagens.pintarCamisa(ctx, largura, altura, o));
      materiais.costas.visible = o.numero != null;
      if (o.numero != null)
        costas.pintar((ctx, largura) => Personagens.pintarCostas(ctx, largura, o));
      for (const [nome, cor] of Object.entries(coresDe(o))) if (cor) materiais[nome].color.set(cor);
      for (const { mao } of [bracoE, bracoD]) mao.scale.setScalar(o.goleiro ? 1.55 : 1);
    }

    function repousar() {
      for (const junta of [...Object.values(juntas), pernaE.joelho, pernaD.joelho]) {
        junta.rotation.set(0, 0, 0);
      }
      corpo.position.y = QUADRIL;
      cabeca.boca.rotation.z = 0;
      bracoE.rotation.z = -BRACO_EM_REPOUSO;
      bracoD.rotation.z = BRACO_EM_REPOUSO;
    }

    function entristecer() {
      cabeca.boca.rotation.z = Math.PI;
    }

    repousar();
    figura.userData = { ...juntas, materiais, vestir, repousar, entristecer };
    return figura;
  }

  /** What `vestir` takes for a kit, with a random skin, hair and boots. */
  function visualDoJogador({ cor, cor2, padrao, calcao }, extra) {
    const { pele, cabelo } = Personagens.sortearVisual();
    const chuteira = umDe(["#111116", "#f4f4f4", "#ff4a1a", "#18c8ff", "#ffd23a"]);
    return { cor1: cor, cor2, padrao, calcao, pele, cabelo, chuteira, ...extra };
  }

  Object.assign(Personagens, { jogador, visualDoJogador });
})();
