/* global Curva, limitar */
/* exported Camera */

/** What the audience sees of the race: shown positions, framing, slow motion, the photo finish. */
class Camera {
  static FOTO = { ritmo: 0.28, velMinima: 14, alemDaLinha: 3, aquemDaLinha: 0.6, atraso: 0.4 };
  static SEGUNDOS_ATE_CONGELAR = 0.09;
  static ZOOM_MINIMO = 0.16;
  /** The leader is kept within this share of the stage's width from its centre. */
  static ALCANCE = 0.25;

  /** Shown metres and speed of each side. They trail the rules, so an impulse is a dash. */
  vis = [0, 0];
  velVis = [0, 0];
  /** The time factor: 1, less in slow motion, 0 once the photo has frozen. */
  ritmo = 1;
  /** `{ vencedor, desdeALinha, congelou }` from the finish on. */
  foto = null;
  /** The metre at the centre of the stage, and how far the scenery has scrolled (px). */
  centro = 0;
  odometro = 0;
  /** From -1 to 1: which runner is drawn further forward (1 is side 0). */
  ordem = 0;

  #ordemAlvo = 0;
  #lenta = { ritmo: 1, resta: 0 };

  constructor(L, pista) {
    this.L = L;
    this.pista = pista;
    this.pxPorMetro = L.pxPorMetro;
  }

  get cruzou() {
    return this.foto !== null && this.vis[this.foto.vencedor] >= this.pista;
  }

  /** The perspective factor at a height of the stage: the front of the track is wider. */
  perspectiva(y) {
    const { pistaTopo, pistaBase, perspectiva } = this.L;
    return Curva.misturar(
      perspectiva[0],
      perspectiva[1],
      (y - pistaTopo) / (pistaBase - pistaTopo),
    );
  }

  xDe(metros, y) {
    return this.L.W / 2 + (metros - this.centro) * this.pxPorMetro * this.perspectiva(y);
  }

  cameraLenta(ritmo, segundos) {
    this.#lenta = { ritmo, resta: segundos };
  }

  fotoFinish(vencedor) {
    this.foto = { vencedor, desdeALinha: 0, congelou: false };
  }

  /** Follows the real positions for `dt` seconds. Returns the seconds that passed in the scene. */
  atualizar(dt, pos) {
    this.#marcarRitmo(dt);
    const passo = dt * this.ritmo;
    if (passo === 0) return 0;
    if (this.foto) {
      this.#fecharAProva(passo, pos);
    } else {
      for (let lado = 0; lado < 2; lado++) {
        this.#mostrar(lado, Curva.aproximar(this.vis[lado], pos[lado], 3.2, passo), passo);
      }
    }
    this.#enquadrar(dt, passo);
    return passo;
  }

  #marcarRitmo(dt) {
    const { foto } = this;
    if (this.cruzou) {
      foto.desdeALinha += dt;
      foto.congelou = foto.desdeALinha >= Camera.SEGUNDOS_ATE_CONGELAR;
    }
    this.#lenta.resta -= dt;
    let alvo = this.#lenta.resta > 0 ? this.#lenta.ritmo : 1;
    if (foto) alvo = Camera.FOTO.ritmo;
    const taxa = alvo < this.ritmo ? 18 : 6;
    this.ritmo = foto?.congelou ? 0 : Curva.aproximar(this.ritmo, alvo, taxa, dt);
  }

  #mostrar(lado, metros, passo) {
    this.velVis[lado] = Math.max(0, (metros - this.vis[lado]) / passo);
    this.vis[lado] = metros;
  }

  /** The winner sprints through the line, and the other never reaches it. */
  #fecharAProva(passo, pos) {
    const { velMinima, alemDaLinha, aquemDaLinha, atraso } = Camera.FOTO;
    const { vis, pista } = this;
    const { vencedor } = this.foto;
    const outro = 1 - vencedor;
    // After a big last impulse the shown runner is far from the line, and must still get there.
    const vel = Math.max(velMinima, 6 * (pista - vis[vencedor]));
    this.#mostrar(vencedor, Math.min(pista + alemDaLinha, vis[vencedor] + vel * passo), passo);
    const alvo = Math.min(pos[outro], pista - aquemDaLinha);
    const metros = Curva.aproximar(vis[outro], alvo, 3.2, passo);
    this.#mostrar(outro, Math.min(metros, vis[vencedor] - atraso), passo);
  }

  #enquadrar(dt, passo) {
    const { vis, L } = this;
    const vantagem = vis[0] - vis[1];
    const cabe = (0.5 * L.W) / Math.max(1, Math.abs(vantagem));
    const zoom = limitar(cabe, Camera.ZOOM_MINIMO * L.pxPorMetro, L.pxPorMetro);
    this.pxPorMetro = Curva.aproximar(this.pxPorMetro, zoom, 2.5, dt);

    // When even the widest view cannot hold both, it stays with the leader and the finish line.
    const comOLider = Math.max(vis[0], vis[1]) - (Camera.ALCANCE * L.W) / zoom;
    const antes = this.centro;
    this.centro = Curva.aproximar(antes, Math.max((vis[0] + vis[1]) / 2, comOLider), 5, dt);

    // At the true speed the track would barely move, and the stride would look like a treadmill.
    const vel = Math.max(0, this.centro - antes) / passo;
    this.odometro += 150 * Math.sqrt((vel * L.W) / 1080) * passo;

    if (Math.abs(vantagem) > 0.5) this.#ordemAlvo = Math.sign(vantagem);
    if (this.foto) this.#ordemAlvo = this.foto.vencedor === 0 ? 1 : -1;
    this.ordem = Curva.aproximar(this.ordem, this.#ordemAlvo, 4, dt);
  }
}
