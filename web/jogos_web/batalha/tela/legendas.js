/* global Batalha, GOLPES, LADOS, el, formatarNumero, iconeDoLado, textoMetros */
/* exported montarLegendas */

/** Fills the fixed texts that say what each interaction does. They never ask for a gift. */
function montarLegendas(palco, cfg) {
  const regras = new Batalha(cfg);
  const ultra = Boolean(cfg.ultraSeguro);
  const [comentario, curtida, seguiu] = [
    regras.regraComentario(),
    regras.regraCurtida(),
    regras.regraSeguiu(),
  ];
  const conta = {
    comentario: comentario.metros > 0,
    curtida: curtida.cada > 0 && curtida.metros > 0,
    seguiu: seguiu.metros > 0,
  };
  const faixas = !ultra && regras.regraAtaque().maxPct > 0 ? regras.faixasAtaque() : [];
  const comandos = cfg.lados.map(({ comandos: [primeiro = ""] }) => primeiro);

  const mais = ({ metros }) => `+${textoMetros(metros)}`;
  const emoji = (simbolo) => el("span", "icone", simbolo);
  const sinalDeMais = () => el("span", "icone clareado", "➕");
  const tijolo = (comando) => el("span", "icone tijolo", comando);
  const item = (icone, valor, nome) =>
    el("li", "", icone, el("b", "", valor), el("span", "", nome));
  const regra = (nome, valor) => el("li", "", nome, el("b", "", mais(valor)));
  const preencher = (seletor, ...partes) =>
    palco.querySelector(seletor).replaceChildren(...partes.filter(Boolean));

  const golpes = () =>
    faixas.map(({ tipo, de }) => {
      const { icone, curto } = GOLPES[tipo] ?? GOLPES.vento;
      return item(emoji(icone), formatarNumero(de), curto);
    });

  const coluna = (lado, comando) => [
    conta.comentario && item(tijolo(comando), mais(comentario), `💬 ${comando}`),
    conta.curtida && item(emoji("❤"), mais(curtida), `${curtida.cada} curtidas`),
    conta.seguiu && item(sinalDeMais(), mais(seguiu), "seguiu"),
    !ultra && item(iconeDoLado(lado), "+1 m", lado.presente.nome),
    ...golpes(),
  ];

  const cartao = (lado, comando) => {
    const naTorre = (valor) => el("span", "", el("b", "", valor), " na torre");
    if (!ultra) return [iconeDoLado(lado), el("strong", "", `apoie o ${comando}`), naTorre("+1 m")];
    const efeito = conta.comentario ? naTorre(mais(comentario)) : el("span", "", "entra na torre");
    return [tijolo(comando), el("strong", "", `Comente ${comando}`), efeito];
  };

  cfg.lados.forEach((lado, i) => {
    const apoie = [el("span", "", "apoie o"), el("strong", "", lado.nome)];
    preencher(`.tecla.${LADOS[i]}`, iconeDoLado(lado), ...apoie);
    preencher(`.legenda.${LADOS[i]}`, ...coluna(lado, comandos[i]));
    preencher(`.cartao.${LADOS[i]}`, ...cartao(lado, comandos[i]));
  });
  const [um, outro] = comandos.map((comando, i) => el("b", LADOS[i], comando));
  const fecho = conta.curtida ? " · curtidas também empilham" : " pra empilhar";
  preencher(".pilula", "Comente ", um, " ou ", outro, fecho);
  preencher(".golpes", ...golpes());
  preencher(
    ".regras",
    conta.comentario && regra("💬", comentario),
    conta.curtida && regra(`❤ ${curtida.cada} curtidas`, curtida),
    conta.seguiu && regra(el("span", "", sinalDeMais(), " seguiu"), seguiu),
  );
  if (regras.seguro())
    preencher(".ajuda", "🏆 Torre mais alta no fim do tempo ", el("b", "", "VENCE"));
  else preencher(".ajuda", "💥 Presente grande ", el("b", "", "DERRUBA"), " a torre do outro!");
}
