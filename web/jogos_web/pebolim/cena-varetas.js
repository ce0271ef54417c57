/* global THREE, ESCALA_BONECO, Goleiro, LEVE, MESA, Materiais, PAREDE, Pecas, Personagens, SENTIDO,
   VARA_Y, aproximar, conforme, fundir, lugarDe, novaMesa, vetor */
/* exported VaretasDaCena */

const VARA = { raio: 0.55, comprimento: 150 };
const MANOPLA = { raio: 1.5, comprimento: 12 };
const COR_DO_CROMO = new THREE.Color("#9aa5b8");
const TAMANHO_DO_PAREDAO = 1.18;
const DURACAO_DO_DESTAQUE = 1.2;

/** A cylinder along x. */
function cilindro({ raio, comprimento }, x) {
  const forma = new THREE.CylinderGeometry(raio, raio, comprimento, conforme(14, 8));
  return forma.rotateZ(Math.PI / 2).translate(x, 0, 0);
}

function criarCromo() {
  return Materiais.solido({ metalness: 1, roughness: 0.2, envMapIntensity: 0.7 });
}

/** The eight rods with their figures, posed from the table of the rules. */
class VaretasDaCena {
  constructor() {
    const { varetas } = novaMesa();
    this.grupo = new THREE.Group();
    this.molde = new THREE.Object3D();
    const equipar = (lado) => ({
      cromo: criarCromo(),
      borracha: Materiais.solido({ roughness: 0.45 }),
      goleiro: new Goleiro(lado),
      bonecos: [],
    });
    this.lados = { a: equipar("a"), b: equipar("b") };
    this.varas = varetas.map((vareta) => this.criarVara(vareta));
    this.bonecos = varetas.flatMap((vareta) => this.criarBonecos(vareta));
    this.elenco = new Personagens.Elenco(this.bonecos.length);
    this.grupo.add(this.elenco.mesh, this.lados.a.goleiro.grupo, this.lados.b.goleiro.grupo);
    this.grupo.add(this.criarAneis(varetas));
  }

  /** The handle sits as near the table as the rod's slide allows, which keeps it in the picture. */
  criarVara({ lado, y, curso }) {
    const ponta = MESA.larg / 2 + PAREDE + curso + MANOPLA.comprimento;
    const ate = ({ comprimento }) => SENTIDO[lado] * (ponta - comprimento / 2);
    const { cromo, borracha } = this.lados[lado];
    const vara = new THREE.Mesh(cilindro(VARA, ate(VARA) - SENTIDO[lado]), cromo);
    vara.add(new THREE.Mesh(cilindro(MANOPLA, ate(MANOPLA)), borracha));
    vara.position.set(0, VARA_Y, -y);
    vara.castShadow = true;
    this.grupo.add(vara);
    return vara;
  }

  criarAneis(varetas) {
    const anel = (y, sx) =>
      cilindro({ raio: 1.2, comprimento: 3 }, sx * (MESA.larg / 2 - 1.5)).translate(0, VARA_Y, -y);
    const aneis = varetas.flatMap(({ y }) => [[anel(y, -1)], [anel(y, 1)]]);
    return new THREE.Mesh(fundir(aneis), Materiais.solido({ color: "#1a1d26" }));
  }

  criarBonecos(vareta) {
    const { i, lado, homens } = vareta;
    return homens.map((homem, k) => {
      const lugar = lugarDe(vareta, k);
      const sombra = LEVE ? Pecas.sombra(9, 0.55) : null;
      const boneco = { vareta: i, homem, lado, lugar, sombra, escala: 1, brilho: 0, pos: vetor() };
      if (sombra) this.grupo.add(sombra);
      this.lados[lado].bonecos[lugar] = boneco;
      return boneco;
    });
  }

  /** `kits` holds a kit for each side. */
  vestir(kits) {
    this.bonecos.forEach(({ lado }, i) => this.elenco.vestir(i, kits[lado]));
    for (const [lado, { borracha, goleiro }] of Object.entries(this.lados)) {
      borracha.color.set(kits[lado].cor);
      goleiro.derreter();
    }
  }

  posarVaretas(dt, momento) {
    const { t, mesa, alfa, ativo, luzes } = momento;
    const { lerp } = THREE.MathUtils;
    for (const { i, dir, ant, pos, angAnt, ang } of mesa.varetas) {
      this.varas[i].position.x = lerp(ant, pos, alfa);
      this.varas[i].rotation.x = dir * lerp(angAnt, ang, alfa);
    }
    this.bonecos.forEach((boneco, i) => {
      this.posarBoneco(boneco, i, dt, momento);
      this.colorirBoneco(boneco, i, dt, momento);
    });
    this.elenco.mesh.instanceMatrix.needsUpdate = true;
    this.elenco.uT.value = t;
    for (const [lado, { cromo, goleiro, bonecos }] of Object.entries(this.lados)) {
      const turbo = ativo("turbo", lado) ? 0.55 + 0.35 * Math.sin(14 * t) : 0;
      cromo.emissive.copy(luzes[lado]).multiplyScalar(turbo);
      cromo.color.copy(turbo ? luzes[lado] : COR_DO_CROMO);
      goleiro.animar(dt, bonecos[0].pos, momento);
    }
  }

  posarBoneco(boneco, i, dt, { ativo }) {
    const { lado, lugar, pos, sombra } = boneco;
    const { position, rotation } = this.varas[boneco.vareta];
    const tamanho = lugar === 0 && ativo("paredao", lado) ? TAMANHO_DO_PAREDAO : 1;
    boneco.escala = aproximar(boneco.escala, tamanho, 6, dt);
    pos.copy(position).x += boneco.homem;
    this.molde.position.copy(pos);
    this.molde.rotation.set(rotation.x, lado === "a" ? Math.PI : 0, 0);
    this.molde.scale.setScalar(ESCALA_BONECO * boneco.escala);
    this.molde.updateMatrix();
    this.elenco.mesh.setMatrixAt(i, this.molde.matrix);
    sombra?.position.set(pos.x, 0.1, pos.z);
    sombra?.scale.set(1, 1, 0.5 + 0.4 * Math.abs(Math.cos(rotation.x)));
  }

  colorirBoneco(boneco, i, dt, { jogo, ativo }) {
    const { lado, lugar } = boneco;
    const goleiroSob = (efeito) => lugar === 0 && ativo(efeito, lado);
    const craque = jogo !== null && jogo.bonecos[jogo.lado[lado]][lugar].craque;
    boneco.brilho = Math.max(0, boneco.brilho - dt / DURACAO_DO_DESTAQUE);
    this.elenco.info(
      i,
      Number(craque || goleiroSob("paredao")),
      boneco.brilho,
      Number(goleiroSob("gelo")),
    );
  }
}
