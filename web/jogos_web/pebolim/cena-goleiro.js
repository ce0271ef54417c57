/* global THREE, DOURADO, Materiais, PAREDAO_X, aproximar */
/* exported Goleiro */

const CUBO_DE_GELO = [9, 15, 7];
const ALTURA_DO_ESCUDO = 13;

/** A see-through box that stands on the field, with its edges drawn. */
class Redoma {
  constructor(tamanho, cor, corDasArestas) {
    const forma = new THREE.BoxGeometry(...tamanho).translate(0, tamanho[1] / 2, 0);
    const map = Materiais.pintar(16, 16, 8, (ctx) => {
      ctx.fillStyle = cor;
      ctx.globalAlpha = 0.5;
      ctx.fillRect(0, 0, 16, 16);
      ctx.fillStyle = ctx.strokeStyle = corDasArestas;
      ctx.fill(new Path2D("M0 7L7 0H10L0 10ZM0 12L12 0H13L0 13Z"));
      ctx.globalAlpha = 1;
      ctx.lineWidth = 1.6;
      ctx.strokeRect(0.3, 0.3, 15.4, 15.4);
    });
    const vidro = Materiais.luminoso({ map, blending: THREE.NormalBlending });
    this.malha = new THREE.Mesh(forma, vidro);
    this.presenca = 0;
  }

  animar(ligada, taxa, dt, brilho = 1) {
    this.presenca = aproximar(this.presenca, ligada ? 1 : 0, taxa, dt);
    this.malha.visible = this.presenca > 0.01;
    this.malha.material.opacity = this.presenca * brilho;
  }
}

/** What gifts put around a keeper: a block of ice, and the golden shield of a wall. */
class Goleiro {
  constructor(lado) {
    this.lado = lado;
    this.gelo = new Redoma(CUBO_DE_GELO, "#7fd0ff", "#f0fbff");
    this.escudo = new Redoma([2 * PAREDAO_X, ALTURA_DO_ESCUDO, 2.6], DOURADO, "#fff3b0");
    this.grupo = new THREE.Group().add(this.gelo.malha, this.escudo.malha);
  }

  derreter() {
    this.gelo.presenca = 0;
  }

  /** `pos` is where the keeper's figure stands. */
  animar(dt, pos, { t, ativo, efeitos }) {
    const congelado = ativo("gelo", this.lado);
    this.grupo.position.set(pos.x, 0.1, pos.z);
    this.gelo.animar(congelado, 8, dt);
    this.escudo.animar(ativo("paredao", this.lado), 6, dt, 0.8 + 0.2 * Math.sin(6 * t));
    if (congelado && Math.random() < 16 * dt) efeitos.cristal(pos);
  }
}
