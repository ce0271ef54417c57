/* global CenaDeEstadio, LadoDaCena, OURO, conforme, entre, suave, uniformes, vetor */
/* exported Cena */

const PLANTA = {
  tela: { campo: 46 },
  luzes: {
    ambiente: 1.2,
    frente: { forca: 2.3, de: [5, 14, 12] },
    fundo: { forca: 1.6, de: [-8, 12, -20] },
    festa: { de: [0, 3, 2], alcance: 12, queda: 6 },
  },
  gramado: {
    centroZ: 8,
    pistaZ: -10.2,
    riscar(ctx) {
      ctx.translate(0, -2.2);
      ctx.stroke(new Path2D("M-32 0H32M9.15 0A9.15 9.15 0 1 0-9.15 0A9.15 9.15 0 1 0 9.15 0"));
      ctx.fill(new Path2D("M.3 0A.3 .3 0 1 0-.3 0A.3 .3 0 1 0 .3 0"));
    },
  },
  arquibancada: {
    fileiras: conforme(9, 7),
    passo: conforme(0.7, 0.86),
    // Wide enough for the camera that turns to one player.
    alcance: (fileira) => 11.9 + 0.4 * fileira,
    bandeiras: { x: 5.6, fileira: 5 },
  },
  letreiro: { texto: "VAVEDEDORIRO RI DIVO", largura: 40, z: -8.2 },
  refletores: { altura: 15, alvo: { x: 2.5, z: 2 } },
  festa: { fogos: { x: [-12, 12], z: [-26, -14], altura: [16, 24] }, confeteAte: 11 },
  impulsos: { clarao: 0.5, avanco: 0.6, estreitar: 0.05, tremor: 0.1 },
};

const COLETES = ["#ff7a1a", "#18c8ff"].map((cor) => ({ cor, cor2: "#1b1f2e", padrao: "liso" }));
const TRISTEZA = { humor: 0.15, segundos: 2.2 };
const DURACAO_DA_OLA = 9;

/** The two players side by side in front of the stand. It only reads the state of the rules. */
class CenaDaEmbaixadinha extends CenaDeEstadio {
  montar(canvas, cfg) {
    super.montar(canvas, cfg, PLANTA);
    this.sol.castShadow = true;
    this.sol.shadow.mapSize.set(1024, 1024);
    Object.assign(this.sol.shadow.camera, {
      left: -6,
      right: 6,
      bottom: -2,
      top: 7,
      near: 4,
      far: 40,
    });
    this.lados = [0, 1].map((indice) => new LadoDaCena(this, indice));
    this.neutro();
  }

  neutro() {
    super.neutro();
    this.vestir(COLETES, { numerado: false });
  }

  classico(a, b) {
    super.classico(a, b);
    this.vestir(uniformes(a, b), { numerado: true });
  }

  vestir(roupas, opcoes) {
    this.lados.forEach((lado, i) => lado.vestir(roupas[i], opcoes));
    this.foco = null;
  }

  /** The side of a dressed club; undefined for any other. */
  ladoDe(id) {
    return this.lados[this.setorDe(id)];
  }

  // Every frame

  /** The rules' record of side `i`, or null without a match. */
  dadosDe(i, { jogo }) {
    return jogo ? jogo.lados[i === 0 ? jogo.a : jogo.b] : null;
  }

  posar(dt, estado) {
    this.lados.forEach((lado, i) => lado.posar(dt, this.dadosDe(i, estado), estado));
  }

  agitoDoSetor(i, estado) {
    return 0.9 + Math.min(1, (this.dadosDe(i, estado)?.seq ?? 0) / 120);
  }

  /** Low and looking up, so that the players stand in the lower third of a portrait stage. */
  alvoDaCamera() {
    const { t, final, foco } = this;
    const recuo = 1.7 * Math.max(...this.lados.map((lado) => lado.entra));
    const de = vetor(0.3 * Math.sin(0.21 * t), 1.25, 6.3 + recuo);
    if (final) {
      de.lerp(vetor(0.8 * Math.sin(0.25 * t), 2.4, 8.4), suave(t - final.desde, 0, 2.5));
      return { de, para: vetor(0, 2.9, 0), taxa: 1.5 };
    }
    if (this.ociosa) {
      const deriva = Math.sin(0.18 * t);
      de.set(1.6 * deriva, 2 + 0.3 * Math.sin(0.11 * t), 7.8);
      return { de, para: vetor(0.5 * deriva, 2.4, 0), taxa: 0.8 };
    }
    if (foco && t < foco.ate) {
      const { x } = foco.lado;
      return { de: de.set(0.6 * x, 1.5, 5.4), para: vetor(0.9 * x, 2, 0), taxa: 2.5 };
    }
    return { de, para: vetor(0, 2.7, 0), taxa: 2 };
  }

  /** Fills `saida` with the stage points of side a and side b. */
  rotulos(saida = []) {
    this.lados.forEach((lado, i) => (saida[i] = lado.rotulos()));
    return saida;
  }

  // Happenings

  estourarNaBola(time, cor, n, rapidez, forma) {
    const lado = this.ladoDe(time);
    if (lado) this.efeitos.estouro(lado.bola.pos, cor, n, rapidez, forma);
  }

  focar(time, segundos) {
    const lado = this.ladoDe(time);
    if (lado) this.foco = { lado, ate: this.t + segundos };
  }

  toque({ time, origem }) {
    const doChat = origem === "comentario";
    const n = doChat ? conforme(10, 6) : 3;
    this.estourarNaBola(time, this.brilhoDe(time), n, origem === "fogo" ? 2 : 2.6);
    if (doChat) this.festa(time, 0.35);
  }

  truque({ time }) {
    this.estourarNaBola(time, OURO, conforme(26, 14), 3.5, "estrela");
    this.festa(time, 0.9);
    this.sacudir({ soco: 0.35 });
  }

  marco({ time, n }) {
    this.festa(time, 1);
    this.confete(time, n >= 100 ? conforme(120, 70) : conforme(70, 40));
    this.sacudir({ soco: 0.6, flash: 0.5 });
  }

  recorde({ time }) {
    this.sacudir({ flash: 1, soco: 1, tremor: 0.35 });
    this.luzDaFesta.intensity = 8;
    this.fogos(conforme(5, 3));
    this.confete(null, conforme(160, 90));
    this.festa(time, 1.4);
    this.focar(time, 3);
  }

  caiu({ time }) {
    const lado = this.ladoDe(time);
    if (!lado) return;
    this.arquibancada.fixarHumor(lado.indice, TRISTEZA.humor, this.t + TRISTEZA.segundos);
    lado.bola.cair();
  }

  recomecou({ time }) {
    this.ladoDe(time)?.bola.voltar();
  }

  reforco({ time }) {
    this.confete(time, conforme(50, 30));
    this.festa(time, 1);
  }

  efeito({ time, efeito, rival }) {
    if (efeito === "show") this.abrirShow(time);
    else if (efeito === "vento") this.soprar(this.ladoDe(rival));
    else if (efeito === "fogo") this.estourarNaBola(time, "#ff8a1a", conforme(40, 20), 4);
    else this.estourarNaBola(time, this.brilhoDe(time), conforme(22, 12), 3);
    this.festa(time, efeito === "show" ? 1.4 : 0.6);
  }

  abrirShow(time) {
    this.fogos(conforme(7, 4));
    this.confete(time, conforme(130, 70));
    this.sacudir({ flash: 0.8 });
    this.focar(time, 4);
    const setor = this.setorDe(time);
    if (setor >= 0) this.arquibancada.puxarOla(setor, this.t + DURACAO_DA_OLA);
  }

  /** A gust from the outside of a player towards the centre. */
  soprar(lado) {
    if (!lado) return;
    for (let i = 0; i < conforme(24, 12); i++) {
      this.efeitos.particulas.fumaca.soltar({
        pos: vetor(lado.x + lado.fora * entre(1.5, 3), entre(0.3, 3), entre(-0.5, 0.8)),
        vel: vetor(-lado.fora * entre(3, 5.5), entre(-0.2, 0.5), 0),
        cor: "#eef6ff",
        vida: entre(1.1, 1.8),
        tam: 0.6,
        tamFim: 1.7,
        // Any fainter and a phone loses the gust against the lit grass.
        alfa: 0.85,
        arrasto: 0.8,
      });
    }
  }
}

const Cena = new CenaDaEmbaixadinha();
