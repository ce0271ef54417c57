/* global THREE, BORDA, CHAO, MESA, Materiais, PAREDE, SENTIDO, caixa, fundir */
/* exported MesaDaCena */

const MEIA_LARGURA = MESA.larg / 2;
const MEIO_COMPRIMENTO = MESA.comp / 2;
const ALTURA_DO_CORPO = 16;
const ALTURA_DO_VIDRO = 9;
const PISCAR_DO_GOL = 2.6;

/** The four corners, as the signs of x and z. */
const CANTOS = [-1, 1].flatMap((sx) => [-1, 1].map((sz) => [sx, sz]));

const fundirPecas = (pecas) => fundir(pecas.map((peca) => [peca]));

/** One mesh of wooden pieces whose grain runs along the axis "x" or "z". */
function entalhar(pecas, eixo, madeira) {
  const geometria = fundirPecas(pecas);
  const { position } = geometria.attributes;
  const uv = [];
  for (let i = 0; i < position.count; i++) {
    const [x, y, z] = [position.getX(i), position.getY(i), position.getZ(i)];
    const [comprido, largo] = eixo === "x" ? [x, z] : [z, x];
    uv.push(0.5 + comprido / 128, (largo + y) / 32);
  }
  geometria.setAttribute("uv", new THREE.Float32BufferAttribute(uv, 2));
  const malha = new THREE.Mesh(geometria, madeira);
  malha.castShadow = malha.receiveShadow = true;
  return malha;
}

/** The side walls, the body and the legs. */
function pecasCompridas() {
  const [largura, comprimento] = [MESA.larg + 2 * PAREDE, MESA.comp + 2 * PAREDE];
  const parede = (sx) => [sx * (MEIA_LARGURA + PAREDE / 2), BORDA / 2, 0];
  const pe = (sx, sz) => [sx * (MEIA_LARGURA + 1), CHAO / 2 - 1, sz * (MEIO_COMPRIMENTO - 4)];
  return [
    ...[-1, 1].map((sx) => caixa([PAREDE, BORDA, comprimento], parede(sx))),
    caixa([largura, ALTURA_DO_CORPO, comprimento], [0, -ALTURA_DO_CORPO / 2 - 0.2, 0]),
    ...CANTOS.map(([sx, sz]) => caixa([9, -CHAO - 2, 9], pe(sx, sz))),
  ];
}

/** The end walls on either side of the goals, and the blocks that cut the corners. */
function pecasDosFundos() {
  const largura = MEIA_LARGURA - MESA.gol / 2;
  const lado = MESA.chanfro * Math.SQRT2;
  return CANTOS.flatMap(([sx, sz]) => {
    const centro = [
      sx * (MEIA_LARGURA - largura / 2),
      BORDA / 2,
      sz * (MEIO_COMPRIMENTO + PAREDE / 2),
    ];
    const bloco = caixa([lado, BORDA - 1, lado / 2], [0, (BORDA - 1) / 2, -lado / 4]);
    bloco.rotateY(Math.atan2(sx, sz)).translate(sx * MEIA_LARGURA, 0, sz * MEIO_COMPRIMENTO);
    return [caixa([largura, BORDA, PAREDE], centro), bloco];
  });
}

/** Four upright strips around the table, `recuo` beyond the field. */
function moldura(recuo, espessura, altura, y) {
  const [x, z] = [MEIA_LARGURA + recuo, MEIO_COMPRIMENTO + recuo];
  return [-1, 1].flatMap((sinal) => [
    caixa([espessura, altura, 2 * z], [sinal * x, y, 0]),
    caixa([2 * x, altura, espessura], [0, y, sinal * z]),
  ]);
}

function criarVidros() {
  const recuo = PAREDE - 0.6;
  const vidros = moldura(recuo, 0.4, ALTURA_DO_VIDRO, BORDA + ALTURA_DO_VIDRO / 2);
  const quina = ([sx, sz]) =>
    caixa(
      [0.4, ALTURA_DO_VIDRO, 0.4],
      [sx * (MEIA_LARGURA + recuo), BORDA + ALTURA_DO_VIDRO / 2, sz * (MEIO_COMPRIMENTO + recuo)],
    );
  const arestas = [...moldura(recuo, 0.3, 0.25, BORDA + ALTURA_DO_VIDRO), ...CANTOS.map(quina)];
  return [
    new THREE.Mesh(fundirPecas(vidros), Materiais.luminoso({ color: "#8fc8ff", opacity: 0.07 })),
    new THREE.Mesh(fundirPecas(arestas), Materiais.luminoso({ color: "#58b4ff", opacity: 0.55 })),
  ];
}

/** The LED strip of the near half, along the foot of its walls. */
function fitaDeLed() {
  const [x, z] = [MEIA_LARGURA - 0.4, MEIO_COMPRIMENTO - 0.4];
  const fundo = MEIA_LARGURA - MESA.gol / 2;
  return fundirPecas(
    [-1, 1].flatMap((sx) => [
      caixa([0.8, 1.2, z], [sx * x, 0.6, z / 2]),
      caixa([fundo, 1.2, 0.8], [sx * (MEIA_LARGURA - fundo / 2), 0.6, z]),
    ]),
  );
}

/** The light that the strip spills on the field: strongest at the two sides and at the bottom. */
function pintarReflexoDoLed(ctx, largura, altura) {
  const ALCANCE = 7;
  const degrades = [
    [0, 0, ALCANCE, 0],
    [largura, 0, largura - ALCANCE, 0],
    [0, altura, 0, altura - ALCANCE],
  ];
  for (const pontas of degrades) {
    const degrade = ctx.createLinearGradient(...pontas);
    degrade.addColorStop(0, "rgba(255, 255, 255, 0.9)");
    degrade.addColorStop(0.35, "rgba(255, 255, 255, 0.3)");
    degrade.addColorStop(1, "rgba(255, 255, 255, 0)");
    ctx.fillStyle = degrade;
    ctx.fillRect(0, 0, largura, altura);
  }
}

/** The table itself: field, woodwork, glass and the LED strips in the clubs' colours. */
class MesaDaCena {
  constructor() {
    const plano = new THREE.PlaneGeometry(MESA.larg, MESA.comp).rotateX(-Math.PI / 2);
    const campo = new THREE.Mesh(plano, Materiais.campo());
    campo.receiveShadow = true;
    const madeira = Materiais.madeira();
    const metal = Materiais.solido({ color: "#b8862e", metalness: 0.7, roughness: 0.35 });
    const frisos = [...moldura(PAREDE, 0.8, 0.8, BORDA - 0.2), ...moldura(PAREDE, 0.8, 0.8, -8)];
    /** Holds all that shakes with the table. */
    this.grupo = new THREE.Group().add(
      campo,
      entalhar(pecasCompridas(), "z", madeira),
      entalhar(pecasDosFundos(), "x", madeira),
      new THREE.Mesh(fundirPecas(frisos), metal),
      ...criarVidros(),
    );
    const reflexo = Materiais.pintar(MESA.larg, MEIO_COMPRIMENTO, 4, pintarReflexoDoLed);
    reflexo.wrapS = reflexo.wrapT = THREE.ClampToEdgeWrapping;
    this.leds = { a: this.instalarLed("a", reflexo), b: this.instalarLed("b", reflexo) };
    this.golDe = null;
  }

  /** Returns the materials that take the strip's colour. */
  instalarLed(lado, reflexo) {
    const luz = Materiais.luminoso({ blending: THREE.NormalBlending });
    const clarao = Materiais.clarao(MESA.larg, MEIO_COMPRIMENTO, reflexo);
    clarao.position.set(0, 0.05, MEIO_COMPRIMENTO / 2);
    const metade = new THREE.Group().add(new THREE.Mesh(fitaDeLed(), luz), clarao);
    metade.rotation.y = SENTIDO[lado] > 0 ? 0 : Math.PI;
    this.grupo.add(metade);
    return [luz, clarao.material];
  }

  gol(lado, t) {
    this.golDe = { lado, ate: t + PISCAR_DO_GOL };
  }

  /** The side whose colour a strip shows now, and how bright. */
  luzDoLed(lado, { t, final, ativo }) {
    if (final) return { de: final.lado, forca: 0.6 + 0.4 * Math.sin(4 * t) };
    if (t < this.golDe?.ate) return { de: this.golDe.lado, forca: Math.sin(16 * t) > 0 ? 1 : 0.2 };
    const forca = ativo("turbo", lado) ? 0.6 + 0.4 * Math.abs(Math.sin(10 * t)) : 0.55;
    return { de: lado, forca };
  }

  animar(momento) {
    for (const [lado, materiais] of Object.entries(this.leds)) {
      const { de, forca } = this.luzDoLed(lado, momento);
      for (const material of materiais) {
        material.color.copy(momento.luzes[de]);
        material.opacity = forca;
      }
    }
  }
}
