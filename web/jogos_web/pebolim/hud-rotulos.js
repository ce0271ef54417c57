/* global arroba, el, limitar, pular */
/* exported Rotulo */

/** Every other midfielder's label stands higher, or neighbouring names would cover each other. */
const LUGARES_ERGUIDOS = [4, 6];
const ALTURA_DO_ERGUIDO = 46;

function textoDoBoneco({ dono, numero, craque, gols }) {
  if (!dono) return String(numero);
  const marcados = gols ? ` ⚽${gols > 1 ? gols : ""}` : "";
  return `${craque ? "⭐ " : ""}${arroba(dono.nome, 11)}${marcados}`;
}

/** The label that follows one figure: its owner's name, or its shirt number. */
class Rotulo {
  constructor(camada) {
    this.placa = el("span");
    this.elemento = el("div", "dono", this.placa);
    this.mostrado = {};
    camada.append(this.elemento);
  }

  /** Touches the page only when the figure has changed. */
  escrever(boneco) {
    const { dono, craque, gols } = boneco;
    const antes = this.mostrado;
    if (antes.dono === dono && antes.craque === craque && antes.gols === gols) return;
    this.mostrado = { dono, craque, gols };
    this.placa.textContent = textoDoBoneco(boneco);
    this.elemento.classList.toggle("livre", !dono);
    this.elemento.classList.toggle("craque", craque);
    if (dono && dono.id !== antes.dono?.id) pular(this.placa, 1.6);
  }

  posicionar({ lugar, x, y, perto }) {
    const { style } = this.elemento;
    const escala = limitar(0.2 + 1.1 * perto, 0.62, 1);
    const erguido = this.mostrado.dono && LUGARES_ERGUIDOS.includes(lugar);
    const topo = erguido ? y - ALTURA_DO_ERGUIDO * escala : y;
    this.elemento.classList.toggle("erguido", Boolean(erguido));
    style.transform = `translate(${x.toFixed(1)}px, ${topo.toFixed(1)}px) scale(${escala.toFixed(2)})`;
    style.zIndex = Math.round(perto * 100);
  }
}
