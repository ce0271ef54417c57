/* global $, el, definirTexto, Camadas, JOGOS, MedidorDeDownload */
/* exported TelaAtualizando */

/** The full-window screen shown while game files are downloaded and installed. */
const TelaAtualizando = (() => {
  const ETAPAS = {
    baixar: "Baixando",
    conferir: "Conferindo",
    instalar: "Instalando",
    reabrir: "Pronto",
  };
  const MURAL = { colunas: 6, cartazes: 5, salto: 3 };
  const BAIXANDO = "Baixando somente os arquivos de jogos alterados. Mantenha o launcher aberto.";
  const FALHOU =
    "Dá pra tentar de novo agora ou seguir na versão atual e atualizar depois pelo aviso lá em cima.";

  const tela = $("atualizando");
  let medidor = new MedidorDeDownload();

  function montarMural() {
    if ($("mural").childElementCount) return;
    for (let coluna = 0; coluna < MURAL.colunas; coluna++) {
      // Twice over, so that scrolling by half the height loops without a seam.
      const cartazes = Array.from({ length: 2 * MURAL.cartazes }, (_, i) => {
        const jogo = JOGOS[(coluna * MURAL.salto + (i % MURAL.cartazes)) % JOGOS.length];
        return el("img", { src: jogo.cartaz, alt: "" });
      });
      $("mural").append(el("div", {}, cartazes));
    }
  }

  function mostrarNovidades(notas) {
    const linhas = notas
      .split("\n")
      .map((linha) => linha.trim())
      .filter(Boolean);
    const itens = linhas.map((linha, i) => el("li", { style: `--i: ${i}` }, linha));
    $("novidades-lista").replaceChildren(...itens);
    $("novidades").hidden = !linhas.length;
  }

  function marcarEtapa(nome) {
    const atual = Object.keys(ETAPAS).indexOf(nome);
    for (const [i, item] of [...$("atualizando-etapas").children].entries()) {
      item.classList.toggle("feita", i < atual);
      item.classList.toggle("atual", i === atual);
    }
  }

  function mostrarBarra({ porcento, detalhe }) {
    const barra = $("progresso");
    const indeterminado = porcento == null;
    barra.classList.toggle("indeterminado", indeterminado);
    if (indeterminado) barra.removeAttribute("aria-valuenow");
    else barra.setAttribute("aria-valuenow", porcento);
    $("progresso-barra").style.width = indeterminado ? "" : `${porcento}%`;
    $("progresso-porcento").textContent = indeterminado ? "" : `${porcento}%`;
    $("progresso-detalhe").textContent = detalhe;
  }

  function mostrarErro(texto) {
    tela.classList.toggle("com-erro", texto != null);
    definirTexto($("atualizando-erro"), texto);
    $("atualizando-acoes").hidden = texto == null;
    $("atualizando-subtitulo").textContent = texto == null ? BAIXANDO : FALHOU;
  }

  function abrir({ versao, atual, notas }) {
    montarMural();
    $("atualizando-versao").textContent = versao;
    mostrarNovidades(notas ?? "");
    mostrarErro(null);
    medidor = new MedidorDeDownload();
    mostrarBarra({ porcento: 0, detalhe: atual ? `Saindo da ${atual}…` : "Conectando…" });
    marcarEtapa("baixar");
    Camadas.abrir(tela);
  }

  function progredir(progresso) {
    mostrarBarra(medidor.medir(progresso, performance.now()));
    if (!progresso.total || progresso.baixado < progresso.total) return;
    marcarEtapa("conferir");
    $("progresso-detalhe").textContent = "Conferindo a integridade dos arquivos…";
  }

  function falhar(texto) {
    mostrarErro(texto);
    $("progresso").classList.remove("indeterminado");
    $("progresso-detalhe").textContent = "";
    tela.querySelector(".atual")?.classList.remove("atual");
    $("atualizando-tentar").focus();
  }

  function reconectar() {
    mostrarErro(null);
    mostrarBarra({ porcento: null, detalhe: "Conectando…" });
  }

  for (const [etapa, nome] of Object.entries(ETAPAS)) {
    $("atualizando-etapas").append(el("li", { "data-etapa": etapa }, nome));
  }

  return { abrir, progredir, marcarEtapa, falhar, reconectar, fechar: () => Camadas.fechar(tela) };
})();
