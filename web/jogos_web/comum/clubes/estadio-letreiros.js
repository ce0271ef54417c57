/* global THREE, FONTE_DOS_LETREIROS, Personagens, Pintura, conforme, escreverComContorno,
   luminancia */
/* exported corDeDestaque, Letreiros, Bandeira */

// Where the stadium writes the clubs' names: the LED boards and the big flags.

/**
 * The colour that stands for a club in lights and lettering. A white or black shirt gives way to
 * its second colour; a club in white and black gets `alvinegro`.
 */
function corDeDestaque({ cor, cor2 }, alvinegro) {
  if (cor === "#f4f4f4") return cor2 === "#111111" ? alvinegro : cor2;
  return luminancia(cor) < 0.1 ? cor2 : cor;
}

/** LED boards that all scroll the same strip of text. */
class Letreiros {
  constructor(titulo) {
    this.titulo = titulo;
    this.tira = new Pintura(2048, 128, conforme(1, 0.5));
    this.tira.textura.wrapS = THREE.RepeatWrapping;
    this.placas = [];
  }

  /** A board facing +z. `velocidade` is in lengths of the strip a second. */
  criarPlaca(largura, altura, velocidade) {
    const mapa = this.tira.textura.clone();
    this.placas.push({ mapa, proporcao: largura / altura, velocidade });
    const material = new THREE.MeshBasicMaterial({ map: mapa, toneMapped: false });
    return new THREE.Mesh(new THREE.PlaneGeometry(largura, altura), material);
  }

  /** Without clubs the boards carry only the title. */
  escrever(a, b) {
    const nomeDe = (time) => [time.nome.toUpperCase(), corDeDestaque(time, "#ffffff")];
    const titulo = [this.titulo, "#ffd23a"];
    const trechos = a && b ? [nomeDe(a), titulo, nomeDe(b), ["★", "#ffffff"]] : [titulo];
    let comprimento;
    this.tira.pintar((ctx, largura, altura) => {
      ctx.fillStyle = "#06070d";
      ctx.fillRect(0, 0, largura, altura);
      comprimento = this.pintarTrechos(ctx, trechos);
      ctx.fillStyle = "rgba(0, 0, 0, 0.22)";
      for (let y = 0; y < altura; y += 6) ctx.fillRect(0, y, comprimento, 2);
    });
    for (const { mapa, proporcao } of this.placas) {
      mapa.repeat.x = (proporcao * this.tira.altura) / comprimento;
      mapa.needsUpdate = true;
    }
  }

  /**
   * Squeezes a whole number of copies into the strip, so that no word is cut at the seam, and
   * returns their natural length, from which the boards restore the letters' proportions.
   */
  pintarTrechos(ctx, trechos) {
    const ESPACO = 80;
    const { largura, altura } = this.tira;
    ctx.font = `96px ${FONTE_DOS_LETREIROS}`;
    const larguras = trechos.map(([texto]) => ctx.measureText(texto).width + ESPACO);
    const volta = larguras.reduce((soma, parte) => soma + parte);
    const copias = Math.max(1, Math.round(largura / volta));
    ctx.scale(largura / (copias * volta), 1);
    let x = 0;
    for (let i = 0; i < copias * trechos.length; i++) {
      const [texto, cor] = trechos[i % trechos.length];
      const passo = larguras[i % trechos.length];
      const contorno = luminancia(cor) < 0.33 ? "#e8ecff" : "transparent";
      escreverComContorno(ctx, texto, x + passo / 2, altura / 2 + 4, {
        tamanho: 96,
        cor,
        contorno,
      });
      x += passo;
    }
    return x;
  }

  animar(t) {
    for (const { mapa, velocidade } of this.placas) mapa.offset.x = (t * velocidade) % 1;
  }
}

/** A big flag in a club's colours that waves in the vertex shader. `uT` is the time uniform. */
class Bandeira {
  constructor(uT, fase) {
    this.pano = new Pintura(600, 280, conforme(1, 0.5));
    const material = new THREE.MeshBasicMaterial({ map: this.pano.textura, toneMapped: false });
    material.onBeforeCompile = (shader) => {
      Object.assign(shader.uniforms, { uT, uFase: { value: fase } });
      const tremular = `
        float onda = uv.x * 9.0 - uT * 3.4 + uv.y * 2.0 + uFase;
        float solta = 0.25 + 0.75 * uv.x;
        transformed.z += sin(onda) * 0.3 * solta;
        transformed.y += sin(onda * 0.7) * 0.16 * solta;
        vLuz = 0.78 + 0.2 * cos(onda) * solta;`;
      shader.vertexShader = shader.vertexShader
        .replace("#include <common>", "$&\nuniform float uT, uFase;\nvarying float vLuz;")
        .replace("#include <begin_vertex>", `$&\n${tremular}`);
      shader.fragmentShader = shader.fragmentShader
        .replace("#include <common>", "$&\nvarying float vLuz;")
        .replace("#include <map_fragment>", "$&\ndiffuseColor.rgb *= vLuz;");
    };
    this.malha = new THREE.Mesh(new THREE.PlaneGeometry(6, 2.8, conforme(28, 14), 6), material);
  }

  /** Shows a club, or takes the flag down without one. */
  hastear(time) {
    this.malha.visible = Boolean(time);
    if (!time) return;
    this.pano.pintar((ctx, largura, altura) => {
      ctx.fillStyle = time.cor;
      ctx.fillRect(0, 0, largura, altura);
      ctx.fillStyle = time.cor2;
      ctx.fill(new Path2D(Bandeira.ESTAMPAS[time.padrao] ?? Bandeira.ESTAMPAS.liso));
      const clara = Personagens.claridade(time.cor) > 0.6;
      const tintaEscura = Personagens.claridade(time.cor2) < 0.5 ? time.cor2 : "#111";
      escreverComContorno(ctx, time.nome.toUpperCase(), largura / 2, altura / 2 + 4, {
        tamanho: time.nome.length > 10 ? 70 : 92,
        cor: clara ? tintaEscura : "#fff",
        contorno: clara ? "#fff" : "#111",
        grossura: 0.34,
        larguraMaxima: largura - 60,
      });
    });
  }

  /** The part of the 600 × 280 cloth that each pattern covers with the second colour. */
  static ESTAMPAS = {
    liso: "M0 0h600v22H0ZM0 258h600v22H0Z",
    horiz: [20, 90, 160, 230].map((y) => `M0 ${y}h600v35H0Z`).join(""),
    listras: [55, 164, 273, 382, 491].map((x) => `M${x} 0h54v280h-54Z`).join(""),
    faixa: "M0 85h600v110H0Z",
    diagonal: "M470 0h130L130 280H0Z",
    mangas: "M0 0h80v280H0ZM520 0h80v280h-80Z",
  };
}
