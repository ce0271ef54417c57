import assert from "node:assert/strict";
import { test } from "node:test";
import { fakeDocument, find } from "./fake-document.js";
import { loadLauncherScripts } from "./scope.js";

const APPLY = "Tornar-me afiliado e gerar meu link";
const ACTIVE = {
  status: "active",
  rate_percent: 12.5,
  available_cents: 5940,
  link: "https://vexlo.test/r/ana",
  commissions: [],
  payouts: [],
};

/** The dashboard, with a web API whose answers the test gives one at a time through `answer`. */
function startDashboard({ writeText = async () => {} } = {}) {
  const document = fakeDocument();
  const requests = [];
  const { scripts, pass } = loadLauncherScripts(["base/dom.js", "affiliate-dashboard.js"], {
    document,
    navigator: { clipboard: { writeText } },
    openPayoutDialog() {},
    Nativo: {
      invoke: (_, { action }) =>
        new Promise((resolve, reject) => requests.push({ action, resolve, reject })),
    },
  });
  const root = document.getElementById("vx-aff-root");
  return {
    root,
    pass,
    requests,
    draw: () => scripts.AffiliateDashboard.draw(),
    /** Settles the oldest request that has no answer yet. */
    async answer(action, outcome, refused = false) {
      const request = requests.find((each) => !each.settled);
      assert.equal(request?.action, action);
      request.settled = true;
      (refused ? request.reject : request.resolve)(outcome);
      await pass();
    },
  };
}

test("a second opening while the first is loading draws once; a suspended affiliate is told", async () => {
  const { root, requests, draw, answer } = startDashboard();
  draw();
  draw();
  assert.equal(root.textContent, "Carregando seu painel…");
  assert.equal(requests.length, 1);
  await answer("affiliate", { status: "suspended", link: ACTIVE.link });
  assert.equal(
    root.textContent,
    "Sua participação está suspensa. Entre em contato com o suporte para esclarecer.",
  );
  draw();
  assert.equal(requests.length, 2);
});

test("a refused application gives the button back, and an accepted one shows the dashboard", async () => {
  const { root, draw, answer } = startDashboard();
  draw();
  await answer("affiliate", { status: "not_requested", rate_percent: null });
  assert.match(root.textContent, /Comissão atual por venda—/);

  const button = find(root, "button", APPLY);
  button.click();
  assert.deepEqual([button.textContent, button.disabled], ["Criando seu link…", true]);
  await answer("affiliate_apply", "Sem conexão com o servidor Vexlo.", true);
  assert.deepEqual([button.textContent, button.disabled], [APPLY, false]);
  assert.equal(find(root, "p", "Sem conexão").getAttribute("role"), "alert");

  button.click();
  await answer("affiliate_apply", {});
  await answer("affiliate", ACTIVE);
  assert.match(root.textContent, /Seu trabalho está rendendo/);
});

test("a link that the clipboard refuses is selected for the streamer to copy", async () => {
  const cases = [
    [async () => {}, "Link copiado!", false],
    [() => Promise.reject(new Error("denied")), "Selecione e copie o link", true],
  ];
  for (const [writeText, label, selected] of cases) {
    const { root, pass, draw, answer } = startDashboard({ writeText });
    draw();
    await answer("affiliate", ACTIVE);
    const button = find(root, "button", "Copiar link");
    const field = find(root, "input");
    button.click();
    await pass();
    assert.deepEqual([button.textContent, field.selected], [label, selected]);
    assert.equal(field.value, ACTIVE.link);
    await pass(2500);
    if (!selected) assert.equal(button.textContent, "Copiar link");
  }
});
