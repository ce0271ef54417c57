/* global THREE, BORDA, MESA, Materiais, Pecas, RAIO_DESENHADO, SENTIDO, caixa, conforme, fracao,
   fundirColorido, limitar */
/* exported Baliza */

const GAVETA = { fundo: 11, altura: 9 };
const BALANCO_DA_REDE = 2;
const CAMINHO_DA_BOLA = 1.2;
const BARRA_ACESA = 2.6;
const BARRA_APAGADA = new THREE.Color("#c9d2e6");

/** The dark drawer and the white posts, in a frame whose goal line is z = 0 and whose inside is +z. */
function criarGaveta() {
  const { fundo, altura } = GAVETA;
  const meia = MESA.gol / 2;
  const pecas = [
    [caixa([MESA.gol, 12, fundo], [0, -6, fundo / 2]), "#12151f"],
    [caixa([MESA.gol + 2, altura + 12, 1], [0, altura / 2 - 6, fundo + 0.5]), "#2a3152"],
    ...[-1, 1].flatMap((sx) => [
      [
        caixa([1.2, altura + 12, fundo], [sx * (meia + 0.4), altura / 2 - 6, fundo / 2 + 0.4]),
        "#2a3152",
      ],
      [caixa([1.2, BORDA + 0.4, 1.2], [sx * (meia + 0.4), BORDA / 2 + 0.2, 0.4]), "#ffffff"],
    ]),
    [caixa([MESA.gol + 2, 1.2, 1.2], [0, BORDA - 0.2, 0.4]), "#ffffff"],
  ];
  return new THREE.Mesh(
    fundirColorido(pecas),
    new THREE.MeshLambertMaterial({ vertexColors: true }),
  );
}

/** The net hangs from the lintel to the back of the drawer, so it shows from above. */
function criarRede() {
  const malha = new THREE.PlaneGeometry(MESA.gol, GAVETA.altura, conforme(20, 10), 8);
  const { position, uv } = malha.attributes;
  for (let i = 0; i < position.count; i++) {
    const arco = (uv.getY(i) * Math.PI) / 2;
    position.setY(i, (BORDA - 0.6) * Math.sin(arco) ** 0.7);
    position.setZ(i, 0.6 + (GAVETA.fundo - 2) * Math.abs(Math.cos(arco)) ** 0.7);
  }
  const map = Materiais.pintar(8, 8, 8, (ctx) => {
    ctx.strokeStyle = "#fff";
    ctx.lineWidth = 0.9;
    ctx.stroke(new Path2D("M0 0L8 8M8 0L0 8"));
  });
  map.repeat.set(8, 6);
  const fio = { map, side: THREE.DoubleSide, transparent: true, depthWrite: false };
  return new THREE.Mesh(malha, new THREE.MeshBasicMaterial(fio));
}

/** The goal that a side defends, and what it does when a ball goes in. */
class Baliza {
  constructor(lado) {
    this.sentido = SENTIDO[lado];
    this.rede = criarRede();
    this.repouso = this.rede.geometry.attributes.position.clone();
    const lampada = new THREE.MeshBasicMaterial({ toneMapped: false });
    this.barra = new THREE.Mesh(caixa([MESA.gol - 2, 0.9, 1], [0, BORDA + 0.9, 0.4]), lampada);
    this.halo = Pecas.halo("#fff", 54, 24);
    this.halo.position.set(0, BORDA + 2, 0.4);
    this.halo.material.depthTest = false;
    this.luz = new THREE.PointLight("#fff", 0, 70, 0);
    this.fantasma = Pecas.bola(RAIO_DESENHADO);
    this.grupo = new THREE.Group();
    this.grupo.add(criarGaveta(), this.rede, this.barra, this.halo, this.luz, this.fantasma);
    this.grupo.position.z = (this.sentido * MESA.comp) / 2;
    this.grupo.rotation.y = this.sentido > 0 ? 0 : Math.PI;
    this.lance = { idade: Infinity, x: 0, comBola: false };
  }

  /** `cor` is the scorer's light; `comBola` sends a ghost of the ball on into the drawer. */
  gol(x, cor, comBola) {
    this.lance = { idade: 0, x: limitar(x * this.sentido, -7, 7), comBola };
    this.luz.position.set(this.lance.x, 8, -4);
    this.luz.intensity = conforme(6, 3);
    this.luz.color.copy(cor);
    this.halo.material.color.copy(cor);
  }

  animar(dt) {
    const balancava = this.lance.idade < BALANCO_DA_REDE;
    this.lance.idade += dt;
    const { idade, x, comBola } = this.lance;
    if (balancava) this.balancarRede();

    const acesa = 1 - fracao(idade, BARRA_ACESA - 0.6, BARRA_ACESA);
    this.barra.material.color.lerpColors(BARRA_APAGADA, this.luz.color, acesa);
    this.halo.material.opacity = 0.8 * acesa;
    this.halo.visible = acesa > 0;
    this.luz.intensity = Math.max(0, this.luz.intensity - 3 * dt);

    this.fantasma.visible = comBola && idade < CAMINHO_DA_BOLA;
    if (!this.fantasma.visible) return;
    const z = MESA.raio + 5 * (1 - Math.exp(-9 * idade));
    const queda = fracao(idade, CAMINHO_DA_BOLA / 2, CAMINHO_DA_BOLA) ** 2;
    this.fantasma.position.set(x, RAIO_DESENHADO * (1 - 2.4 * queda), z);
    this.fantasma.rotation.x = z / RAIO_DESENHADO;
  }

  balancarRede() {
    const { idade, x } = this.lance;
    const { position, uv } = this.rede.geometry.attributes;
    const onda = idade < BALANCO_DA_REDE ? Math.cos(16 * idade) * Math.exp(-3 * idade) : 0;
    for (let i = 0; i < position.count; i++) {
      const perto = Math.exp(-(((position.getX(i) - x) / 5) ** 2));
      const estufo = 3 * onda * perto * Math.sin(Math.PI * uv.getY(i));
      position.setY(i, this.repouso.getY(i) + estufo);
      position.setZ(i, this.repouso.getZ(i) + estufo);
    }
    position.needsUpdate = true;
  }
}
