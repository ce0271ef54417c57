/* global Cena, PASSO, Palco, el, parametrosDaPagina, quandoHouverFonte */
/* exported Previa */

/**
 * The frame of a `teste-cena.html`: it plays a scene to one moment without drawing, draws the last
 * frame, and reports in the title and in `data-pronto` of the body, for automated screenshots.
 */
class Previa {
  /** `faixas` are the bands, as [from, to] in per cent of the height, that `?faixas=1` marks. */
  static abrir(
    cfg,
    encenar,
    faixas = [
      [0, 17],
      [90, 100],
    ],
  ) {
    window.addEventListener("error", ({ message }) => Previa.mostrarErro(message));
    window.addEventListener("unhandledrejection", ({ reason }) => Previa.mostrarErro(reason));
    quandoHouverFonte(() => encenar(new Previa(cfg, faixas)));
  }

  static mostrarErro(erro) {
    if (!document.querySelector(".erros")) document.body.append(el("pre", "erros"));
    document.querySelector(".erros").append(`${erro}\n`);
  }

  /** The Park–Miller generator. */
  static sorteador(semente) {
    const MODULO = 2147483647;
    let estado = Math.abs(Math.trunc(semente)) % MODULO || 1;
    return () => {
      estado = (estado * 16807) % MODULO;
      return (estado - 1) / (MODULO - 1);
    };
  }

  constructor(cfg, faixas) {
    this.cfg = cfg;
    this.url = parametrosDaPagina();
    const semente = this.url.numero("semente") ?? 7;
    Math.random = Previa.sorteador(semente);
    /** For the rules, apart from the picture's: light mode then shows the very same match. */
    this.aleatorio = Previa.sorteador(semente);
    /** The kinds of happening seen so far. */
    this.eventos = new Set();

    Cena.montar(document.getElementById("campo"), cfg);
    Cena.tela.desenhando = false;
    new Palco({ aoMudar: ({ largura, altura }) => Cena.aplicarFormato(largura, altura) }).aplicar();
    if (this.url.texto("faixas") !== "1") return;
    for (const [de, ate] of faixas) {
      const marca = el("div", "faixa-marcada");
      Object.assign(marca.style, { top: `${de}%`, height: `${ate - de}%` });
      document.getElementById("palco").append(marca);
    }
  }

  timeDeId(id) {
    return this.cfg.times.find((time) => time.id === id);
  }

  /** The club that a URL parameter names, else the one with the id `padrao`. */
  time(parametro, padrao) {
    return this.timeDeId(this.url.texto(parametro)) ?? this.timeDeId(padrao);
  }

  /** Ten viewers, alternately fans of `a` and `b`: `{ id, nome, apelido }`. */
  espectadores(a, b) {
    const nomes = ["ana", "beto", "cida", "dudu", "edu", "fefe", "gabi", "hugo", "iara", "juca"];
    return nomes.map((nome, i) => ({ id: nome, nome, apelido: (i % 2 ? b : a).apelidos[0] }));
  }

  /**
   * Notes the happenings and hands each to its entry in `especiais`, else to the scene's operation
   * of the same name, if there is one.
   */
  contar(lista, especiais) {
    const reacoes = {
      classico: ({ a, b }) => Cena.classico(this.timeDeId(a), this.timeDeId(b)),
      ocioso: () => Cena.ocioso(true),
      retomou: () => Cena.ocioso(false),
      ...especiais,
    };
    for (const ev of lista) {
      this.eventos.add(ev.tipo);
      if (reacoes[ev.tipo]) reacoes[ev.tipo](ev);
      else Cena[ev.tipo]?.(ev);
    }
  }

  /** Calls `passo` once for every 1/60 s of `segundos`, or until `chegou()`. */
  rodar(segundos, passo, chegou = () => false) {
    for (let i = 0; i < Math.round(segundos / PASSO) && !chegou(); i++) passo();
  }

  /** Draws through `quadro` and writes the figures of that frame and `dados` into the title. */
  concluir(quadro, dados) {
    Cena.tela.desenhando = true;
    quadro();
    const { triangles, calls } = Cena.tela.renderer.info.render;
    const relato = { tri: triangles, calls, ...dados, eventos: [...this.eventos] };
    document.title = Object.entries(relato)
      .map(([nome, valor]) => `${nome}=${valor}`)
      .join(" ");
    document.body.dataset.pronto = "1";
  }
}
