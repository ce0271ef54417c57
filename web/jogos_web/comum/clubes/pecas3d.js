/* global THREE, conforme, vetor */
/* exported FONTE_DOS_LETREIROS, quandoHouverFonte, Pintura, escreverComContorno, fundir, fundirColorido, Pecas */

// Building blocks of the scenes: painted textures, merged meshes, glows, shadows and the ball.

const FONTE_DOS_LETREIROS = '"Lilita One", "Arial Rounded MT Bold", Impact, sans-serif';

/** Calls `comecar` once the display font has loaded, or has failed to. */
function quandoHouverFonte(comecar) {
  document.fonts.load('40px "Lilita One"').then(comecar, comecar);
}

/** A texture painted on a canvas. Painting it again reuses the same texture on the GPU. */
class Pintura {
  /** Drawings use `largura` × `altura` units, whatever the `escala` of the pixels behind them. */
  constructor(largura, altura, escala = 1) {
    const canvas = document.createElement("canvas");
    canvas.width = largura * escala;
    canvas.height = altura * escala;
    this.largura = largura;
    this.altura = altura;
    this.ctx = canvas.getContext("2d");
    this.ctx.scale(escala, escala);
    this.textura = new THREE.CanvasTexture(canvas);
    this.textura.colorSpace = THREE.SRGBColorSpace;
    this.textura.anisotropy = conforme(8, 2);
  }

  /** Clears the canvas, calls `desenhar(ctx, largura, altura)` and returns the texture. */
  pintar(desenhar) {
    this.ctx.save();
    this.ctx.clearRect(0, 0, this.largura, this.altura);
    desenhar(this.ctx, this.largura, this.altura);
    this.ctx.restore();
    this.textura.needsUpdate = true;
    return this.textura;
  }
}

/** Outlined display lettering, centred on a point. */
function escreverComContorno(ctx, texto, x, y, estilo) {
  const { tamanho, cor, contorno, grossura = 0.16, larguraMaxima } = estilo;
  ctx.font = `${tamanho}px ${FONTE_DOS_LETREIROS}`;
  ctx.textAlign = "center";
  ctx.textBaseline = "middle";
  ctx.lineJoin = "round";
  ctx.lineWidth = tamanho * grossura;
  ctx.strokeStyle = contorno;
  ctx.strokeText(texto, x, y, larguraMaxima);
  ctx.fillStyle = cor;
  ctx.fillText(texto, x, y, larguraMaxima);
}

/**
 * Merges indexed geometries into one. `pecas` is a list of [geometry, numbers]; with `atributo`,
 * every vertex carries the numbers of its piece under that name.
 */
function fundir(pecas, atributo) {
  const [posicoes, normais, dados, indices] = [[], [], [], []];
  for (const [geometria, numeros = []] of pecas) {
    const { position, normal } = geometria.attributes;
    for (const indice of geometria.index.array) indices.push(indice + posicoes.length / 3);
    for (let i = 0; i < position.count; i++) {
      posicoes.push(position.getX(i), position.getY(i), position.getZ(i));
      normais.push(normal.getX(i), normal.getY(i), normal.getZ(i));
      dados.push(...numeros);
    }
  }
  const fundida = new THREE.BufferGeometry().setIndex(indices);
  fundida.setAttribute("position", new THREE.Float32BufferAttribute(posicoes, 3));
  fundida.setAttribute("normal", new THREE.Float32BufferAttribute(normais, 3));
  if (atributo) {
    fundida.setAttribute(atributo, new THREE.Float32BufferAttribute(dados, pecas[0][1].length));
  }
  return fundida;
}

/** Merges a list of [geometry, colour], for a material with `vertexColors`. */
function fundirColorido(pecas) {
  const comCanais = pecas.map(([geometria, cor]) => [geometria, new THREE.Color(cor).toArray()]);
  return fundir(comCanais, "color");
}

const Pecas = (() => {
  const texturas = new Map();

  /** White shapes for particles and sprites, drawn around the origin within a radius of 1. */
  const DESENHOS = {
    brilho: (ctx) => mancha(ctx, [1, 0.75, 0.25, 0.06, 0]),
    fumaca: (ctx) => mancha(ctx, [0.9, 0.8, 0.55, 0.2, 0]),
    papel: (ctx) => ctx.fillRect(-0.7, -0.45, 1.4, 0.9),
    estrela(ctx) {
      for (let i = 0; i < 10; i++) {
        const raio = i % 2 ? 0.42 : 0.95;
        ctx.lineTo(raio * Math.sin((i * Math.PI) / 5), -raio * Math.cos((i * Math.PI) / 5));
      }
      ctx.fill();
    },
    coracao: (ctx) => ctx.fill(new Path2D("M0 .85C-1.5-.15-.6-1.2 0-.4C.6-1.2 1.5-.15 0 .85Z")),
    raio: (ctx) => ctx.fill(new Path2D("M.3-.95L-.55.15H-.08L-.3.95L.55-.2H.08Z")),
    gota: (ctx) => ctx.fill(new Path2D("M0-.95C1.1.4.5.9 0 .9C-.5.9-1.1.4 0-.95Z")),
  };

  function mancha(ctx, opacidades) {
    const degrade = ctx.createRadialGradient(0, 0, 0, 0, 0, 1);
    opacidades.forEach((alfa, i) => degrade.addColorStop(i / 4, `rgba(255,255,255,${alfa})`));
    ctx.fillStyle = degrade;
    ctx.fillRect(-1, -1, 2, 2);
  }

  /** The one shared texture of a shape of DESENHOS. */
  function textura(forma) {
    if (!texturas.has(forma)) {
      const desenhar = (ctx) => {
        ctx.translate(1, 1);
        ctx.fillStyle = "#fff";
        DESENHOS[forma](ctx);
      };
      texturas.set(forma, new Pintura(2, 2, 64).pintar(desenhar));
    }
    return texturas.get(forma);
  }

  /** A shape that always faces the camera. By default an additive glow. */
  function halo(cor, largura, altura = largura, { forma = "brilho", aditivo = true } = {}) {
    const material = new THREE.SpriteMaterial({
      map: textura(forma),
      color: cor,
      blending: aditivo ? THREE.AdditiveBlending : THREE.NormalBlending,
      depthWrite: false,
      fog: false,
      toneMapped: false,
    });
    const sprite = new THREE.Sprite(material);
    sprite.scale.set(largura, altura, 1);
    return sprite;
  }

  /** A soft dark disc that lies flat; put it just above the ground. */
  function sombra(diametro, opacidade = 0.45) {
    const material = new THREE.MeshBasicMaterial({
      map: textura("fumaca"),
      color: "#000",
      opacity: opacidade,
      transparent: true,
      depthWrite: false,
    });
    const disco = new THREE.PlaneGeometry(diametro, diametro).rotateX(-Math.PI / 2);
    return new THREE.Mesh(disco, material);
  }

  /** A beam of light from a lamp to a point. Its strength is `material.uniforms.uForca.value`. */
  function facho(de, para, raioNaLampada, raioNoAlvo, cor) {
    const comprimento = de.distanceTo(para);
    const cone = new THREE.CylinderGeometry(raioNaLampada, raioNoAlvo, comprimento, 24, 1, true);
    const material = new THREE.ShaderMaterial({
      uniforms: { uCor: { value: new THREE.Color(cor) }, uForca: { value: 0.1 } },
      vertexShader: `
        varying vec3 vNormal;
        varying vec3 vVista;
        varying float vPerto;
        void main() {
          vec4 naVista = modelViewMatrix * vec4(position, 1.0);
          vNormal = normalMatrix * normal;
          vVista = -naVista.xyz;
          vPerto = uv.y;
          gl_Position = projectionMatrix * naVista;
        }`,
      fragmentShader: `
        uniform vec3 uCor;
        uniform float uForca;
        varying vec3 vNormal;
        varying vec3 vVista;
        varying float vPerto;
        void main() {
          float miolo = abs(dot(normalize(vNormal), normalize(vVista)));
          gl_FragColor = vec4(uCor, uForca * miolo * vPerto * vPerto);
        }`,
      blending: THREE.AdditiveBlending,
      transparent: true,
      depthWrite: false,
    });
    const malha = new THREE.Mesh(cone, material);
    malha.position.lerpVectors(de, para, 0.5);
    malha.quaternion.setFromUnitVectors(vetor(0, 1, 0), de.clone().sub(para).normalize());
    return malha;
  }

  /** Twelve dark pentagons and the seams of twenty hexagons, as a map of the sphere. */
  function pintarGomos(ctx, largura, altura) {
    const ouro = (1 + Math.sqrt(5)) / 2;
    const girar = ([x, y, z]) => [vetor(x, y, z), vetor(y, z, x), vetor(z, x, y)];
    const sinais = [1, -1].flatMap((a) => [1, -1].map((b) => [a, b]));
    const pentagonos = sinais.flatMap(([a, b]) => girar([0, a, b * ouro]));
    const hexagonos = sinais.flatMap(([a, b]) => [
      ...girar([0, a * ouro, b / ouro]),
      ...[1, -1].map((c) => vetor(a, b, c)),
    ]);
    // Pentagons lie a little further out than hexagons, which makes them the smaller faces.
    const faces = [
      ...pentagonos.map((centro) => centro.setLength(0.974)),
      ...hexagonos.map((centro) => centro.normalize()),
    ];
    const imagem = ctx.createImageData(largura, altura);
    const ponto = vetor();
    for (let i = 0; i < largura * altura; i++) {
      const latitude = (Math.PI * (Math.floor(i / largura) + 0.5)) / altura;
      ponto.setFromSphericalCoords(1, latitude, (2 * Math.PI * (i % largura)) / largura);
      const proximidades = faces.map((centro) => centro.dot(ponto));
      const maior = Math.max(...proximidades);
      const costura = proximidades.filter((outra) => maior - outra < 0.014).length > 1;
      const claro = costura ? 150 : 255;
      const tom = proximidades.indexOf(maior) < pentagonos.length ? 24 : claro;
      imagem.data.set([tom, tom, tom + 10, 255], i * 4);
    }
    ctx.putImageData(imagem, 0, 0);
  }

  /** A material for what is in the spotlight: never murky in the shade, and lit along its rim. */
  function emDestaque(opcoes) {
    const material = new THREE.MeshStandardMaterial({ roughness: 0.65, ...opcoes });
    material.onBeforeCompile = (shader) => {
      const realcar = `
        float borda = pow(1.0 - abs(dot(normal, normalize(vViewPosition))), 3.0);
        totalEmissiveRadiance += 0.36 * diffuseColor.rgb + borda * vec3(0.3, 0.33, 0.45);`;
      shader.fragmentShader = shader.fragmentShader.replace(
        "#include <emissivemap_fragment>",
        `$&\n${realcar}`,
      );
    };
    return material;
  }

  /** For an inside-out, slightly swollen copy of a mesh, which outlines it against the crowd. */
  function contorno(grossura) {
    const material = new THREE.MeshBasicMaterial({ color: "#14101c", side: THREE.BackSide });
    material.onBeforeCompile = (shader) => {
      shader.uniforms.uGrossura = { value: grossura };
      shader.vertexShader = shader.vertexShader
        .replace("#include <common>", "$&\nuniform float uGrossura;")
        .replace("#include <begin_vertex>", "$&\ntransformed += normalize(normal) * uGrossura;");
    };
    return material;
  }

  /** The classic football. Its material's `emissive` is free for effects. */
  function bola(raio) {
    if (!texturas.has("bola")) texturas.set("bola", new Pintura(256, 128).pintar(pintarGomos));
    const material = emDestaque({ map: texturas.get("bola"), roughness: 0.4 });
    const gomos = conforme(24, 14);
    const malha = new THREE.Mesh(new THREE.SphereGeometry(raio, gomos, gomos), material);
    malha.castShadow = true;
    return malha.add(new THREE.Mesh(malha.geometry, contorno(raio * 0.12)));
  }

  return { textura, halo, sombra, facho, emDestaque, contorno, bola };
})();
