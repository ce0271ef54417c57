import assert from "node:assert/strict";
import { test } from "node:test";
import { fakeDocument } from "./fake-document.js";
import { loadLauncherScripts } from "./scope.js";

/** The overlay at start-up, with a shell whose update check is still running. */
function startOverlay() {
  const document = fakeDocument();
  const listeners = new Map();
  loadLauncherScripts(["base/dom.js", "app-update.js"], {
    document,
    Camadas: { abrir: (layer) => (layer.hidden = false), fechar: (layer) => (layer.hidden = true) },
    Nativo: {
      invoke: () => new Promise(() => {}),
      listen(event, listener) {
        listeners.set(event, listener);
        return () => listeners.delete(event);
      },
    },
  });
  document.ready();
  const [overlay] = document.body.children;
  const [heading, detail, bar] = overlay.children[0].children.slice(1);
  return {
    overlay,
    send: (event) => listeners.get("vexlo-app-update")(event),
    view: () => [heading.textContent, detail.textContent, bar.hidden ? "no bar" : barState(bar)],
  };
}

const barState = (bar) => (bar.hasAttribute("value") ? `${bar.value} of ${bar.max}` : "moving");

test("the overlay shows the new release's download and installation as the shell reports them", () => {
  const { overlay, send, view } = startOverlay();
  assert.equal(overlay.hidden, false);
  assert.deepEqual(view(), [
    "Verificando atualizações",
    "Consultando a versão mais recente do Vexlo…",
    "no bar",
  ]);

  const downloading = "Baixando atualização";
  const steps = [
    [
      { stage: "found", version: "0.5.0" },
      "Atualização 0.5.0 encontrada",
      "Baixando a nova versão. O aplicativo será reaberto após a instalação.",
      "no bar",
    ],
    [{ stage: "download", downloaded: 0, total: 3000 }, downloading, "0% concluído", "0 of 3000"],
    [
      { stage: "download", downloaded: 2000, total: 3000 },
      downloading,
      "67% concluído",
      "2000 of 3000",
    ],
    [
      { stage: "download", downloaded: 3000, total: 3000 },
      downloading,
      "100% concluído",
      "3000 of 3000",
    ],
    // Without a length the download goes on until the server closes it.
    [
      { stage: "download", downloaded: 4096, total: null },
      downloading,
      "Baixando arquivos…",
      "moving",
    ],
    [
      { stage: "download", downloaded: 8192, total: 0 },
      downloading,
      "Baixando arquivos…",
      "moving",
    ],
    [
      { stage: "install" },
      "Instalando atualização",
      "Aguarde. O Vexlo será reaberto automaticamente.",
      "no bar",
    ],
  ];
  for (const [event, ...expected] of steps) {
    send(event);
    assert.deepEqual(view(), expected, JSON.stringify(event));
  }
  assert.equal(overlay.hidden, false);
});
