/* global ATAQUES, CENAS, COREOGRAFIAS, Efeitos, Escala, OURO, Pecas, Pintor, Som, Torre, aoAcaso,
   entre, faltaEntre, numeroMetros */
/* exported Torres */

/**
 * The two towers on the canvas. They decide nothing: the rules say what each thing is worth. What
 * has landed, plus what is on its way, less the attacks yet to hit, is always the rules' height.
 */
class CenaDasTorres {
  /** Beyond this, the oldest attack hits at once and leaves the stage. */
  static MAXIMO_DE_ATAQUES = 6;
  /** A fallen piece breaks into chunks of at most this many pixels. */
  static ALTURA_DO_DESTROCO = 70;

  L = CENAS.vertical;
  torres = [new Torre(), new Torre()];
  escala = new Escala();
  efeitos = new Efeitos();
  ataques = [];
  t = 0;
  tremor = 0;
  /** The round has ended: what is queued now belongs to the next towers. */
  travada = false;
  soEfeitos = false;
  dobroLado = -1;
  aoPousar = null;
  numeroMetros = numeroMetros;

  montar(canvas, cfg) {
    this.lados = cfg.lados;
    this.pintor = new Pintor(canvas, this, cfg.modoSeguro !== false);
  }

  formato(nome, H = CENAS[nome].H) {
    const cena = CENAS[nome];
    const sobra = H - cena.H;
    this.L = { ...cena, H, teto: cena.teto + 0.4 * sobra, chao: cena.chao + 0.8 * sobra };
    this.pintor.dimensionar();
  }

  empilhar(evento) {
    const { pecas, fila } = this.torres[evento.lado];
    const { cor } = this.lados[evento.lado];
    fila.push(...Pecas.doEvento(evento, cor, this.L.larg, pecas.length + fila.length));
  }

  atacar({ ataque: tipo, alvo, metros }) {
    // The standing towers are the last round's; this attack is on the next one's pieces.
    if (this.travada) return this.torres[alvo].tirarDoCaminho(metros);
    if (this.ataques.length === CenaDasTorres.MAXIMO_DE_ATAQUES)
      this.#atingir(this.ataques.shift());
    const { antes, dura } = ATAQUES[tipo] ?? ATAQUES.vento;
    this.ataques.push({
      coreografia: COREOGRAFIAS[tipo] ?? COREOGRAFIAS.vento,
      alvo,
      metros,
      antes,
      dura,
      t: -antes,
      fim: dura - antes,
      sentido: alvo === 0 ? -1 : 1,
      topo: this.topoTela(alvo),
      acasos: Array.from({ length: 16 }, Math.random),
      atingiu: false,
    });
  }

  /** Brings the towers to the final score and collapses all but the winner's. */
  encerrar(vencedor) {
    for (const torre of this.torres) torre.assentar(this.#base());
    for (const { atingiu, alvo, metros } of this.ataques.splice(0)) {
      if (!atingiu) this.torres[alvo].derrubar(metros);
    }
    this.#medir();
    for (const lado of [0, 1]) if (lado !== vencedor) this.#desabar(lado);
    this.travada = true;
    this.dobroLado = -1;
    this.tremer(22);
    Som.desabar();
  }

  /** Starts new towers. What was queued since the round ended falls into them. */
  zerar() {
    for (const torre of this.torres) {
      torre.esvaziar();
      torre.voando = [];
      if (!this.travada) torre.fila = [];
    }
    this.ataques = [];
    this.efeitos.soltas = [];
    this.travada = false;
  }

  quadro(dt) {
    const { L, torres } = this;
    this.t += dt;
    if (!this.travada) {
      const pilhas = torres.map((torre) => torre.todas());
      this.escala.ajustar(pilhas, L.chao - L.teto, dt);
      for (const torre of torres) torre.cair(dt, (peca, calada) => this.#pousar(peca, calada));
    }
    this.#medir();
    this.#avancarAtaques(dt);
    for (const torre of torres) torre.balancar(dt, this.t);
    this.efeitos.avancar(dt, L);
    this.tremor *= 0.012 ** dt;
    this.pintor.pintar();
  }

  alturas() {
    return this.torres.map(({ altura }) => altura);
  }

  topoTela(lado) {
    const torre = this.torres[lado];
    const x = this.L.xs[lado] + (torre.pecas.at(-1)?.x ?? 0) + torre.desvioEm(torre.px);
    return { x, y: this.L.chao - torre.px };
  }

  linhaFalta() {
    const falta = this.travada ? null : faltaEntre(this.alturas());
    return falta && { ...falta, y: this.topoTela(1 - falta.lado).y };
  }

  /** The distance line, when the tops are far enough apart to draw it. */
  marcaFalta() {
    const falta = this.linhaFalta();
    return falta && this.topoTela(falta.lado).y - falta.y >= 24 ? falta : null;
  }

  tremer(forca) {
    this.tremor = Math.max(this.tremor, forca);
  }

  chuva(cores, n) {
    this.efeitos.chuva(cores, n, this.L);
  }

  explodir(x, y, cores, n, forca) {
    this.efeitos.explodir(x, y, cores, n, forca);
  }

  #base() {
    return this.L.larg + 60;
  }

  #medir() {
    for (const torre of this.torres) {
      torre.px = 0;
      for (const peca of torre.pecas) {
        peca.h = this.escala.alturaDe(peca);
        peca.y = torre.px + peca.h / 2;
        torre.px += peca.h;
      }
    }
  }

  #pousar(peca, calada) {
    const lasca = this.torres[peca.lado].pousar(peca, this.#base());
    peca.nasc = this.t;
    // Behind the victory screen the next towers grow unseen. In a rush only heavy pieces show.
    if (!this.soEfeitos) {
      if (!calada || Pecas.forte(peca)) this.#mostrarPouso(peca, lasca);
      if (!calada) CenaDasTorres.#soarPouso(peca, lasca);
    }
    if (peca.ultima) this.aoPousar?.(peca.evento, peca.lado);
  }

  #mostrarPouso(peca, lasca) {
    const { x, y } = this.topoTela(peca.lado);
    if (Pecas.forte(peca)) this.#impactar(peca, x, y);
    else this.efeitos.poeira(x, y, peca.w, 4);
    if (peca.dobrado) this.explodir(x, y, [OURO, "#fff"], 50, 12);
    if (!lasca) return;
    const { w, sentido } = lasca;
    const h = Math.min(this.escala.alturaDe(peca), CenaDasTorres.ALTURA_DO_DESTROCO);
    const voo = { vx: sentido * entre(90, 210), vy: -entre(120, 240), vida: 2.4 };
    const giro = sentido * entre(2.5, 5.5);
    this.efeitos.soltar({ peca, x: x + lasca.x - peca.x, y: y - h / 2, w, h, giro, ...voo });
  }

  #impactar({ tipo: { impacto }, lado, cor, w }, x, y) {
    const torre = this.torres[lado];
    torre.empurrar(aoAcaso([-1, 1]) * (22 + 0.05 * torre.px) * impacto);
    this.torres[1 - lado].assustar(14 * impacto);
    this.tremer(10 + 26 * impacto);
    const cores = [cor, this.lados[lado].acento, "#fff", OURO];
    this.explodir(x, y, cores, 40 + 110 * impacto, 9 + 14 * impacto);
    this.efeitos.poeira(x, y, w, 10);
    this.efeitos.poeira(this.L.xs[lado], this.L.chao, this.#base(), 10);
    this.efeitos.anel(x, y, w * (0.8 + 0.6 * impacto));
  }

  static #soarPouso(peca, lasca) {
    const { impacto, nome } = peca.tipo;
    if (Pecas.forte(peca)) Som.impacto(impacto);
    else Som.encaixe(Math.min(1, 4 * impacto + (nome === "caixa" ? 0.3 : 0)));
    if (lasca) Som.queda();
  }

  #avancarAtaques(dt) {
    for (const ataque of this.ataques) {
      ataque.t += dt;
      if (ataque.t < 0) {
        ataque.topo = this.topoTela(ataque.alvo);
      } else {
        this.#atingir(ataque);
        ataque.coreografia.durante?.(this, ataque);
      }
    }
    this.ataques = this.ataques.filter(({ t, fim }) => t < fim);
  }

  #atingir(ataque) {
    if (ataque.atingiu) return;
    const { alvo, metros, sentido, coreografia } = ataque;
    const torre = this.torres[alvo];
    ataque.atingiu = true;
    this.#arruinar(torre.derrubar(metros), (_, i, n) => coreografia.lancar(sentido, i, n));
    this.#medir();
    if (!this.soEfeitos) coreografia.atingir(this, ataque);
    torre.empurrar(sentido * (40 + 0.06 * torre.px));
  }

  #desabar(lado) {
    const torre = this.torres[lado];
    const sentido = lado === 0 ? -1 : 1;
    this.#arruinar(torre.pecas, (altura) => {
      const relativa = altura / torre.px;
      const vx = sentido * entre(40, 200 + 620 * relativa);
      return { vx, vy: -entre(0, 420 * relativa), atraso: (1 - relativa) * 0.25 + entre(0, 0.1) };
    });
    this.efeitos.poeira(this.L.xs[lado], this.L.chao, this.#base(), 40);
    torre.esvaziar();
  }

  /** Sets pieces loose where they stood. `lancar(altura, i, n)` gives each chunk's flight. */
  #arruinar(pecas, lancar) {
    const { xs, chao } = this.L;
    pecas.forEach((peca, i) => {
      const pedacos = Math.ceil(peca.h / CenaDasTorres.ALTURA_DO_DESTROCO);
      const h = peca.h / pedacos;
      for (let pedaco = 0; pedaco < pedacos; pedaco++) {
        const altura = peca.y - peca.h / 2 + (pedaco + 0.5) * h;
        const x = xs[peca.lado] + peca.x + this.torres[peca.lado].desvioEm(altura);
        const voo = { giro: entre(-5, 5), ...lancar(altura, i, pecas.length) };
        this.efeitos.soltar({ peca, x, y: chao - altura, w: peca.w, h, ...voo });
      }
    });
  }
}

const Torres = new CenaDasTorres();
