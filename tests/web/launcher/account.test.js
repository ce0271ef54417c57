import assert from "node:assert/strict";
import { test } from "node:test";
import { loadLauncherScripts } from "./scope.js";

test("the group button shows only an https invite of the configured host", async () => {
  const button = { hidden: true, dataset: {}, addEventListener() {} };
  let answer;
  const { scripts } = loadLauncherScripts(["account.js"], {
    $: () => button,
    HOST_DO_CONVITE: "convite.test",
    Nativo: { invoke: async () => answer },
    AccountOverlay: { show() {}, hide() {}, showError() {}, onSubmit() {} },
    VexloBeta: { syncMetrics() {} },
    quandoPronto() {},
  });
  const invite = "https://convite.test/g/vexlo";
  const cases = [
    { logado: true, network_url: invite, shown: true },
    { logado: true, network_url: "http://convite.test/g/vexlo", shown: false },
    { logado: true, network_url: "https://outro.test/g/vexlo", shown: false },
    { logado: true, network_url: "https://convite.test.outro.test/g/vexlo", shown: false },
    { logado: true, network_url: "https://convite.test@outro.test/g/vexlo", shown: false },
    { logado: true, network_url: "convite.test/g/vexlo", shown: false },
    { logado: true, shown: false },
    { logado: false, network_url: invite, shown: false },
  ];
  for (const { shown, ...state } of cases) {
    answer = state;
    await scripts.VexloAccount.state();
    const seen = { hidden: button.hidden, url: button.dataset.url };
    assert.deepEqual(seen, { hidden: !shown, url: shown ? invite : "" }, state.network_url);
  }
});
