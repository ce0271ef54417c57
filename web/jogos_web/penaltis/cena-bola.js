/* global BOLA, CONTATO, Lance, OURO, Pecas, conforme, entre, janela, umDe, vetor */
/* exported BolaDoPenalti */

const LARANJA = "#ff8a1a";
const AZUL_DA_CURVA = "#9fe6ff";

/** How each effect dresses the ball: the colour and size of its aura, and its glow. */
const AURAS = {
  brilho: { tamanho: 0.95, incandescencia: 0.25 },
  curva: { cor: AZUL_DA_CURVA, tamanho: 0.85, incandescencia: 0.15 },
  fogo: { cor: LARANJA, tamanho: 1.15, incandescencia: 0.8 },
  placa: { cor: OURO, tamanho: 1.45, incandescencia: 0.55 },
};

/** The ball on the spot and in flight, with what a gift puts around it. */
class BolaDoPenalti {
  constructor(cena) {
    this.cena = cena;
    this.particulas = cena.efeitos.particulas;
    this.malha = Pecas.bola(BOLA);
    this.sombra = Pecas.sombra(0.42, 0.55);
    this.aura = Pecas.halo("#ffffff", 1);
    this.pos = this.malha.position.copy(Lance.PONTO);
    this.anterior = this.pos.clone();
    this.rastro = vetor();
    cena.tela.cena.add(this.malha, this.sombra, this.aura);
  }

  /** `momento` as the players take it; returns whether the ball is on the pitch. */
  posar(dt, { prep, lance, tau, t, prepara }) {
    this.anterior.copy(this.pos);
    let visivel = true;
    let voando = false;
    if (lance) {
      visivel = lance.bola(tau, this.pos);
      voando = tau > CONTATO && tau < lance.chegada;
      // The spin follows τ, so that a replay spins as the kick did.
      this.malha.rotation.set(-14 * Math.max(0, tau - CONTATO), 0, 3 * Math.max(0, tau - CONTATO));
    } else {
      this.pos.copy(Lance.PONTO);
      this.malha.rotation.set(0, 0, 0);
      // The kicker lifts the ball a little as he sets it.
      if (prep)
        this.pos.y += 0.12 * janela(t - prep.inicio - Math.min(1.1, 0.32 * prepara), 0.15, 0.55);
    }
    this.malha.visible = this.sombra.visible = visivel;
    this.sombra.position.set(this.pos.x, 0.014, this.pos.z);
    this.sombra.material.opacity = 0.55 / (1 + this.pos.y * 0.7);
    this.enfeitar(dt, { prep, lance, t }, visivel, voando);
    return visivel;
  }

  /** The aura and the particles of the effect of the kick at hand, while the ball is in play. */
  enfeitar(dt, { prep, lance, t }, visivel, voando) {
    const efeito = lance ? lance.efeito : (prep?.efeito ?? null);
    const visual = (prep || lance) && visivel ? AURAS[efeito] : undefined;
    const { aura, malha } = this;
    aura.visible = Boolean(visual);
    malha.material.emissive.set("#000000");
    if (!visual) {
      if (voando && lance) this.rastrear(dt, this.cena.brilhoDe(lance.time), 0.25);
      return;
    }
    const cor = visual.cor ?? prep?.cor ?? OURO;
    aura.position.copy(this.pos);
    aura.scale.setScalar(visual.tamanho * (0.75 + 0.25 * Math.sin(9 * t)));
    aura.material.color.set(cor);
    malha.material.emissive.set(cor).multiplyScalar(visual.incandescencia);
    if (dt === 0) return;
    const mais = voando ? 5 : 1;
    if (efeito === "brilho") this.purpurina(dt, prep?.variante ?? "brilho", cor, mais);
    if (efeito === "curva") this.espiral(dt, t, mais);
    if (efeito === "fogo") this.chamas(dt, ["#ffd23a", "#ff9a1a"], "#e01800", mais, true);
    if (efeito === "placa") {
      this.chamas(dt, [OURO, "#fff2b0"], "#ff9a1a", mais, false);
      this.soltar(dt, 6 * mais, "estrela", () => ({
        pos: this.perto(0.25),
        vel: vetor(entre(-1.2, 1.2), entre(0.5, 2), entre(-0.5, 0.5)),
        cor: umDe([OURO, "#ffffff"]),
        vida: entre(0.5, 0.9),
        tam: entre(0.18, 0.28),
        tamFim: 0.05,
        arrasto: 1.5,
      }));
    }
    if (voando) this.rastrear(dt, cor, 0.6);
  }

  /** `porSegundo` particles a second, whatever the frame rate; halved in light mode. */
  soltar(dt, porSegundo, pool, particula) {
    const n = Math.floor(conforme(1, 0.5) * porSegundo * dt + Math.random());
    for (let i = 0; i < n; i++) this.particulas[pool].soltar(particula());
  }

  perto(raio) {
    return vetor().randomDirection().multiplyScalar(raio).add(this.pos);
  }

  /** A trail along the stretch that the ball covered this frame. */
  rastrear(dt, cor, alfa) {
    this.soltar(dt, 90, "brilho", () => ({
      pos: this.rastro.lerpVectors(this.anterior, this.pos, Math.random()),
      cor,
      vida: entre(0.25, 0.4),
      tam: 0.34,
      tamFim: 0.04,
      alfa,
    }));
  }

  purpurina(dt, variante, cor, mais) {
    this.soltar(dt, 9 * mais, variante, () => ({
      pos: this.perto(0.22),
      vel: vetor(entre(-1.4, 1.4), entre(0.4, 1.8), entre(-0.4, 0.6)),
      cor: umDe([cor, cor, "#ffffff"]),
      vida: entre(0.6, 1),
      tam: entre(0.14, 0.24),
      tamFim: 0.06,
      arrasto: 1,
      gravidade: 0.8,
    }));
  }

  espiral(dt, t, mais) {
    this.soltar(dt, 10 * mais, "brilho", () => {
      const angulo = 14 * t + entre(-0.3, 0.3);
      const volta = vetor(0.32 * Math.cos(angulo), 0.32 * Math.sin(angulo), 0);
      return {
        pos: volta.add(this.pos),
        vel: vetor(-2 * Math.sin(angulo), 2 * Math.cos(angulo), 0.3),
        cor: umDe([AZUL_DA_CURVA, "#ffffff"]),
        vida: entre(0.35, 0.6),
        tam: 0.2,
        tamFim: 0.03,
        arrasto: 2,
      };
    });
  }

  chamas(dt, cores, corFim, mais, fumaca) {
    this.soltar(dt, 24 * mais, "chama", () => ({
      pos: this.perto(0.1),
      vel: vetor(entre(-0.3, 0.3), entre(0.9, 1.9), entre(-0.2, 0.3)),
      cor: umDe(cores),
      corFim,
      vida: entre(0.3, 0.55),
      tam: entre(0.42, 0.62),
      tamFim: 0.1,
    }));
    if (!fumaca) return;
    this.soltar(dt, 5, "fumaca", () => ({
      pos: this.perto(0.1).add(vetor(0, 0.45, -0.1)),
      vel: vetor(entre(-0.2, 0.2), 1, 0),
      cor: "#3a3440",
      vida: 1.1,
      tam: 0.3,
      tamFim: 0.85,
      alfa: 0.4,
    }));
  }
}
