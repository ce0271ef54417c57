/* global THREE, CONTATO, GOLEIRO_Z, LEVE, OURO, Pecas, Personagens, Poses, aproximar, fracao,
   janela, suave, vetor */
/* exported JogadoresDaCena */

// Where the kicker goes, on the grass (y = 0).
const ENTRADA = vetor(-2.4, 0, 15.2);
const NA_BOLA = vetor(-0.15, 0, 11.55);
const ESPERA = vetor(-0.9, 0, 12.9);
const PE_DE_APOIO = vetor(-0.32, 0, 11.32);
const COMEMORACAO = vetor(0.6, 0, 15.2);
const BOLA_NO_CHAO = vetor(0, 0, 11);

/** The keeper leaves his line just before the foot meets the ball, and is stretched out 0.42 s later. */
const SALTO = { de: CONTATO - 0.04, duracao: 0.42 };
const BALANCO_DO_GOLEIRO = 0.45;
/** From the standing keeper's feet to the middle of his body. */
const MEIO_DO_CORPO = 0.95;
const ESCALA_DO_PAREDAO = 1.5;

/** The turn about y that faces a figure from `de` towards `para`. */
const rumo = (de, para) => Math.atan2(para.x - de.x, para.z - de.z);

/**
 * The kicker and the goalkeeper with their shadows and the little signs around them: the star of a
 * "craque", the keeper's sweat, the glow of a sure save and the stars of a slip.
 */
class JogadoresDaCena {
  constructor(cena) {
    this.cena = cena;
    this.batedor = Personagens.jogador({ leve: LEVE });
    this.goleiro = Personagens.jogador({ leve: LEVE });
    this.sombras = [Pecas.sombra(1.1, 0.5), Pecas.sombra(1.2, 0.5)];
    this.estrela = Pecas.halo(OURO, 0.5, 0.5, { forma: "estrela" });
    this.suor = Pecas.halo("#8fdcff", 0.15, 0.2, { forma: "gota", aditivo: false });
    // A wide soft glow: the keeper's body hides its middle.
    this.aura = Pecas.halo(OURO, 3.2, 3.6, { forma: "fumaca" });
    this.tontura = [0, 1, 2].map(() => Pecas.halo("#ffe14a", 0.2, 0.2, { forma: "estrela" }));
    this.escala = 1;
    this.cabeca = vetor();
    this.centro = vetor();
    cena.tela.cena.add(this.batedor, this.goleiro, ...this.sombras, this.estrela, this.suor);
    cena.tela.cena.add(this.aura, ...this.tontura);
  }

  vestirBatedor(kit, { nome, numero }) {
    this.batedor.userData.vestir(Personagens.visualDoJogador(kit, { nome, numero }));
    this.dourar(this.batedor, false);
  }

  vestirGoleiro(cor) {
    const kit = { cor, cor2: "#151515", padrao: "liso", calcao: "#151515" };
    this.goleiro.userData.vestir(Personagens.visualDoJogador(kit, { goleiro: true, numero: null }));
    this.dourar(this.goleiro, false);
  }

  /** The golden sleeves of a keeper who holds a sure save. */
  dourar(figura, sim) {
    const { manga, antebraco } = figura.userData.materiais;
    for (const material of [manga, antebraco]) {
      material.emissive.set(sim ? "#8a5a00" : "#000000");
      if (sim) material.color.set(OURO);
    }
  }

  /**
   * `momento` is `{ t, prep, lance, tau, tv, ociosa, prepara }`: the scene's clock, the kick being
   * prepared and the one under way (or null), τ of the kick and the clock that τ stands for.
   */
  posar(dt, momento) {
    const { prep, lance, ociosa } = momento;
    const comBatedor = prep !== null && !ociosa;
    this.batedor.visible = this.sombras[0].visible = comBatedor;
    if (comBatedor) this.posarBatedor(momento);
    this.escala = aproximar(this.escala, lance?.paredao ? ESCALA_DO_PAREDAO : 1, 5, dt);
    this.posarGoleiro(momento);
    this.batedor.updateMatrixWorld(true);
    this.goleiro.updateMatrixWorld(true);
    this.enfeitar(momento, comBatedor);
  }

  // The kicker

  posarBatedor({ t, prep, lance, tau, tv, prepara }) {
    const figura = this.batedor;
    const juntas = figura.userData;
    juntas.repousar();
    const lugar = figura.position;
    if (lance) {
      figura.rotation.y = this.cobrar(juntas, lugar, lance, tau, tv);
    } else {
      figura.rotation.y = this.preparar(juntas, lugar, t - prep.inicio, prepara, t);
    }
    this.sombras[0].position.set(lugar.x, 0.012, lugar.z);
  }

  /** Walks in, sets the ball, backs off and waits. Returns his turn about y. */
  preparar(juntas, lugar, s, p, t) {
    const [chegar, ajeitar, recuar] = [
      Math.min(1.1, 0.32 * p),
      Math.min(0.7, 0.2 * p),
      Math.min(0.9, 0.26 * p),
    ];
    if (s < chegar) {
      const f = s / chegar;
      lugar.lerpVectors(ENTRADA, NA_BOLA, Math.sin((f * Math.PI) / 2));
      Poses.correr(juntas, 9 * t, 0.55 * (1 - suave(f, 0.8, 1)));
      return rumo(ENTRADA, NA_BOLA);
    }
    if (s < chegar + ajeitar) {
      const u = (s - chegar) / ajeitar;
      lugar.copy(NA_BOLA);
      Poses.ajeitar(juntas, Math.min(suave(u, 0, 0.3), 1 - suave(u, 0.7, 1)));
      return rumo(NA_BOLA, BOLA_NO_CHAO);
    }
    if (s < chegar + ajeitar + recuar) {
      const u = (s - chegar - ajeitar) / recuar;
      lugar.lerpVectors(NA_BOLA, ESPERA, suave(u));
      Poses.correr(juntas, -8 * t, 0.4 * janela(u));
      return THREE.MathUtils.lerp(
        rumo(NA_BOLA, BOLA_NO_CHAO),
        rumo(ESPERA, BOLA_NO_CHAO),
        suave(u),
      );
    }
    lugar.copy(ESPERA);
    Poses.respirar(juntas, t);
    return rumo(ESPERA, BOLA_NO_CHAO);
  }

  /** The run-up, the kick and what he does once the ball has arrived. Returns his turn about y. */
  cobrar(juntas, lugar, lance, tau, tv) {
    const depois = tau - lance.chegada - 0.6;
    if (depois > 0 && lance.gol) return this.comemorar(juntas, lugar, depois, tv);
    const f = fracao(tau, 0, CONTATO);
    lugar.lerpVectors(ESPERA, PE_DE_APOIO, f);
    Poses.correr(juntas, f * 2.6 * Math.PI, 1 - suave(f, 0.65, 0.85));
    const giro = THREE.MathUtils.lerp(rumo(ESPERA, PE_DE_APOIO), Math.PI, suave(f, 0.5, 1));
    const peso =
      fracao(tau, 0.28, 0.33) * (1 - suave(tau, lance.chegada + 0.35, lance.chegada + 0.6));
    if (peso > 0) {
      const angulo = this.angulo(tau, lance.chegada) * (lance.cavadinha ? 0.6 : 1);
      Poses.chutar(juntas, juntas.pernaE, juntas.pernaD, angulo, peso);
    }
    if (depois > 0) Poses.lamentar(juntas, suave(depois, 0, 0.5));
    return giro;
  }

  /** The kicking leg: drawn back as he plants the other foot, swung through, then let down. */
  angulo(tau, chegada) {
    // Upright, foot to the ball, at the contact.
    if (tau < 0.36) return -suave(tau, 0.3, 0.36);
    if (tau < 0.48) return THREE.MathUtils.lerp(-1, 1.5, suave(tau, 0.36, 0.48));
    return 1.5 * (1 - suave(tau, 0.56, chegada + 0.6));
  }

  /** He runs to the camera and slides on his knees. */
  comemorar(juntas, lugar, u, tv) {
    lugar.lerpVectors(PE_DE_APOIO, COMEMORACAO, Math.min(1, u));
    Poses.correr(juntas, 4.2 * Math.PI * u, 1 - suave(u, 0.5, 0.65));
    Poses.ajoelhar(juntas, suave(u, 0.5, 0.72), tv);
    return Math.PI * (1 - suave(u, 0, 0.25));
  }

  // The keeper

  posarGoleiro({ lance, tau, tv, prep }) {
    const figura = this.goleiro;
    const juntas = figura.userData;
    juntas.repousar();
    figura.scale.setScalar(this.escala);
    figura.rotation.set(0, 0, 0);
    const emEspera = !lance || tau < SALTO.de;
    if (emEspera) this.esperar(juntas, figura.position, tv, prep);
    else if (lance.frango) this.escorregar(juntas, figura.position, lance, tau, tv);
    else this.saltar(juntas, figura, lance, tau, tv);
    const { x, z } = figura.position;
    const deitado = Math.abs(figura.rotation.z) / (Math.PI / 2);
    this.sombras[1].position.set(x - Math.sin(figura.rotation.z) * 0.9 * this.escala, 0.012, z);
    this.sombras[1].scale.set((1 + 1.2 * deitado) * this.escala, 1, this.escala);
    this.sombras[1].material.opacity = 0.5 / (1 + Math.max(0, figura.position.y) * 0.8);
  }

  /** Swaying on his line, crouched with the arms out; a keeper about to drop one wobbles. */
  esperar(juntas, lugar, tv, prep) {
    lugar.set(BALANCO_DO_GOLEIRO * Math.sin(2.6 * tv), 0, GOLEIRO_Z);
    Poses.agachar(juntas, 1);
    if (prep?.efeito === "frango") Poses.cambalear(juntas, tv, 1);
    if (prep?.nervoso) {
      Poses.tremer(juntas, tv, 1);
      lugar.x += 0.015 * Math.sin(47 * tv);
    }
  }

  /** Where he stood when he left his line. */
  saida(lance) {
    return BALANCO_DO_GOLEIRO * Math.sin(2.6 * (lance.inicio + SALTO.de));
  }

  /** A "frango": his feet go, he sits while the ball passes, sees stars and gets up. */
  escorregar(juntas, lugar, lance, tau, tv) {
    const caida = suave(tau, SALTO.de, SALTO.de + 0.3);
    const levanta = suave(tau, SALTO.de + 0.8, SALTO.de + 1.2);
    const sentado = caida * (1 - levanta);
    lugar.set(this.saida(lance), 0, GOLEIRO_Z + 0.4 * sentado);
    Poses.agachar(juntas, 1 - caida);
    Poses.sentar(juntas, sentado, tv);
    const fim = suave(tau, lance.chegada + 0.5, lance.chegada + 0.9) * levanta;
    if (lance.gol) Poses.lamentar(juntas, fim);
    else this.festejar(juntas, lugar, fim, tv);
  }

  /** The dive, or the jump of a keeper who stays in the middle, and what follows it. */
  saltar(juntas, figura, lance, tau, tv) {
    const { col, lin } = lance.mergulho;
    const alto = lin === 1;
    const d = fracao(tau, SALTO.de, SALTO.de + SALTO.duracao);
    const depois = suave(tau, lance.chegada + 0.5, lance.chegada + 0.9);
    const x0 = this.saida(lance);
    // Up to the full stretch, held while the ball arrives, then down onto the grass.
    const topo = SALTO.de + SALTO.duracao;
    const arco =
      tau < topo ? Math.sin((d * Math.PI) / 2) : Math.max(0, 1 - ((tau - topo) / 0.34) ** 2);
    if (col === 0) {
      figura.position.set(x0 * (1 - suave(d)), alto ? 0.7 * arco * this.escala : 0, GOLEIRO_Z);
      Poses.agachar(juntas, alto ? 1 - arco : 1);
      if (alto) Poses.saltar(juntas, arco);
      else Poses.abrirBracos(juntas, 0.4 * janela(d));
      if (lance.gol) Poses.sentar(juntas, depois, tv);
      else this.festejar(juntas, figura.position, depois, tv);
      return;
    }

    const esticado = suave(d, 0, 0.7);
    const noChao = 1 - arco;
    const levantar = lance.gol ? 0 : depois;
    const alcance = lance.paredao ? 2.0 : 1.85;
    const centro = vetor(
      THREE.MathUtils.lerp(x0, col * alcance, 1 - (1 - d) ** 2),
      THREE.MathUtils.lerp(0.95, 0.3, esticado) + (alto ? 1.0 : 0.38) * arco,
      GOLEIRO_Z,
    );
    const inclinado = alto ? THREE.MathUtils.lerp(0.8, 1, tau < topo ? 0 : noChao) : 1;
    let giro = -col * (Math.PI / 2) * esticado * inclinado;
    giro *= 1 - levantar;
    centro.y = THREE.MathUtils.lerp(centro.y, 0.95, levantar);
    const meio = MEIO_DO_CORPO * this.escala;
    figura.position.set(
      centro.x + meio * Math.sin(giro),
      centro.y * this.escala - meio * Math.cos(giro),
      GOLEIRO_Z,
    );
    figura.position.y = Math.max(figura.position.y, 0);
    figura.rotation.z = giro;
    Poses.agachar(juntas, 1 - esticado);
    Poses.mergulhar(juntas, esticado * (1 - levantar), col, alto);
    if (lance.gol) Poses.derrotado(juntas, depois, tv);
    else this.festejar(juntas, figura.position, levantar, tv);
  }

  /** Arms up and jumping, as he kept the ball out. */
  festejar(juntas, lugar, f, tv) {
    if (f <= 0) return;
    Poses.vibrar(juntas, f, tv);
    lugar.y += Math.abs(Math.sin(6 * tv)) * 0.35 * suave(f, 0.6, 1);
  }

  // The signs around them

  enfeitar({ t, prep, lance, tau, tv }, comBatedor) {
    const { estrela, suor, aura, tontura } = this;
    const preparando = prep !== null && !lance;

    this.batedor.userData.cabeca.getWorldPosition(this.cabeca);
    estrela.visible = comBatedor && prep.craque;
    const volta = vetor(
      0.3 * Math.cos(3 * t),
      0.52 + 0.05 * Math.sin(5 * t),
      0.3 * Math.sin(3 * t),
    );
    estrela.position.copy(this.cabeca).add(volta);
    estrela.material.rotation = 0.6 * Math.sin(2 * t);

    this.goleiro.userData.cabeca.getWorldPosition(this.cabeca);
    suor.visible = preparando && (prep.efeito === "frango" || prep.nervoso);
    suor.position.copy(this.cabeca).add(vetor(0.34, 0.12 - 0.4 * ((1.1 * t) % 1), 0.2));

    const paredao = Boolean(lance?.paredao);
    aura.visible = paredao;
    if (paredao) {
      const corpo = this.goleiro.userData.tronco.getWorldPosition(this.centro);
      aura.position.set(corpo.x, corpo.y + 0.2 * this.escala, GOLEIRO_Z - 0.5);
      aura.material.opacity = 0.75 + 0.25 * Math.sin(6 * t);
      aura.scale.set(3.2 * this.escala, 3.6 * this.escala, 1);
    }
    this.dourar(this.goleiro, paredao);

    const tonto = Boolean(lance?.frango) && tau > SALTO.de + 0.45 && tau < SALTO.de + 1.25;
    tontura.forEach((brilho, i) => {
      brilho.visible = tonto;
      const angulo = 5 * tv + (i * 2 * Math.PI) / 3;
      brilho.position
        .copy(this.cabeca)
        .add(vetor(0.34 * Math.cos(angulo), 0.42, 0.34 * Math.sin(angulo)));
    });
  }
}
