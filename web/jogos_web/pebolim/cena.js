/* global THREE, Agenda, Baliza, BolasDaCena, DOURADO, Efeitos, Ginasio, LEVE, MESA, MesaDaCena,
   RAIO_DESENHADO, SENTIDO, Tela3D, VaretasDaCena, conforme, corDeLuz, suave, uniformes, vetor */
/* exported Cena */

const LENTE = { campo: 42, perto: 2, longe: 3000, escalaDosPontos: 1.1 };
const ADVERSARIO = { a: "b", b: "a" };
const ALTURA_DO_ROTULO = 6.5;
const CHUTE_FORTE = 300;
const BATIDA_COM_FAISCA = 120;
const ENTRE_FOGOS = 0.35;

/** How fast each jolt of the picture dies down, a second. */
const QUEDA_DOS_IMPULSOS = { flash: 2.2, soco: 0.7, tremor: 2.2, chacoalho: 2 };

/** The point of the scene at which a happening's ball is. */
const pontoDe = ({ x, y }) => vetor(x, RAIO_DESENHADO, -y);

/** The table in the gym. It only reads the state of the rules. */
class CenaDoPebolim {
  /** Whether the page draws in light mode, which the address turns on with `leve=1`. */
  get LEVE() {
    return LEVE;
  }

  montar(canvas, cfg) {
    this.cfg = cfg;
    this.tela = new Tela3D(canvas, LENTE);
    this.t = 0;
    this.agenda = new Agenda();
    this.flash = this.soco = this.tremor = this.chacoalho = 0;
    this.alvoDoSoco = vetor();
    this.ociosa = false;
    this.ginasio = new Ginasio(this.tela);
    this.mesa = new MesaDaCena();
    this.balizas = { a: new Baliza("a"), b: new Baliza("b") };
    this.varetas = new VaretasDaCena();
    this.bolas = new BolasDaCena();
    this.efeitos = new Efeitos(this.tela);
    const sobreAMesa = [this.balizas.a, this.balizas.b, this.varetas, this.bolas];
    this.tela.cena.add(this.mesa.grupo.add(...sobreAMesa.map(({ grupo }) => grupo)));
    this.neutro();
  }

  aplicarFormato(W, H) {
    this.tela.aplicarFormato(W, H);
  }

  /** Before the first match the table wears the first two clubs. */
  neutro() {
    this.classico(this.cfg.times[0], this.cfg.times[1]);
  }

  classico(a, b) {
    const [kitA, kitB] = uniformes(a, b);
    this.times = { a, b };
    this.luzes = { a: new THREE.Color(corDeLuz(a)), b: new THREE.Color(corDeLuz(b)) };
    this.final = null;
    this.agenda.limpar();
    this.ginasio.vestir(this.times, this.luzes);
    this.varetas.vestir({ a: kitA, b: kitB });
  }

  /** "a" or "b" for a club on the table. */
  ladoDe(id) {
    return Object.keys(SENTIDO).find((lado) => this.times[lado].id === id);
  }

  coresDe(id) {
    const time = this.cfg.times.find((candidato) => candidato.id === id);
    return time ? [time.cor, time.cor2] : [DOURADO, "#ffffff"];
  }

  /** Raises jolts, such as `{ flash: 0.3 }`, unless they are stronger already. */
  impulsionar(impulsos) {
    for (const [nome, forca] of Object.entries(impulsos)) this[nome] = Math.max(this[nome], forca);
  }

  // Happenings

  ocioso(sim) {
    this.ociosa = sim;
  }

  festa(timeId, forca = 0.6) {
    const lado = this.ladoDe(timeId);
    if (lado) this.ginasio.torcida.festejar(lado, forca);
  }

  confete(timeId, n = 40) {
    this.efeitos.confete(this.coresDe(timeId), n, SENTIDO[this.ladoDe(timeId)] ?? 0);
  }

  fogos(timeId, n) {
    const cor = this.luzes[this.ladoDe(timeId)];
    for (let i = 0; i < n; i++) {
      this.agenda.marcar(this.t + i * ENTRE_FOGOS, () => this.efeitos.foguete(cor));
    }
  }

  destacar(lado, lugar) {
    const boneco = this.varetas.lados[lado].bonecos[lugar];
    boneco.brilho = 1;
    this.efeitos.faiscas(boneco.pos, this.luzes[lado], conforme(14, 6));
  }

  chute(ev) {
    const { lado, forca, efeito, bomba } = ev;
    const canhao = efeito === "canhao";
    const forte = forca > CHUTE_FORTE || canhao || bomba;
    this.efeitos.faiscas(pontoDe(ev), "#ffe2a8", forte ? conforme(16, 8) : conforme(5, 3));
    if (canhao || bomba) {
      this.efeitos.ondaDeChoque(pontoDe(ev), canhao ? this.luzes[lado] : DOURADO);
      this.impulsionar({ tremor: canhao ? 0.7 : 0.35 });
    }
    if (efeito !== "fogo") return;
    for (const { pos } of this.varetas.lados[ADVERSARIO[lado]].bonecos) this.efeitos.labareda(pos);
    this.impulsionar({ tremor: 0.6 });
  }

  batida(ev) {
    if (!LEVE && ev.forca >= BATIDA_COM_FAISCA) this.efeitos.faiscas(pontoDe(ev), "#fff", 3);
  }

  /** A served ball needs nothing more: every new ball drops in from above by itself. */
  saque() {}

  treme() {
    this.impulsionar({ tremor: 0.9, chacoalho: 1 });
  }

  gelo() {
    this.impulsionar({ flash: 0.35 });
  }

  chuva({ time }) {
    this.fogos(time, 3);
    this.festa(time, 1);
    this.impulsionar({ flash: 0.6 });
  }

  turbo({ time }) {
    this.festa(time, 0.9);
    this.impulsionar({ flash: 0.3 });
  }

  gol({ time, lado, x, chuva }) {
    const boca = vetor(x, 6, (SENTIDO[ADVERSARIO[lado]] * MESA.comp) / 2);
    this.balizas[ADVERSARIO[lado]].gol(x, this.luzes[lado], !chuva);
    this.mesa.gol(lado, this.t);
    this.efeitos.confeteDoGol(boca, this.coresDe(time), chuva ? 50 : 140);
    this.festa(time, 1);
    this.impulsionar(chuva ? { flash: 1, tremor: 0.4 } : { flash: 1, tremor: 1, soco: 1 });
    if (!chuva) this.alvoDoSoco = boca;
  }

  fim({ vencedor }) {
    this.final = { lado: this.ladoDe(vencedor), desde: this.t };
    this.fogos(vencedor, 6);
    this.festa(vencedor, 1);
    this.confete(vencedor, 160);
  }

  // Every frame

  /** `estado` is the rules' `{ mesa, alfa, jogo, t }`. The scene keeps a clock of its own. */
  quadro(dt, agora, estado) {
    this.t += dt;
    this.agenda.rodar(this.t);
    for (const [nome, queda] of Object.entries(QUEDA_DOS_IMPULSOS)) {
      this[nome] = Math.max(0, this[nome] - queda * dt);
    }
    const momento = this.momentoDe(estado);
    this.mesa.grupo.position.x = Math.sin(60 * this.t) * this.chacoalho * 0.6;
    this.ginasio.animar(dt, momento);
    this.mesa.animar(momento);
    for (const baliza of Object.values(this.balizas)) baliza.animar(dt);
    this.varetas.posarVaretas(dt, momento);
    this.bolas.posarBolas(dt, momento);
    this.efeitos.animar(dt);
    this.moverCamera(dt);
    this.tela.desenhar(1.1 + 0.35 * this.flash);
  }

  /** What the scene's parts read in a frame. `ativo` tells whether a side's timed effect runs. */
  momentoDe({ mesa, alfa, jogo, t: tempoDoJogo }) {
    const { t, luzes, ociosa, flash, final, efeitos } = this;
    const ativo = (efeito, lado) => jogo !== null && jogo[efeito][jogo.lado[lado]] > tempoDoJogo;
    return { mesa, alfa, jogo, ativo, t, luzes, ociosa, flash, final, efeitos };
  }

  moverCamera(dt) {
    const de = vetor(0, 128, 96);
    const para = vetor(0, 0, -9);
    if (this.ociosa) de.add(vetor(10 * Math.sin(0.25 * this.t), -6, 0));
    if (this.final) de.addScaledVector(vetor(0, -18, -20), suave(this.t - this.final.desde, 0, 3));
    const soco = Math.sin((this.soco * Math.PI) / 2) ** 2;
    const { x, z } = this.alvoDoSoco;
    de.lerp(vetor(0.25 * x, 92, z + 78), 0.4 * soco);
    para.lerp(vetor(0.5 * x, 0, z), 0.45 * soco);
    this.tela.seguir({ de, para, taxa: 6, abertura: 1 - 0.08 * soco }, dt);
    // A paused picture stands still, even in the middle of a shake.
    this.tela.enquadrar({ tremor: dt > 0 ? 2.2 * this.tremor ** 2 : 0 });
  }

  /** The stage point above every figure; `perto` is its height on the stage, from 0 at the top. */
  rotulos() {
    return this.varetas.bonecos.map(({ lado, lugar, pos }) => {
      const ponto = this.tela.projetar(pos.x, pos.y + ALTURA_DO_ROTULO, pos.z);
      return { lado, lugar, ...ponto, perto: ponto.y / this.tela.H };
    });
  }
}

const Cena = new CenaDoPebolim();
