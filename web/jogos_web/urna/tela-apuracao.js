/* global Curva, Pecas, Placar, el, escreverTexto, formatarNumero */
/* exported Apuracao */

/** The results panel, which counts the closed round's votes up from zero. */
class Apuracao {
  static DURACAO_MS = 4000;

  aberta = false;

  /** The votes shown at progress `p`. The loser starts fast, so the winner turns it at the end. */
  static parciais({ votos, vencedor }, p) {
    return votos.map((total, lado) => {
      if (lado === vencedor) return total * p ** 1.7;
      return total * (1 - (1 - p) ** (vencedor < 0 ? 1.3 : 1.7));
    });
  }

  constructor(elemento, candidatos) {
    this.elemento = elemento;
    this.rodada = el("p", "rodada");
    this.andamento = el("i");
    this.concluido = el("p", "concluido");
    this.linhas = candidatos.map((candidato, lado) => Apuracao.#criarLinha(lado, candidato));
    const partes = [
      this.rodada,
      el("h2", "", "RESULTADO"),
      el("div", "trilho", this.andamento),
      this.concluido,
      ...this.linhas.map((linha) => linha.elemento),
    ];
    elemento.append(el("div", "conteudo", ...partes));
  }

  abrir(resultado) {
    this.resultado = resultado;
    this.inicio = performance.now();
    this.aberta = true;
    this.rodada.textContent = `RODADA ${resultado.numero}`;
    this.elemento.classList.add("aberto");
    this.quadro();
  }

  fechar() {
    this.aberta = false;
    this.elemento.classList.remove("aberto");
  }

  quadro() {
    if (!this.aberta) return;
    const { votos, porcentagens } = this.resultado;
    const p = Curva.fracao((performance.now() - this.inicio) / Apuracao.DURACAO_MS);
    const parciais = Apuracao.parciais(this.resultado, p);
    const partes = p < 1 ? Placar.porcentagens(parciais) : porcentagens;
    const concluido = (100 * p).toFixed(2).replace(".", ",");
    this.andamento.style.width = `${100 * p}%`;
    escreverTexto(this.concluido, `${concluido}% da rodada concluída`);
    this.linhas.forEach(({ elemento, porcento, barra, pontos }, lado) => {
      elemento.classList.toggle("lidera", Placar.lider(parciais) === lado);
      escreverTexto(porcento, `${partes[lado]}%`);
      barra.style.width = `${(100 * parciais[lado]) / (votos[0] + votos[1])}%`;
      escreverTexto(pontos, `${formatarNumero(parciais[lado])} pontos`);
    });
  }

  static #criarLinha(lado, candidato) {
    const [porcento, barra, pontos] = [el("p", "porcento"), el("i"), el("p", "pontos")];
    const elemento = Pecas.doLado(
      lado,
      "linha",
      el("div", "retrato", Pecas.arte(candidato), Pecas.selo(lado, candidato)),
      porcento,
      el("p", "nome", candidato.nome),
      el("div", "trilho", barra),
      pontos,
    );
    return { elemento, porcento, barra, pontos };
  }
}
