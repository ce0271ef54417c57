/* global THREE, LEVE, MESA, Pecas, Pintura, conforme, entre */
/* exported VARA_Y, PAREDE, BORDA, CHAO, ESCALA_BONECO, DOURADO, SENTIDO, corDeLuz, caixa, Materiais */

// The scene's units are the table's centimetres. The field is the plane y = 0, and the table's y
// becomes -z, so the goal of side a is the one near the camera.
const VARA_Y = 8;
const PAREDE = 6;
const BORDA = 11;
const CHAO = -88;

/** Figures and balls are drawn larger than their physics: at real size they are tiny on a phone. */
const ESCALA_BONECO = 1.3;
const DOURADO = "#ffcb2e";

/** The sign of z in each side's own half. */
const SENTIDO = { a: 1, b: -1 };

/** The colour in which a club lights up: white and very dark shirts make poor lamps. */
function corDeLuz({ cor, cor2 }) {
  const acende = (candidata) => {
    const { s, l } = new THREE.Color(candidata).getHSL({});
    return s > 0.25 && l > 0.12 && l < 0.8;
  };
  return [cor, cor2].find(acende) ?? "#dfe8ff";
}

const caixa = (tamanho, centro) => new THREE.BoxGeometry(...tamanho).translate(...centro);

const Materiais = (() => {
  /** Physically based, or plainly lit in light mode. */
  function solido({ roughness = 0.6, metalness = 0, envMapIntensity = 0.4, ...comum }) {
    if (LEVE) return new THREE.MeshLambertMaterial(comum);
    return new THREE.MeshStandardMaterial({ roughness, metalness, envMapIntensity, ...comum });
  }

  /** Gives off its own light, which adds to what lies behind it. */
  function luminoso(opcoes) {
    return new THREE.MeshBasicMaterial({
      blending: THREE.AdditiveBlending,
      transparent: true,
      depthWrite: false,
      toneMapped: false,
      fog: false,
      ...opcoes,
    });
  }

  /** A glow that lies flat. */
  function clarao(largura, fundo, map = Pecas.textura("brilho")) {
    const plano = new THREE.PlaneGeometry(largura, fundo).rotateX(-Math.PI / 2);
    return new THREE.Mesh(plano, luminoso({ map }));
  }

  /** A texture drawn once, in its own units at `escala` pixels each; half as fine in light mode. */
  function pintar(largura, altura, escala, desenhar) {
    const textura = new Pintura(largura, altura, escala * conforme(1, 0.5)).pintar(desenhar);
    textura.wrapS = textura.wrapT = THREE.RepeatWrapping;
    return textura;
  }

  function brilhoProprio(emissiveMap, emissiveIntensity) {
    return { emissive: "#fff", emissiveMap, emissiveIntensity };
  }

  /** Dark and light streaks along x. */
  function riscarVeios(ctx, largura, altura, quantos) {
    for (let i = 0; i < quantos; i++) {
      ctx.fillStyle = `rgba(${i % 3 ? "60, 24, 4" : "255, 214, 150"}, ${entre(0.04, 0.16)})`;
      ctx.beginPath();
      const [x, y] = [entre(0, largura), entre(0, altura)];
      ctx.ellipse(x, y, entre(10, 50), entre(0.05, 0.3), entre(-0.015, 0.015), 0, 2 * Math.PI);
      ctx.fill();
    }
  }

  function madeira() {
    const map = pintar(128, 32, 8, (ctx, largura, altura) => {
      ctx.fillStyle = "#8f4718";
      ctx.fillRect(0, 0, largura, altura);
      riscarVeios(ctx, largura, altura, 420);
    });
    return solido({ map, roughness: 0.45, envMapIntensity: 0.15, ...brilhoProprio(map, 0.3) });
  }

  function parque(repeticoes) {
    const [comprimento, largura] = [40, 8];
    const map = pintar(160, 160, 4, (ctx, lado) => {
      ctx.fillStyle = "#0f0805";
      ctx.fillRect(0, 0, lado, lado);
      for (let y = 0; y < lado; y += largura) {
        for (let x = -((y * 1.7) % comprimento); x < lado; x += comprimento) {
          ctx.fillStyle = `hsl(${entre(22, 28)}, 42%, ${entre(13, 19)}%)`;
          ctx.fillRect(x, y, comprimento - 0.4, largura - 0.4);
        }
      }
      riscarVeios(ctx, lado, lado, 500);
    });
    map.repeat.setScalar(repeticoes);
    map.rotation = Math.PI / 2;
    return new THREE.MeshLambertMaterial({ map });
  }

  function cortarGrama(ctx, largura, comprimento) {
    const FAIXAS = 14;
    for (let i = 0; i < FAIXAS; i++) {
      ctx.fillStyle = i % 2 ? "#1d7a33" : "#288c3c";
      ctx.fillRect(0, (i * comprimento) / FAIXAS, largura, comprimento);
    }
    for (let i = 0; i < 9000; i++) {
      ctx.fillStyle = i % 2 ? "rgba(0, 40, 0, 0.1)" : "rgba(220, 255, 190, 0.08)";
      ctx.fillRect(entre(0, largura), entre(0, comprimento), 0.15, 0.4);
    }
    ctx.strokeStyle = "rgba(0, 20, 5, 0.06)";
    for (ctx.lineWidth = 1; ctx.lineWidth < 9; ctx.lineWidth++) {
      ctx.strokeRect(0, 0, largura, comprimento);
    }
  }

  /** The lines of one half, from the half-way line at y = 0 to the goal line. */
  function marcarMetade(ctx) {
    const [lado, fundo] = [MESA.larg / 2 - 2.2, MESA.comp / 2 - 2.2];
    const area = (largura, profundidade) =>
      `M${-largura / 2} ${fundo}v${-profundidade}h${largura}v${profundidade}`;
    const meiaLua = `M-4.47 ${fundo - 15}a6 6 0 0 1 8.94 0`;
    const metade = `M${-lado} 0V${fundo}H${lado}V0Z M-9.5 0a9.5 9.5 0 0 0 19 0`;
    ctx.stroke(new Path2D(metade + area(38, 15) + area(22, 6) + meiaLua));
    for (const y of [0, fundo - 11]) {
      ctx.beginPath();
      ctx.arc(0, y, 0.7, 0, 2 * Math.PI);
      ctx.fill();
    }
  }

  function campo() {
    const map = pintar(MESA.larg, MESA.comp, 14, (ctx, largura, comprimento) => {
      cortarGrama(ctx, largura, comprimento);
      ctx.translate(largura / 2, comprimento / 2);
      ctx.strokeStyle = ctx.fillStyle = "#e9f5e6";
      ctx.lineWidth = 0.5;
      marcarMetade(ctx);
      ctx.rotate(Math.PI);
      marcarMetade(ctx);
    });
    // Its own glow keeps the rods' shadows from reading as stripes.
    return new THREE.MeshLambertMaterial({ map, color: "#b8b8b8", ...brilhoProprio(map, 0.45) });
  }

  return { solido, luminoso, clarao, pintar, madeira, parque, campo };
})();
