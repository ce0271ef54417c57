/* global Camera, Corredor, Curva, Efeitos, Estadio, LayoutDaCena, Pincel, Pista, Torcida,
   limitar */
/* exported Cena */

/** The race on its canvas. It only reads the rules, and keeps its own shown positions. */
const Cena = {
  /** A runner's position is that of its chest and hands, this far ahead of the hip. */
  PEITO: 100,
  ALTURA_DO_CORREDOR: 440,
  FANTASMAS: 2,
  FONTE_DO_ATRASO: Pincel.fonteDeCartaz(44),

  t: 0,
  /** Above this height the overlay hides the stage. */
  teto: 0,
  corredores: [],
  /** Reused on every frame: where each side stands, and what it is doing. */
  telas: [0, 1].map(() => ({ x: 0, y: 0, pe: 0, escala: 1, longe: false })),
  estados: [0, 1].map(() => ({ escala: 1, vel: 0, pose: "largada", boost: null, alturaVoo: 0 })),

  get ritmo() {
    return this.camera.ritmo;
  },

  get vis() {
    return this.camera.vis;
  },

  get foto() {
    return this.camera.foto;
  },

  /** The scene can be drawn at once; the promise tells when the runners have their own heads. */
  async montar(canvas, formato, candidatos, artes) {
    this.canvas = canvas;
    this.c = canvas.getContext("2d", { alpha: false });
    this.candidatos = candidatos;
    this.corredores = candidatos.map((lado) => new Corredor(lado));
    this.torcida = new Torcida(candidatos);
    this.formato(formato);
    this.novaCorrida(1, 0);
    await Pincel.fontes();
    this.construir();
    this.corredores = await Promise.all(
      candidatos.map((lado, i) => Corredor.criar(lado, artes[i])),
    );
  },

  formato(nome, altura) {
    const L = LayoutDaCena.de(nome, altura);
    if (L.W === this.L?.W && L.H === this.L.H) return;
    this.L = L;
    if (this.camera) this.camera.L = L;
    this.construir();
  },

  construir() {
    this.estadio = new Estadio(this.L);
    this.pista = new Pista(this.c, this.L);
    this.torcida.formato(this.L);
  },

  dimensionar(escala) {
    Pincel.dimensionar(this.canvas, this.L.W, this.L.H, escala);
  },

  novaCorrida(numero, pista) {
    this.camera = new Camera(this.L, pista);
    this.efeitos = new Efeitos(this);
    /** The side in the back lane and the one in front. They swap at every race. */
    this.raias = numero % 2 === 1 ? [0, 1] : [1, 0];
    this.numeros = this.raias.map((lado) => this.candidatos[lado].numero);
    for (const corredor of this.corredores) corredor.queda = corredor.voo = 0;
  },

  efeito(acontecido) {
    const { tipo, lado } = acontecido;
    if (tipo === "efeito") this.efeitos.disparar(acontecido);
    if (tipo === "ultrapassagem") this.empolgar(lado, 1.2);
    if (tipo === "encostou") this.empolgar(lado, 0.8);
    if (tipo === "ultrapassagem" || tipo === "retaFinal") this.torcida.fazerOla();
  },

  empolgar(lado, forca) {
    this.torcida.empolgar(lado, forca);
  },

  fotoFinish(vencedor) {
    this.camera.fotoFinish(vencedor);
  },

  /** Where a runner is on the stage: `y` is the top of its head, `pe` its ground. */
  telaDo(lado) {
    return this.telas[lado];
  },

  quadro(dt, corrida, fase) {
    const { camera, efeitos, estados } = this;
    const cruzara = camera.cruzou;
    const passo = camera.atualizar(dt, corrida.pos);
    this.t += passo;
    for (let lado = 0; lado < 2; lado++) {
      this.posicionar(lado);
      this.animar(lado, passo, corrida, fase);
    }
    if (camera.cruzou && !cruzara) {
      efeitos.clarao = 1;
      efeitos.confete(camera.foto.vencedor, 90);
    }
    efeitos.atualizar(dt, passo, Boolean(estados[0].boost || estados[1].boost));
    this.desenhar(passo);
  },

  posicionar(lado) {
    const { L, camera } = this;
    const tela = this.telas[lado];
    const raia = this.raias.indexOf(lado);
    tela.pe = L.pes[raia];
    tela.escala = L.escalas[raia];
    // The one ahead is drawn further forward still, so that the big heads do not overlap.
    const folga = (lado === 0 ? 0.5 : -0.5) * camera.ordem * L.afastamento;
    const x = camera.xDe(camera.vis[lado], tela.pe) + folga - this.PEITO * tela.escala;
    const esquerda = L.margem + 160 * tela.escala;
    tela.x = limitar(x, esquerda, L.W - L.margem - 130 * tela.escala);
    tela.y = tela.pe - (this.ALTURA_DO_CORREDOR + this.corredores[lado].alturaVoo) * tela.escala;
    // Held at the edge, the one behind wears a pill with its distance.
    tela.longe = x < esquerda && camera.vis[lado] < camera.vis[1 - lado];
  },

  animar(lado, passo, corrida, fase) {
    const corredor = this.corredores[lado];
    const estado = this.estados[lado];
    const tela = this.telas[lado];
    const venceu = this.foto?.vencedor === lado;
    estado.pose = fase === "largada" ? "largada" : "correndo";
    estado.vel = this.camera.velVis[lado];
    estado.caido = corrida.caido[lado] > 0 && !venceu && !this.efeitos.cascaACaminho(lado);
    estado.boost = estado.caido ? null : this.boostMaisForte(corrida.boost[lado]);
    estado.voando = estado.boost === "jato";
    if (corredor.atualizar(passo, estado)) this.efeitos.pisada(tela, estado.boost === "nitro");
    estado.escala = tela.escala;
    estado.alturaVoo = corredor.alturaVoo;
    if (estado.voando && passo > 0) this.efeitos.fumaca(tela, estado.alturaVoo);
  },

  boostMaisForte(boosts) {
    for (const { tipo } of boosts) if (tipo === "jato") return tipo;
    return boosts.length > 0 ? "nitro" : null;
  },

  desenhar(passo) {
    const { c, L, camera, efeitos } = this;
    // Everything is painted over, but clearing lets the browser drop a frame it has not shown yet.
    c.clearRect(0, 0, L.W + 1, L.H + 1);
    c.save();
    this.enquadrar();
    this.estadio.desenharFundo(c, this.t, camera.odometro);
    this.torcida.quadro(c, passo, camera.odometro);
    this.estadio.desenharPaineis(c, this.t, camera.odometro);
    this.pista.desenharChao(camera, this.numeros, this.teto);
    for (const lado of this.raias) this.desenharCorredor(lado);
    this.pista.desenharFrente(camera);
    efeitos.desenhar(c, passo);
    for (const lado of this.raias) if (this.telas[lado].longe) this.desenharAtraso(lado);
    c.restore();
    if (efeitos.clarao === 0) return;
    c.globalAlpha = efeitos.clarao;
    Pincel.faixa(c, 0, 0, L.W, L.H, Pincel.BRANCO);
    c.globalAlpha = 1;
  },

  /** Zoom, shake, and the rise that follows a flying runner. */
  enquadrar() {
    const { c, L, estados } = this;
    const { tremor } = this.efeitos;
    // A shake zooms in just enough to keep the scenery's edges off the stage.
    const zoom = this.efeitos.zoom + (2 * tremor) / Math.min(L.W, L.H);
    const subida = 0.4 * Math.max(estados[0].alturaVoo, estados[1].alturaVoo);
    const x = Math.round(tremor * Curva.entre(-1, 1));
    const y = Math.round(tremor * Curva.entre(-1, 1) + subida);
    c.translate(L.W / 2 + x, L.H / 2 + y);
    if (zoom > 1.001) c.scale(zoom, zoom);
    c.translate(-L.W / 2, -L.H / 2);
  },

  desenharCorredor(lado) {
    const { c } = this;
    const { x, pe } = this.telas[lado];
    const rastro = this.estados[lado].caido ? 0 : this.efeitos.rastro[lado];
    for (let i = rastro > 0 ? this.FANTASMAS : 0; i > 0; i--) {
      c.globalAlpha = (0.45 * rastro) / i;
      this.corredores[lado].desenhar(c, x - 60 * i, pe, this.estados[lado]);
    }
    c.globalAlpha = 1;
    this.corredores[lado].desenhar(c, x, pe, this.estados[lado]);
  },

  desenharAtraso(lado) {
    const { c, vis } = this;
    const { x, y } = this.telas[lado];
    const texto = `−${Math.round(vis[1 - lado] - vis[lado])} m`;
    const meio = Math.max(y - 52, this.teto + 44) + 5 * Math.sin(4 * this.t);
    Pincel.caixa(c, x - 92, meio - 32, 184, 64, 32, this.candidatos[lado].cor, Pincel.BRANCO, 5);
    Pincel.texto(c, texto, x, meio + 2, this.FONTE_DO_ATRASO, Pincel.BRANCO, "center", 160);
  },
};
