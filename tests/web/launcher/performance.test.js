import assert from "node:assert/strict";
import { test } from "node:test";
import { fakeDocument, find, findAll } from "./fake-document.js";
import { loadLauncherScripts } from "./scope.js";

const DAY_S = 86_400;
const MARKUP = [
  [
    "div",
    { id: "periodos" },
    ["button", { "data-dias": "7" }, "7 dias"],
    ["button", { "data-dias": "30", "aria-pressed": "true" }, "30 dias"],
    ["button", { "data-dias": "0" }, "Sempre"],
  ],
  [
    "div",
    { id: "paginas" },
    ["button", { id: "pagina-anterior" }, "Anteriores"],
    ["span", { id: "pagina-atual" }],
    ["button", { id: "pagina-seguinte" }, "Mais antigas"],
  ],
];

/**
 * The screen over stored records of lives, each begun `age` days ago, oldest last; its commands are
 * answered as the page answers them. While `control.hold` is set, answers wait for `release`.
 */
function startScreen(lives = []) {
  const document = fakeDocument(MARKUP);
  const held = [];
  const control = { hold: false };
  const { scripts, pass } = loadLauncherScripts(
    ["base/dom.js", "ponte/historico.js", "telas/desempenho-grafico.js", "telas/desempenho.js"],
    {
      document,
      Camadas: {},
      mostrarTela() {},
      nomeDoJogo: (id) => id,
      invocar(command, args) {
        const { Historico } = scripts;
        const answer = () =>
          command === "minhas_lives" ? Historico.resumir(args) : Historico.doadores(args);
        if (!control.hold) return Promise.resolve().then(answer);
        return new Promise((resolve, reject) => held.push({ ok: () => resolve(answer()), reject }));
      },
    },
  );
  const now = scripts["Date.now()"] / 1000;
  for (const { age, ...live } of [...lives].reverse()) {
    scripts.Historico.guardar({
      jogo: "batalha",
      duracao_s: 600,
      moedas: 1,
      ...live,
      inicio: now - age * DAY_S,
    });
  }
  const $ = (id) => document.getElementById(id);
  const texts = (id, tag) =>
    findAll($(id), tag)
      .reverse()
      .map((element) => element.textContent);
  return {
    $,
    control,
    texts,
    async load() {
      scripts.carregarDesempenho();
      await pass();
    },
    async click(element) {
      element.click();
      await pass();
    },
    async release(outcome) {
      for (const answer of held.splice(0)) answer[outcome]("Histórico ilegível.");
      await pass();
    },
  };
}

test("with no lives the screen invites a first one; an empty period shows zeros", async () => {
  const none = startScreen();
  await none.load();
  assert.deepEqual(
    ["desempenho-vazio", "desempenho-dados", "periodos"].map((id) => none.$(id).hidden),
    [false, true, true],
  );

  const old = startScreen([{ age: 40, moedas: 500 }]);
  await old.load();
  assert.equal(old.$("desempenho-vazio").hidden, true);
  assert.deepEqual(old.texts("desempenho-totais", "dd"), ["0", "0", "0", "—", "0"]);
  assert.deepEqual(old.texts("desempenho-lives", "td"), ["Nenhuma live real neste período."]);
  assert.equal(find(old.$("desempenho-lives"), "td").getAttribute("colspan"), "7");
});

test("the chart and the donors write their coins as plain numbers", async () => {
  const donors = { ana: { nickname: "ana", moedas: 1500, presentes: 3 } };
  const { $, texts, load } = startScreen([{ age: 0, moedas: 1500, doadores: donors }]);
  await load();
  assert.deepEqual(texts("desempenho-totais", "dd").slice(0, 3), ["1", "0,2", "1.500"]);
  const chart = find($("desempenho-grafico"), "svg");
  assert.equal(chart.getAttribute("aria-label"), "Moedas por dia, maior dia com 1500 moedas");
  assert.match(
    texts("desempenho-grafico", "title").at(-1),
    /^\d\d\/\d\d\/\d{4}: 1500 moedas em 1 live$/,
  );
  assert.equal(texts("desempenho-grafico", "text").at(-1), "1500 moedas");
  assert.deepEqual(texts("desempenho-doadores", "li"), ["ana1500 moedas"]);
});

test("the table pages by ten, with a pager only when there is more than one page", async () => {
  const cases = [
    [10, 0, [true, "Página 1 de 1", true, true, 10]],
    [23, 0, [false, "Página 1 de 3", true, false, 10]],
    [23, 2, [false, "Página 3 de 3", false, true, 3]],
  ];
  for (const [count, clicks, expected] of cases) {
    const lives = Array.from({ length: count }, (_, i) => ({ age: i / 100 }));
    const { $, load, click } = startScreen(lives);
    await load();
    for (let i = 0; i < clicks; i++) await click($("pagina-seguinte"));
    const pager = [$("paginas").hidden, $("pagina-atual").textContent];
    const buttons = [$("pagina-anterior").disabled, $("pagina-seguinte").disabled];
    const rows = $("desempenho-lives").children.length;
    assert.deepEqual([...pager, ...buttons, rows], expected, `${count} lives, ${clicks} clicks`);
  }
});

test("an answer that a newer request overtook is never drawn", async () => {
  for (const outcome of ["ok", "reject"]) {
    const screen = startScreen([{ age: 0 }, { age: 10 }]);
    screen.control.hold = true;
    await screen.load();
    screen.control.hold = false;
    await screen.click(find(screen.$("periodos"), "button", "7 dias"));
    assert.equal(screen.texts("desempenho-totais", "dd")[0], "1");

    await screen.release(outcome);
    assert.equal(screen.texts("desempenho-totais", "dd")[0], "1", outcome);
    assert.equal(screen.$("desempenho-erro").hidden, true, outcome);
  }
});
