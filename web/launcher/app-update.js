/* global el, botaoVidro, quandoPronto, textoDoErro, Camadas, Nativo */
/* exported VexloAppUpdate */

/** The launcher's own update: an overlay above everything until the check at start-up answers. */
const VexloAppUpdate = (() => {
  const heading = el("h1", {});
  const detail = el("p", {});
  const bar = el("progress", { hidden: true });
  const actions = el("div", { class: "acoes vx-app-update-actions" });
  const overlay = el(
    "div",
    { class: "vx-app-update", role: "status", "aria-live": "polite", hidden: true },
    el(
      "div",
      { class: "vx-app-update-card" },
      el("span", { class: "passo" }, "VEXLO"),
      heading,
      detail,
      bar,
      actions,
    ),
  );
  let checking = false;
  let stopListening = null;

  function show(title, text, { failed = false, progress = false } = {}) {
    heading.textContent = title;
    detail.textContent = text;
    detail.classList.toggle("vx-app-update-error", failed);
    bar.hidden = !progress;
  }

  function showDownload(downloaded, total) {
    if (total) Object.assign(bar, { max: total, value: downloaded });
    else bar.removeAttribute("value");
    const percent = Math.min(100, Math.round((downloaded / total) * 100));
    const text = total ? `${percent}% concluído` : "Baixando arquivos…";
    show("Baixando atualização", text, { progress: true });
  }

  function onProgress({ stage, version, downloaded, total }) {
    if (stage === "found") {
      const text = "Baixando a nova versão. O aplicativo será reaberto após a instalação.";
      show(`Atualização ${version} encontrada`, text);
    } else if (stage === "download") {
      showDownload(downloaded, total);
    } else if (stage === "install") {
      show("Instalando atualização", "Aguarde. O Vexlo será reaberto automaticamente.");
    }
  }

  function dismiss() {
    Camadas.fechar(overlay);
    stopListening();
    stopListening = null;
  }

  function showFailure(error) {
    show("Não foi possível verificar a atualização", textoDoErro(error), { failed: true });
    actions.append(
      botaoVidro("Tentar novamente", run),
      botaoVidro("Continuar nesta versão", dismiss),
    );
  }

  async function run() {
    if (checking || !Nativo.invoke) return;
    checking = true;
    show("Verificando atualizações", "Consultando a versão mais recente do Vexlo…");
    actions.replaceChildren();
    document.body.append(overlay);
    Camadas.abrir(overlay);
    stopListening ??= Nativo.listen("vexlo-app-update", onProgress);
    try {
      if ((await Nativo.invoke("app_update_run")).status === "current") dismiss();
    } catch (error) {
      showFailure(error);
    } finally {
      checking = false;
    }
  }

  quandoPronto(run);

  return { run };
})();
