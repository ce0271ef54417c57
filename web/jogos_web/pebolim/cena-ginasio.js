/* global THREE, CHAO, LEVE, Materiais, Pecas, Personagens, Pintura, SENTIDO, caixa,
   conforme, entre, escreverComContorno, fundir, fundirColorido, luminancia, vetor */
/* exported Ginasio */

const DEGRAUS = { quantos: 7, altura: 13, fundo: 24 };
/** The steps stand behind a parapet, which lifts its banner above the table's far wall. */
const MURETA = 32;
const FAIXA_DA_MURETA = { altura: 9, celula: 30 };

/** The middle of each stand's front edge, and the turn that makes it face the table. */
const ARQUIBANCADAS = [
  { x: 0, z: -175, comprimento: 300, giro: 0 },
  { x: -118, z: -30, comprimento: 380, giro: Math.PI / 2 },
  { x: 118, z: -30, comprimento: 380, giro: -Math.PI / 2 },
];
const TORCEDORES = conforme(380, 160);
const LARGURA_DO_ASSENTO = 13;
const DIVISA_DAS_TORCIDAS = -20;

const REFLETORES = [-1, 1].flatMap((lado) => [
  { de: vetor(75 * lado, 230, -120), para: vetor(40 * lado, CHAO, -110) },
  { de: vetor(110 * lado, 230, 30), para: vetor(45 * lado, CHAO, 0) },
]);

/** From a stand's own frame, whose steps climb towards -z, to the scene. */
const matrizDe = ({ x, z, giro }) =>
  new THREE.Matrix4().makeRotationY(giro).setPosition(x, CHAO, z);
const alturaDoDegrau = (i) => MURETA - 6 + i * DEGRAUS.altura;

function pecasDaArquibancada(arquibancada) {
  const { comprimento } = arquibancada;
  const pecas = [[caixa([comprimento, MURETA, 2], [0, MURETA / 2, 1]), "#182046"]];
  for (let i = 0; i < DEGRAUS.quantos; i++) {
    const [altura, z] = [alturaDoDegrau(i), -i * DEGRAUS.fundo];
    const degrau = caixa(
      [comprimento, altura, DEGRAUS.fundo],
      [0, altura / 2, z - DEGRAUS.fundo / 2],
    );
    pecas.push([degrau, i % 2 ? "#39426e" : "#2f3760"]);
    pecas.push([caixa([comprimento, 1, 1.5], [0, altura, z]), "#7583c4"]);
  }
  return pecas.map(([peca, cor]) => [peca.applyMatrix4(matrizDe(arquibancada)), cor]);
}

/** The far stand is the only one in full view, so both clubs share it, as on the scoreboard. */
function ladoDoAssento({ x, z }, giro) {
  const doOutroLado = giro === 0 ? x > 0 : z < DIVISA_DAS_TORCIDAS;
  return doOutroLado ? "b" : "a";
}

/** The fans go to the three stands in turn, each to a free seat, the front ones by choice. */
function sortearLugares() {
  const livres = ARQUIBANCADAS.map((arquibancada) => {
    const porDegrau = Math.floor(arquibancada.comprimento / LARGURA_DO_ASSENTO);
    return Array.from({ length: porDegrau * DEGRAUS.quantos }, (_, n) => {
      const degrau = Math.floor(n / porDegrau);
      const x = ((n % porDegrau) - (porDegrau - 1) / 2) * LARGURA_DO_ASSENTO + entre(-2, 2);
      const pos = vetor(x, alturaDoDegrau(degrau), -(degrau + entre(0.3, 0.6)) * DEGRAUS.fundo);
      return { pos: pos.applyMatrix4(matrizDe(arquibancada)), giro: arquibancada.giro };
    });
  });
  return Array.from({ length: TORCEDORES }, (_, i) => {
    const assentos = livres[i % livres.length];
    const [{ pos, giro }] = assentos.splice(Math.floor(Math.random() ** 2 * assentos.length), 1);
    const lado = ladoDoAssento(pos, giro);
    return { pos, lado, giro: giro + entre(-0.25, 0.25), escala: entre(15, 18) };
  });
}

/** A dark room with four light panels, for the chrome and the varnish to reflect. */
function criarReflexos(renderer) {
  const sala = new THREE.Scene();
  sala.background = new THREE.Color("#2a3048");
  const luz = new THREE.MeshBasicMaterial({ color: new THREE.Color(5, 4.8, 4.5) });
  for (const centro of [vetor(0, 9, 8), vetor(0, 7, -9), vetor(-9, 6, 0), vetor(9, 6, 0)]) {
    const painel = new THREE.Mesh(new THREE.PlaneGeometry(10, 4), luz);
    painel.position.copy(centro);
    painel.lookAt(0, 0, 0);
    sala.add(painel);
  }
  const gerador = new THREE.PMREMGenerator(renderer);
  const { texture } = gerador.fromScene(sala, 0.02);
  gerador.dispose();
  return texture;
}

/** The gym at night: its lights, floor, stands and crowd. */
class Ginasio {
  constructor({ cena, renderer }) {
    this.cena = cena;
    cena.background = new THREE.Color("#05060d");
    cena.fog = new THREE.Fog("#05060d", 320, 900);
    if (!LEVE) cena.environment = criarReflexos(renderer);
    this.acenderLuzes();
    this.assentarPiso();
    this.erguerArquibancadas();
    this.pendurarRefletores();
  }

  acenderLuzes() {
    // No decay: at the physical one, no light would be left at the table.
    const lampada = new THREE.SpotLight("#fff0dc", conforme(3.6, 3.2), 0, 0.62, 0.55, 0);
    lampada.position.set(0, 330, 40);
    lampada.target.position.set(0, 0, -4);
    lampada.castShadow = true;
    // The shadow map covers the table rather than the whole cone.
    Object.assign(lampada.shadow, { focus: 0.45, normalBias: 0.15 });
    Object.assign(lampada.shadow.camera, { near: 280, far: 500 });
    lampada.shadow.mapSize.set(2048, 2048);
    const contraluz = new THREE.DirectionalLight("#9db4ff", 0.9);
    contraluz.position.set(-80, 140, -260);
    const ambiente = new THREE.HemisphereLight("#6f7fc0", "#2a1a10", 0.75);
    this.cena.add(ambiente, lampada, lampada.target, contraluz);
  }

  assentarPiso() {
    const plano = new THREE.PlaneGeometry(1000, 1000).rotateX(-Math.PI / 2);
    const piso = new THREE.Mesh(plano, Materiais.parque(6));
    piso.position.y = CHAO;
    piso.receiveShadow = true;
    const tracos = [
      new THREE.RingGeometry(66, 67.6, 72).rotateX(-Math.PI / 2),
      caixa([184, 0.1, 1.6], [0, 0, 0]),
      ...[-1, 1].flatMap((lado) => [
        caixa([1.6, 0.1, 300], [92 * lado, 0, 0]),
        caixa([184, 0.1, 1.6], [0, 0, 150 * lado]),
      ]),
    ];
    const tinta = new THREE.MeshLambertMaterial({ color: "#a87f1c" });
    const linhas = new THREE.Mesh(fundir(tracos.map((traco) => [traco])), tinta);
    linhas.position.y = CHAO + 0.2;
    linhas.receiveShadow = true;
    this.cena.add(piso, linhas);

    this.halos = {};
    for (const [lado, sentido] of Object.entries(SENTIDO)) {
      this.halos[lado] = Materiais.clarao(260, 140);
      this.halos[lado].position.set(0, CHAO + 0.6, 70 * sentido);
      this.cena.add(this.halos[lado]);
    }
  }

  erguerArquibancadas() {
    const concreto = new THREE.MeshLambertMaterial({ vertexColors: true, emissive: "#0c1026" });
    const degraus = fundirColorido(ARQUIBANCADAS.flatMap(pecasDaArquibancada));
    this.torcida = new Personagens.Torcida(sortearLugares());
    this.cena.add(new THREE.Mesh(degraus, concreto), this.torcida.mesh);

    const { altura, celula } = FAIXA_DA_MURETA;
    this.faixa = new Pintura(2 * celula, altura, conforme(10, 5));
    this.faixa.textura.wrapS = THREE.RepeatWrapping;
    const pano = new THREE.MeshBasicMaterial({ map: this.faixa.textura, toneMapped: false });
    for (const arquibancada of ARQUIBANCADAS) {
      const plano = new THREE.PlaneGeometry(arquibancada.comprimento, altura);
      const { uv } = plano.attributes;
      for (const canto of [1, 3]) uv.setX(canto, arquibancada.comprimento / (2 * celula));
      // Tilted up, like a hoarding, towards a camera that looks down on it.
      plano.rotateX(-0.5).translate(0, MURETA - altura / 2, 4.5);
      this.cena.add(new THREE.Mesh(plano.applyMatrix4(matrizDe(arquibancada)), pano));
    }
  }

  pendurarRefletores() {
    this.refletores = REFLETORES.map(({ de, para }) => {
      const facho = Pecas.facho(de, para, 4, 46, "#cfdcff");
      const halo = Pecas.halo("#fff0dc", 60);
      halo.position.copy(de);
      this.cena.add(facho, halo);
      return { facho, halo };
    });
  }

  /** `times` holds the clubs and `luzes` their light colours, both by side. */
  vestir(times, luzes) {
    for (const lado of Object.keys(SENTIDO)) this.halos[lado].material.color.set(luzes[lado]);
    this.torcida.pintar(times.a, times.b);
    const { altura, celula } = FAIXA_DA_MURETA;
    this.faixa.pintar((ctx) => {
      for (const { cor, cor2, sigla } of [times.a, times.b]) {
        ctx.fillStyle = cor2;
        ctx.fillRect(0, 0, celula, altura);
        ctx.fillStyle = cor;
        ctx.fillRect(0, 0.8, celula, altura - 1.6);
        const tinta = luminancia(cor) > 0.6 ? "#111" : "#fff";
        const estilo = { tamanho: 7.5, cor: tinta, contorno: cor };
        escreverComContorno(ctx, sigla, celula / 2, altura / 2 + 0.3, estilo);
        ctx.translate(celula, 0);
      }
    });
  }

  animar(dt, { t, ociosa, flash }) {
    const respiro = ociosa ? 0.8 + 0.2 * Math.sin(1.6 * t) : 1;
    for (const { facho, halo } of this.refletores) {
      facho.material.uniforms.uForca.value = 0.07 * respiro + 0.06 * flash;
      halo.material.opacity = respiro;
    }
    for (const halo of Object.values(this.halos)) halo.material.opacity = 0.5 * respiro;
    this.torcida.animar(dt, t, ociosa);
  }
}
