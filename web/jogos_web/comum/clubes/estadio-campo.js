/* global THREE, Pecas, Pintura, conforme, entre, fundirColorido, vetor */
/* exported criarCeu, criarGramado, Refletores */

// The night sky, the grass and the floodlights of the stadium.

function criarCeu() {
  const degrade = new Pintura(2, 256).pintar((ctx, largura, altura) => {
    const cores = ctx.createLinearGradient(0, 0, 0, altura / 2);
    cores.addColorStop(0, "#050826");
    cores.addColorStop(0.45, "#0c1656");
    cores.addColorStop(0.66, "#2a2490");
    cores.addColorStop(0.8, "#6532b4");
    cores.addColorStop(0.9, "#b04cc0");
    ctx.fillStyle = cores;
    ctx.fillRect(0, 0, largura, altura);
  });
  const distante = { fog: false, toneMapped: false, depthWrite: false };
  const cupula = new THREE.Mesh(
    new THREE.SphereGeometry(400, 24, 16),
    new THREE.MeshBasicMaterial({
      map: degrade,
      side: THREE.BackSide,
      dithering: true,
      ...distante,
    }),
  );

  // Every camera looks towards the stand, so the stars hang over it.
  const pontos = Array.from({ length: conforme(400, 150) }, () =>
    vetor().setFromSphericalCoords(380, entre(0.35, 1.3), Math.PI + entre(-1, 1)),
  );
  const brilhos = pontos.flatMap(() => Array(3).fill(entre(0.35, 1) ** 3));
  const estrelas = new THREE.Points(
    new THREE.BufferGeometry()
      .setFromPoints(pontos)
      .setAttribute("color", new THREE.Float32BufferAttribute(brilhos, 3)),
    new THREE.PointsMaterial({
      map: Pecas.textura("brilho"),
      size: 4.5,
      vertexColors: true,
      blending: THREE.AdditiveBlending,
      transparent: true,
      ...distante,
    }),
  );
  return new THREE.Group().add(cupula, estrelas);
}

/**
 * The grass around `centroZ`, the plain field beyond it and the running track at `pistaZ`.
 * `riscar(ctx)` draws the white lines, in metres of the scene: the canvas's y is the scene's z.
 */
function criarGramado({ centroZ, pistaZ, riscar }) {
  const [LARGURA, FUNDO, FAIXA] = [64, 48, 4.5];

  const campo = new Pintura(LARGURA, FUNDO, conforme(32, 16)).pintar((ctx) => {
    for (let i = 0; i * FAIXA < FUNDO; i++) {
      ctx.fillStyle = i % 2 ? "#2f8a3a" : "#3a9c44";
      ctx.fillRect(0, i * FAIXA, LARGURA, FAIXA);
    }
    ctx.translate(LARGURA / 2, FUNDO / 2);
    const vinheta = ctx.createRadialGradient(0, 0, 14, 0, 0, 42);
    vinheta.addColorStop(0, "rgba(4, 20, 12, 0)");
    vinheta.addColorStop(1, "rgba(4, 20, 12, 0.5)");
    ctx.fillStyle = vinheta;
    ctx.fillRect(-LARGURA / 2, -FUNDO / 2, LARGURA, FUNDO);
    ctx.translate(0, -centroZ);
    ctx.strokeStyle = ctx.fillStyle = "#f4fff4";
    ctx.lineWidth = 0.14;
    riscar(ctx);
  });

  // The blades are a small tile multiplied over the field, so they stay sharp near the camera.
  const fios = new Pintura(512, 512, conforme(1, 0.5)).pintar((ctx, lado) => {
    ctx.fillStyle = "#d8d8d8";
    ctx.fillRect(0, 0, lado, lado);
    for (let i = 0; i < conforme(20000, 10000); i++) {
      ctx.fillStyle = `hsl(80, 25%, ${entre(66, 100)}%)`;
      ctx.fillRect(entre(-2, lado), entre(-12, lado), entre(1.5, 3), entre(6, 16));
    }
  });
  fios.wrapS = fios.wrapT = THREE.RepeatWrapping;
  const grama = new THREE.MeshLambertMaterial({ map: campo });
  grama.onBeforeCompile = (shader) => {
    shader.uniforms.uFios = { value: fios };
    const tecer = "diffuseColor.rgb *= 1.7 * texture2D(uFios, vMapUv * vec2(36.0, 24.0)).rgb;";
    shader.fragmentShader = shader.fragmentShader
      .replace("#include <common>", "$&\nuniform sampler2D uFios;")
      .replace("#include <map_fragment>", `$&\n${tecer}`);
  };

  const chao = (largura, fundo, y, z, material) => {
    const plano = new THREE.PlaneGeometry(largura, fundo).rotateX(-Math.PI / 2);
    return new THREE.Mesh(plano.translate(0, y, z), material);
  };
  const liso = (color) => new THREE.MeshLambertMaterial({ color });
  const gramado = chao(LARGURA, FUNDO, 0, centroZ, grama);
  gramado.receiveShadow = true;
  const pista = chao(90, 6, 0.02, pistaZ, liso("#3a2c48"));
  return new THREE.Group().add(gramado, pista, chao(400, 400, -0.08, 0, liso("#24702f")));
}

/** Two towers of lamps with their halos and beams. `alvo` is where the right beam lands. */
class Refletores {
  constructor({ altura, alvo }) {
    this.grupo = new THREE.Group();
    this.halos = [];
    this.fachos = [];
    for (const lado of [-1, 1]) {
      const topo = vetor(lado * 9.5, altura, -31);
      const facho = Pecas.facho(topo, vetor(lado * alvo.x, 0, alvo.z), 2.2, 5, "#dfe8ff");
      this.fachos.push(facho);
      this.grupo.add(this.criarTorre(topo), facho);
      // The big halo goes behind the panel, so that the lamps keep their shape in the glare.
      this.acenderHalo(topo.clone().multiplyScalar(1.05), Pecas.halo("#aebfff", 22, 16), 0.95);
      this.acenderHalo(topo.clone().multiplyScalar(0.95), Pecas.halo("#ffffff", 26, 6), 0.22);
    }
  }

  criarTorre(topo) {
    const pecas = [[new THREE.BoxGeometry(6.2, 3.2, 0.4), "#56609c"]];
    for (let i = 0; i < 12; i++) {
      const [x, y] = [((i % 4) - 1.5) * 1.45, (Math.floor(i / 4) - 1) * 0.98];
      pecas.push([new THREE.CircleGeometry(0.43, 12).translate(x, y, 0.25), "#fffbe8"]);
    }
    const aceso = new THREE.MeshBasicMaterial({ vertexColors: true, toneMapped: false });
    const painel = new THREE.Mesh(fundirColorido(pecas), aceso);
    painel.position.copy(topo);
    painel.lookAt(0, 0, 8);
    const haste = new THREE.CylinderGeometry(0.25, 0.45, topo.y, 8);
    haste.translate(topo.x, topo.y / 2, topo.z - 0.8);
    const poste = new THREE.Mesh(haste, new THREE.MeshLambertMaterial({ color: "#59649c" }));
    return new THREE.Group().add(painel, poste);
  }

  acenderHalo(lugar, sprite, forca) {
    sprite.position.copy(lugar);
    this.halos.push({ sprite, forca });
    this.grupo.add(sprite);
  }

  animar(t, ociosa) {
    const respiro = ociosa ? 0.85 + 0.15 * Math.sin(1.4 * t) : 1;
    this.halos.forEach(({ sprite, forca }, i) => {
      sprite.material.opacity = forca * respiro * (0.97 + 0.03 * Math.sin(13 * t + i));
    });
    for (const facho of this.fachos) facho.material.uniforms.uForca.value = 0.3 * respiro;
  }
}
