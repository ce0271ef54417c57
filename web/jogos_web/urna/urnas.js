/* global CorpoDaMaquina, Mao, Maquina, Particulas, Pincel, Visor, Vozes */
/* exported Urnas */

/** The table with the two voting machines, on one canvas. */
const Urnas = {
  LAYOUTS: {
    vertical: { W: 1080, H: 540, xs: [14, 552], y: 22, escala: 0.514 },
    horizontal: { W: 1000, H: 440, xs: [20, 510], y: 20, escala: 0.47 },
  },
  CONFETES: 90,
  TREMOR_PX: 9,

  montar(canvas, candidatos) {
    this.canvas = canvas;
    this.c = canvas.getContext("2d");
    this.L = this.LAYOUTS.vertical;
    this.confete = new Particulas(3 * this.CONFETES);
    this.maquinas = candidatos.map((lado) => new Maquina(lado, Vozes.efeito.bind(Vozes)));
    for (const maquina of this.maquinas) {
      const carimbar = () => (maquina.corpo = CorpoDaMaquina.carimbar(maquina.candidato));
      carimbar();
      Pincel.fontes().then(carimbar);
      Pincel.imagem(maquina.candidato.arte).then((arte) => (maquina.arte = arte));
    }
  },

  dimensionar(formato, escalaDoPalco) {
    this.L = this.LAYOUTS[formato];
    Pincel.dimensionar(this.canvas, this.L.W, this.L.H, escalaDoPalco);
  },

  votar(lado, pedido) {
    const maquina = this.maquinas[lado];
    maquina.pedir(pedido);
    if (!pedido.massa) return;
    const { x, y } = this.noCanvas(lado, CorpoDaMaquina.LARGURA / 2, CorpoDaMaquina.ALTURA / 2);
    const cores = [maquina.candidato.cor, Pincel.OURO, Pincel.BRANCO];
    this.confete.estourar("confete", this.CONFETES, x, y, 620, cores);
  },

  limpar() {
    for (const maquina of this.maquinas) maquina.limpar();
  },

  /** A point of a side's machine, in the canvas's stage pixels. */
  noCanvas(lado, x, y) {
    const { L } = this;
    return { x: L.xs[lado] + x * L.escala, y: L.y + y * L.escala };
  },

  topoDoVisor(lado) {
    return this.noCanvas(lado, Visor.AREA.x + Visor.AREA.w / 2, Visor.AREA.y);
  },

  quadro(dt) {
    const { c, L } = this;
    c.clearRect(0, 0, L.W, L.H);
    this.desenharMesa();
    this.maquinas.forEach((maquina, lado) => {
      maquina.atualizar(dt * 1000);
      this.desenharMaquina(maquina, lado);
    });
    this.maquinas.forEach(({ mao, candidato }, lado) => {
      const { x, y } = this.noCanvas(lado, mao.x, mao.y);
      if (y < L.H) Mao.desenhar(c, x, y, mao.aperto, candidato);
    });
    this.confete.quadro(c, dt);
  },

  desenharMesa() {
    const { c, L } = this;
    const { y: pe } = this.noCanvas(0, 0, CorpoDaMaquina.ALTURA);
    const topo = pe - 70;
    const tampo = Pincel.degrade(c, topo, L.H, ["#3A4A8C", "#1D2758", "#10163A"]);
    Pincel.caixa(c, 0, topo, L.W, L.H, 18, tampo);
    const raio = (CorpoDaMaquina.LARGURA * L.escala) / 2;
    for (const x of L.xs) Pincel.elipse(c, x + raio, pe - 2, raio, 16, "#05081C99");
  },

  desenharMaquina(maquina, lado) {
    const { c, L } = this;
    const { LARGURA, ALTURA } = CorpoDaMaquina;
    const { agora, candidato, acesa } = maquina;
    const tremor = (Math.max(0, maquina.tremeAte - agora) / Maquina.TREMOR_MS) * this.TREMOR_PX;
    const brilho = (maquina.brilhaAte - agora) / Maquina.BRILHO_MS;
    c.save();
    c.translate(L.xs[lado] + Math.sin(agora / 14) * tremor, L.y + Math.cos(agora / 19) * tremor);
    c.scale(L.escala, L.escala);
    if (brilho > 0) this.desenharAura(candidato.cor, brilho);
    c.drawImage(maquina.corpo, 0, 0, LARGURA, ALTURA);
    Visor.desenhar(c, maquina);
    if (acesa) CorpoDaMaquina.teclaAcesa(c, acesa, maquina.mao.aperto, candidato);
    c.restore();
  },

  /** Translucent layers that grow outwards stand in for a blur. */
  desenharAura(cor, forca) {
    const { c } = this;
    const { LARGURA, ALTURA } = CorpoDaMaquina;
    c.globalAlpha = 0.45 * Math.sqrt(forca);
    for (let halo = 10; halo <= 40; halo += 10) {
      Pincel.caixa(c, -halo, -halo, LARGURA + 2 * halo, ALTURA + halo, 40 + halo, cor);
    }
    c.globalAlpha = 1;
  },
};
