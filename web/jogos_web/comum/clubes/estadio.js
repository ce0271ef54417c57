/* global THREE, Agenda, Arquibancada, Festa, Letreiros, OURO, Refletores, Tela3D, conforme,
   corDeDestaque, criarCeu, criarGramado */
/* exported CenaDeEstadio */

/** How fast each jolt of the picture dies down, a second. */
const QUEDA_DOS_IMPULSOS = { flash: 2.2, soco: 3, tremor: 0.9 };

/**
 * A scene in the night stadium: everything but the play on the grass. A game's scene extends it
 * and supplies `posar(dt, estado)`, `agitoDoSetor(i, estado)` and `alvoDaCamera(estado)`.
 */
class CenaDeEstadio {
  /** `planta` holds the measures in which the games' stadiums differ; see docs/club-games.md. */
  montar(canvas, cfg, planta) {
    this.cfg = cfg;
    this.planta = planta;
    this.tela = new Tela3D(canvas, planta.tela);
    this.tela.cena.fog = new THREE.Fog("#0b1030", 45, 140);
    this.t = 0;
    this.agenda = new Agenda();
    this.flash = this.soco = this.tremor = 0;
    this.ociosa = false;
    this.acenderLuzes(planta.luzes);
    this.construir(planta);
    this.efeitos = new Festa(this.tela, planta.festa);
  }

  acenderLuzes({ ambiente, frente, fundo, festa }) {
    const direcional = (cor, { forca, de }) => {
      const luz = new THREE.DirectionalLight(cor, forca);
      luz.position.set(...de);
      return luz;
    };
    this.sol = direcional("#fff1dc", frente);
    // A gentler decay than the physical one, which would light only what is right next to it.
    this.luzDaFesta = new THREE.PointLight("#ffd27a", 0, festa.alcance, 1);
    this.luzDaFesta.position.set(...festa.de);
    const ceu = new THREE.HemisphereLight("#9fb0ff", "#1d3020", ambiente);
    this.tela.cena.add(ceu, this.sol, direcional("#bcd0ff", fundo), this.luzDaFesta);
  }

  construir({ gramado, arquibancada, letreiro, refletores }) {
    this.arquibancada = new Arquibancada(arquibancada);
    this.refletores = new Refletores(refletores);
    this.letreiros = new Letreiros(letreiro.texto);
    const placa = this.letreiros.criarPlaca(letreiro.largura, 0.95, 0.05);
    placa.position.set(0, 0.48, letreiro.z);
    const anel = this.letreiros.criarPlaca(60, 1.1, -0.03);
    anel.position.copy(this.arquibancada.anel);
    this.tela.cena.add(criarCeu(), criarGramado(gramado), placa, anel);
    this.tela.cena.add(this.arquibancada.grupo, this.refletores.grupo);
  }

  aplicarFormato(W, H) {
    this.tela.aplicarFormato(W, H);
  }

  /** The look before the first match and after a reset. */
  neutro() {
    this.receberTimes(null, null);
    this.arquibancada.misturar(this.cfg.times);
  }

  classico(a, b) {
    this.receberTimes(a, b);
    this.arquibancada.dividir([a, b], this.t);
  }

  receberTimes(a, b) {
    this.timeA = a;
    this.timeB = b;
    this.final = null;
    this.agenda.limpar();
    this.letreiros.escrever(a, b);
  }

  /** 0 for club a, 1 for club b and -1 for any other. */
  setorDe(id) {
    return [this.timeA, this.timeB].findIndex((time) => time && time.id === id);
  }

  /** The two colours of any club of the table; gold and white for none. */
  coresDe(id) {
    const time = this.cfg.times.find((candidato) => candidato.id === id);
    return time ? [time.cor, time.cor2] : [OURO, "#ffffff"];
  }

  /** The colour in which a club's effects glow. */
  brilhoDe(id) {
    const [cor, cor2] = this.coresDe(id);
    return corDeDestaque({ cor, cor2 }, OURO);
  }

  depois(segundos, chamada) {
    this.agenda.marcar(this.t + segundos, chamada);
  }

  /** Raises any of `flash`, `soco` and `tremor` to at least the value given. */
  sacudir(impulsos) {
    for (const [nome, valor] of Object.entries(impulsos)) this[nome] = Math.max(this[nome], valor);
  }

  festa(id, forca = 0.5) {
    const setor = this.setorDe(id);
    if (setor >= 0) this.arquibancada.empolgar(setor, forca);
  }

  confete(id, n = 60) {
    this.efeitos.confete(this.coresDe(id), n);
  }

  fogos(n = 3) {
    this.efeitos.fogos(n);
  }

  ocioso(ligado) {
    this.ociosa = ligado;
  }

  fim({ vencedor, perdedor }) {
    this.final = { desde: this.t, vencedor, perdedor };
    this.fogos(conforme(10, 6));
    this.confete(vencedor, conforme(220, 120));
    for (const rodada of [1, 2, 3]) {
      this.depois(1.6 * rodada, () => {
        this.fogos(conforme(5, 3));
        this.confete(vencedor, conforme(90, 50));
      });
    }
  }

  quadro(dt, agora, estado) {
    this.t += dt;
    this.agenda.rodar(this.t);
    this.posar(dt, estado);
    this.arquibancada.animar(this.t, dt, {
      base: (i) => this.agitoDoSetor(i, estado),
      campeao: this.final && this.setorDe(this.final.vencedor),
      ociosa: this.ociosa,
    });
    this.efeitos.animar(dt);
    this.letreiros.animar(this.t);
    this.refletores.animar(this.t, this.ociosa);
    this.mexerCamera(dt, estado);
    this.tela.desenhar(1.05 + this.planta.impulsos.clarao * this.flash);
    this.acalmar(dt);
  }

  mexerCamera(dt, estado) {
    const { avanco, estreitar, tremor } = this.planta.impulsos;
    this.tela.seguir(this.alvoDaCamera(estado), dt);
    this.tela.enquadrar({
      avanco: avanco * this.soco,
      estreitar: estreitar * this.soco,
      // A paused picture stands still.
      tremor: dt > 0 ? tremor * this.tremor : 0,
    });
  }

  acalmar(dt) {
    for (const [nome, queda] of Object.entries(QUEDA_DOS_IMPULSOS)) {
      this[nome] = Math.max(0, this[nome] - queda * dt);
    }
    const luz = this.luzDaFesta;
    luz.intensity = Math.max(0, luz.intensity - this.planta.luzes.festa.queda * dt);
  }
}
