/* global Pincel, emPontos */
/* exported Visor */

/** The screen of a voting machine, in the machine's units. */
const Visor = {
  AREA: { x: 44, y: 106, w: 560, h: 554 },
  MARGEM: 72,
  LETRA: "#1B1F27",
  PISCA_MS: 260,

  desenhar(c, maquina) {
    const { x, y, w, h } = this.AREA;
    Pincel.caixa(c, x, y, w, h, 12, Pincel.degrade(c, y, y + h, ["#F6FBFF", "#D5E3EC"]));
    if (maquina.tela === "fim") return this.fim(c, maquina);
    this.escrever(c, "SEU APOIO PARA", 152, 32, 500);
    this.escrever(c, "PARTICIPANTE", 212, 60, 800);
    this.escrever(c, "Número:", 366, 38, 500);
    this.numero(c, maquina);
    if (maquina.digitados === maquina.digitos.length) this.participante(c, maquina);
    Pincel.faixa(c, x, 536, w, 4, this.LETRA);
    this.instrucao(c, "CONFIRMA", "para votar", "#1B7C33", 576);
    this.instrucao(c, "CORRIGE", "para refazer", "#C76A12", 622);
  },

  escrever(c, texto, y, px, peso) {
    const largura = this.AREA.w - 2 * (this.MARGEM - this.AREA.x);
    const fonte = Pincel.fonteDeTexto(px, peso);
    Pincel.texto(c, texto, this.MARGEM, y, fonte, this.LETRA, "left", largura);
  },

  instrucao(c, tecla, acao, cor, y) {
    Pincel.texto(c, tecla, this.MARGEM, y, Pincel.fonteDeTexto(32, 800), cor, "left");
    Pincel.texto(c, acao, 282, y, Pincel.fonteDeTexto(32, 500), this.LETRA, "left");
  },

  numero(c, { digitos, digitados, candidato, agora, arte }) {
    const passo = Math.min(160, (arte ? 180 : 340) / digitos.length);
    const fonte = Pincel.fonteDeCartaz(passo);
    const cursor = Math.floor(agora / this.PISCA_MS) % 2 === 0 ? "_" : "";
    digitos.forEach((digito, i) => {
      const x = 246 + i * passo;
      const meio = x + (passo - 12) / 2;
      Pincel.caixa(c, x, 274, passo - 12, 180, 12, Pincel.BRANCO, this.LETRA, 5);
      if (i < digitados) Pincel.texto(c, digito, meio, 372, fonte, candidato.cor);
      if (i === digitados) Pincel.texto(c, cursor, meio, 360, fonte, this.LETRA);
    });
  },

  participante(c, { candidato, arte }) {
    if (candidato.nome) this.escrever(c, `Nome: ${candidato.nome}`, 496, 38, 600);
    if (!arte) return;
    const [x, y, raio] = [510, 364, 80];
    const lado = arte.naturalWidth * 0.62;
    c.save();
    Pincel.disco(c, x, y, raio, candidato.cor, candidato.corEscura, 8);
    c.clip();
    c.drawImage(
      arte,
      arte.naturalWidth * 0.19,
      0,
      lado,
      lado,
      x - raio,
      y - raio,
      2 * raio,
      2 * raio,
    );
    c.restore();
  },

  fim(c, { candidato, atual, progressoDoFim }) {
    const { x, y, w, h } = this.AREA;
    const meio = x + w / 2;
    const soma = `+${emPontos(atual.votos).toUpperCase()}`;
    c.globalAlpha = 0.85 * (1 - progressoDoFim);
    Pincel.caixa(c, x, y, w, h, 12, Pincel.OURO);
    c.globalAlpha = 1;
    Pincel.texto(c, "FIM", meio, 330, Pincel.fonteDeTexto(220, 800), this.LETRA);
    Pincel.texto(c, soma, meio, 510, Pincel.fonteDeCartaz(92), candidato.cor, "center", w - 50);
  },
};
