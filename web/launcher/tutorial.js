/* global $, el, copiaDoModelo, copiarTexto, definirTexto, reiniciarAnimacao, Camadas */
/* global PosicaoDoBalao, invocar, mostrarTela, registroAberto, fecharRegistro */
/* global contaTiktok, ligarFormTiktok, abrirConectarTiktok, fecharConectarTiktok */
/* exported abrirTutorial, tutorialDaPrimeiraVez */

// The guided tour over the real home screen.

const ESPERA_DO_TUTORIAL_MS = 700;
const RAIO_DO_HOLOFOTE_PX = 22;

/** `texto` is markup of our own: nothing from outside may ever be put into it. */
const PASSOS = [
  {
    titulo: "Bem-vindo à Vexlo",
    texto:
      "Em dois minutos você deixa tudo pronto pra primeira live: seu @, o jogo, um ensaio e a captura.",
    mascote: true,
  },
  {
    alvo: "#conta",
    titulo: "Conecte seu TikTok",
    texto:
      "Digite aqui o @ da conta que vai fazer a live. O beta salva seu @ localmente; o conector verifica a live ao iniciar.",
    extra: "form-tiktok",
    espera: () => (contaTiktok ? "" : "Confirme seu @ pra continuar."),
    foco: "#balao input",
  },
  {
    alvo: "#capas",
    titulo: "Escolha o jogo",
    texto: "Clique numa capa. O jogo troca na hora, até com a live rolando.",
    interativo: true,
  },
  {
    alvo: "#botao-teste",
    titulo: "Ensaie antes",
    texto:
      "Em <b>Testar sem live</b>, espectadores de mentira comentam e mandam presentes, e você vê os avatares entrando no jogo.",
  },
  {
    alvo: "#botao-abrir",
    titulo: "Mostre o jogo na live",
    texto:
      "Clique em <b>Abrir jogo</b>. No TikTok Live Studio (ou no OBS), adicione <b>Captura de janela</b> e escolha a janela do jogo.",
    extra: "ilustracao-captura",
  },
  {
    alvo: "#botao-principal",
    titulo: "Iniciar live",
    texto:
      "Já está ao vivo no TikTok? Clique aqui. Pra encerrar, o mesmo botão vira <b>Parar live</b>.",
  },
  {
    titulo: "Chame o chat pro jogo",
    texto:
      "Cada jogo mostra os comandos e os presentes que o público pode usar. Explique essas regras no começo da live:",
    extra: "frase-chat",
  },
  {
    alvo: ".status",
    titulo: "Tudo pronto",
    texto:
      "Aqui você acompanha TikTok, presentes, jogo e as moedas da live. Histórico e ajustes ficam na <b>Central</b>, no menu da esquerda. Na dúvida de como pôr o jogo na live, veja o guia:",
    extra: "fim-tutorial",
    mascote: true,
  },
];

let passoAtual = 0;

async function tutorialDaPrimeiraVez() {
  if (await invocar("tutorial_pendente")) setTimeout(abrirTutorial, ESPERA_DO_TUTORIAL_MS);
}

function abrirTutorial(primeiro = 0) {
  mostrarTela("inicio");
  fecharConectarTiktok();
  if (registroAberto) fecharRegistro();
  $("balao-progresso").replaceChildren(...PASSOS.map(() => el("i", {})));
  irParaPasso(primeiro);
}

function fecharTutorial() {
  Camadas.fechar($("tutorial"));
  invocar("tutorial_concluido").catch(() => {});
  if (!contaTiktok) abrirConectarTiktok();
}

function irParaPasso(indice) {
  passoAtual = Math.max(0, Math.min(indice, PASSOS.length - 1));
  const passo = PASSOS[passoAtual];
  Camadas.abrir($("tutorial"), { dispensar: fecharTutorial, modal: !passo.interativo });
  desenharBalao(passo);
  montarExtra(passo.extra);
  conferirEspera();
  posicionarTutorial();
  reiniciarAnimacao($("balao"), "entrando");
  const foco = passo.foco && document.querySelector(`${passo.foco}:enabled`);
  (foco || $("balao-proximo")).focus({ preventScroll: true });
}

function desenharBalao({ titulo, texto, mascote }) {
  const primeiro = passoAtual === 0;
  const ultimo = passoAtual === PASSOS.length - 1;
  $("balao-passo").textContent = `Passo ${passoAtual + 1} de ${PASSOS.length}`;
  for (const [i, ponto] of [...$("balao-progresso").children].entries()) {
    ponto.classList.toggle("feito", i <= passoAtual);
  }
  $("balao-mascote").hidden = !mascote;
  $("balao-titulo").textContent = titulo;
  $("balao-texto").innerHTML = texto;
  $("balao-voltar").hidden = primeiro;
  $("balao-pular").hidden = ultimo;
  $("balao-proximo").textContent = (primeiro && "Vamos lá") || (ultimo && "Começar") || "Próximo";
}

function montarExtra(modelo) {
  const extra = $("balao-extra");
  if (modelo === "form-tiktok") {
    const aoConfirmar = () => {
      conferirEspera();
      posicionarTutorial();
    };
    ligarFormTiktok(extra, { aoConfirmar, aoMudar: posicionarTutorial });
    return;
  }
  extra.replaceChildren(modelo ? copiaDoModelo(modelo) : "");
  extra.querySelector("[data-copiar]")?.addEventListener("click", async ({ target }) => {
    if (!(await copiarTexto(extra.querySelector("p").textContent))) return;
    target.textContent = "Frase copiada";
    target.classList.add("copiado");
  });
  extra.querySelector("[data-guia]")?.addEventListener("click", () => {
    fecharTutorial();
    mostrarTela("transmitir");
  });
}

function conferirEspera() {
  const falta = PASSOS[passoAtual].espera?.() ?? "";
  definirTexto($("balao-espera"), falta);
  $("balao-proximo").disabled = Boolean(falta);
}

function avancarTutorial() {
  if ($("balao-proximo").disabled) return;
  if (passoAtual === PASSOS.length - 1) fecharTutorial();
  else irParaPasso(passoAtual + 1);
}

function definirPixels(elemento, medidas) {
  for (const [nome, valor] of Object.entries(medidas))
    elemento.style.setProperty(nome, `${valor}px`);
}

function iluminar(luz, janela) {
  const apagada = { left: janela.width / 2, top: janela.height / 2, width: 0, height: 0 };
  const { left, top, width, height } = luz ?? apagada;
  const raio = Math.min(RAIO_DO_HOLOFOTE_PX, height / 2);
  definirPixels($("holofote"), { left, top, width, height, "border-radius": raio });
  $("holofote").classList.toggle("com-alvo", Boolean(luz));

  const tudo = `M0 0h${janela.width}v${janela.height}H0z`;
  const furo = `M${left} ${top}h${width}v${height}h${-width}z`;
  const vazado = luz && PASSOS[passoAtual].interativo;
  $("tutorial-bloqueio").style.clipPath = vazado ? `path(evenodd, "${tudo}${furo}")` : "";
}

function posicionarTutorial() {
  const janela = { width: innerWidth, height: innerHeight };
  const seletor = PASSOS[passoAtual].alvo;
  const caixa = seletor && document.querySelector(seletor)?.getClientRects()[0];
  const luz = caixa ? PosicaoDoBalao.furo(caixa, janela) : null;
  iluminar(luz, janela);

  // The centred balloon is wider, so it is measured in the shape it would have.
  const balao = $("balao");
  function medirComo(lado) {
    balao.dataset.lado = lado;
    return { width: balao.offsetWidth, height: balao.offsetHeight };
  }
  const aoLado = luz && PosicaoDoBalao.aoLado(luz, medirComo("baixo"), janela);
  const lugar = aoLado ?? PosicaoDoBalao.noCentro(medirComo("centro"), janela);
  balao.dataset.lado = lugar.lado ?? "centro";
  definirPixels(balao, { left: lugar.left, top: lugar.top, "--seta": lugar.seta ?? 0 });
}

function teclaDoTutorial({ key, target }) {
  if ($("tutorial").hidden || $("tutorial").inert || target.closest(".form-tiktok")) return;
  const digitando = target.matches("input, textarea");
  if (key === (digitando ? "Enter" : "ArrowRight")) avancarTutorial();
  else if (key === "ArrowLeft" && !digitando && passoAtual > 0) irParaPasso(passoAtual - 1);
}

$("botao-tutorial").addEventListener("click", () => abrirTutorial());
$("balao-proximo").addEventListener("click", avancarTutorial);
$("balao-voltar").addEventListener("click", () => irParaPasso(passoAtual - 1));
document.addEventListener("keydown", teclaDoTutorial);
addEventListener("resize", () => {
  if (!$("tutorial").hidden) posicionarTutorial();
});
