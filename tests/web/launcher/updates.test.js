import assert from "node:assert/strict";
import { test } from "node:test";
import { loadLauncherScripts } from "./scope.js";

const SIX_HOURS_MS = 6 * 60 * 60 * 1000;
const SUMMARY = { versao: "r2", atual: "conteúdo local", notas: "", arquivos: 1, bytes: 10 };

function fakeElement() {
  const listeners = [];
  return {
    hidden: false,
    textContent: "",
    attributes: {},
    setAttribute(name, value) {
      this.attributes[name] = String(value);
    },
    addEventListener: (type, listener) => listeners.push(listener),
    click: () => listeners.forEach((listener) => listener()),
  };
}

/** The content updater, with a server that offers `summary`, during a session of mode `modo`. */
function startUpdater({ summary = SUMMARY, modo = null } = {}) {
  const elements = new Map();
  const element = (id) => elements.get(id) ?? elements.set(id, fakeElement()).get(id);
  const calls = [];
  const screen = [];
  const answers = {
    conferir_atualizacao: () => summary,
    instalar_atualizacao: () => null,
  };
  const { scripts, pass } = loadLauncherScripts(["base/dom.js", "atualizacao.js"], {
    document: { getElementById: element },
    painel: { modo },
    INTERVALO_MS: 2000,
    Nativo: {},
    VexloUI: { inform() {} },
    TelaAtualizando: new Proxy({}, { get: (_, name) => () => screen.push(name) }),
    async invocar(command) {
      calls.push(command);
      return answers[command]();
    },
  });
  return {
    pass,
    calls,
    screen,
    answers,
    element,
    installs: () => calls.filter((command) => command === "instalar_atualizacao").length,
    setSession: (mode) => scripts[`painel = { modo: ${JSON.stringify(mode)} }`],
  };
}

test("only the first check, and only outside a session, installs by itself", async () => {
  const quiet = startUpdater();
  await quiet.pass(1200);
  assert.equal(quiet.installs(), 1);

  const busy = startUpdater({ modo: "teste" });
  await busy.pass(1200);
  assert.equal(busy.element("aviso-versao").textContent, "Versão r2 disponível");
  busy.setSession(null);
  await busy.pass(SIX_HOURS_MS);
  assert.deepEqual(busy.calls, ["conferir_atualizacao", "conferir_atualizacao"]);
});

test("an update asked for during a session starts within a poll of its end", async () => {
  const summary = { ...SUMMARY, arquivos: 1000 };
  const { pass, element, installs, setSession } = startUpdater({ summary, modo: "live" });
  await pass(1200);
  assert.match(
    element("versao-resumo").textContent,
    /^1000 arquivo\(s\) de jogos para atualizar\./,
  );
  const button = element("versao-atualizar");
  assert.equal(button.textContent, "Atualizar ao fim da live");
  button.click();
  assert.equal(button.textContent, "Atualiza ao fim da live");
  button.click();
  setSession(null);
  await pass(2000);
  assert.equal(installs(), 0, "a second click cancels the request");

  setSession("live");
  await pass(2000);
  button.click();
  setSession(null);
  await pass(2000);
  assert.equal(installs(), 1);
});

test("trying again closes the screen when the server no longer has news", async () => {
  const { pass, answers, element, installs, screen } = startUpdater();
  answers.instalar_atualizacao = () => Promise.reject("Feche o jogo antes de atualizar.");
  await pass(1200);
  assert.deepEqual(screen, ["abrir", "falhar"]);

  answers.conferir_atualizacao = () => null;
  element("atualizando-tentar").click();
  await pass();
  assert.deepEqual(screen.slice(2), ["reconectar", "fechar"]);
  assert.equal(installs(), 1);
  assert.equal(element("aviso-versao").hidden, true);
});
