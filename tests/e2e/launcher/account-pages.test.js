import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { startMaker } from "../../stand-ins/maker/server.js";
import { startLauncher } from "../../support/launcher.js";
import { ROOT, tempFolder } from "../../support/paths.js";
import { until } from "../../support/wait.js";
import { MARKUP, controlsOf, startSignedIn } from "./pages.js";

const PICTURE = path.join(ROOT, "web/launcher/jogos/pipa-capa.webp");

function fileOfSize(name, bytes) {
  const file = path.join(tempFolder(), name);
  writeFileSync(file, Buffer.alloc(bytes));
  return file;
}

test("the page is out of reach until a newcomer registers, and again after logout", async (t) => {
  const launcher = await startLauncher(t, { maker: await startMaker(t) });
  const { page } = launcher;
  const ui = controlsOf(page);
  await ui.hidden(".vx-app-update");
  await ui.click("[name=email]");
  for (let presses = 0; presses < 8; presses++) {
    await page.keyboard.press("Tab");
    assert.equal(await page.evaluate(() => document.activeElement.closest(".app")), null);
  }

  await ui.click("#vx-toggle-account");
  const form = {
    name: "Bia Souza",
    email: "bia@example.test",
    phone: "119999999",
    password: "curta",
  };
  for (const [name, text] of Object.entries(form)) await ui.fill(`[name=${name}]`, text);
  const invalid = await page.$$eval("#vx-account-form :invalid", (all) => all.map((f) => f.name));
  assert.deepEqual(invalid, ["phone", "password", "confirmation"]);

  await ui.fill("[name=phone]", "11999999999");
  await ui.fill("[name=password]", "uma senha comprida");
  await ui.fill("[name=confirmation]", "outra senha comprida");
  await ui.click("#vx-account-submit");
  await ui.sees("#vx-account-error", "As senhas não coincidem.");
  await ui.fill("[name=confirmation]", "uma senha comprida");
  await ui.click("#vx-account-submit");

  await ui.open("conta");
  await ui.click("#trilho-network");
  await until(() => launcher.opened().length, "the group's link to be opened");
  await ui.sees("#conta-email", "bia@example.test");
  await ui.press("Sair da conta");
  await ui.sees("#vx-account-title", "Entre na sua conta");
  await ui.sees(".app[inert]");
  assert.equal(await page.$eval("[name=password]", (field) => field.value), "");
});

test("a ticket is opened with a screenshot, answered and replied to", async (t) => {
  const { maker, page, ui } = await startSignedIn(t);
  await ui.open("suporte");
  await ui.sees(".vx-support", "Você ainda não abriu chamados.");
  await ui.press("Novo chamado");
  await page.select(".vx-support select", "game");
  await ui.fill(".vx-support textarea", "O jogo não abre aqui.");

  const attempts = [
    [fileOfSize("tela.gif", 10), "Envie uma imagem PNG, JPG ou WebP."],
    [fileOfSize("tela.png", 3 * 1024 * 1024 + 1), "A imagem deve ter até 3 MB."],
    [fileOfSize("tela.png", 3 * 1024 * 1024), "O anexo não é uma imagem válida."],
    [PICTURE, "#1 · Jogo"],
  ];
  for (const [file, outcome] of attempts) {
    await (await ui.sees("input[type=file]")).uploadFile(file);
    await ui.press("Enviar chamado");
    await ui.sees(".vx-support", outcome);
  }
  await ui.press("Ver captura de tela");
  await page.waitForFunction(() => document.querySelector(".vx-support img")?.naturalWidth);

  maker.answerTicket(1, MARKUP);
  await ui.press("← Meus chamados");
  await ui.press("#1 · Jogo · Em atendimento");
  await ui.sees(".vx-support-message-admin", MARKUP);
  await ui.fill(".vx-support textarea", "Resolvido, obrigada!");
  await ui.press("Enviar resposta");
  await ui.sees(".vx-support-body", "Resolvido, obrigada!");
});

test("a new affiliate gets a link and requests a payout", async (t) => {
  const { ui, page } = await startSignedIn(t);
  await ui.open("afiliados");
  await ui.press("Tornar-me afiliado e gerar meu link");
  await ui.sees(".vx-aff-balance", "R$ 59,40");
  await ui.press("Copiar link");
  await ui.sees(".vx-aff-link", "Link copiado!");

  await ui.press("Solicitar saque");
  await ui.fill(".vx-aff-dialog input", " ana@example.test ");
  await ui.press("Confirmar solicitação");
  await ui.sees(".vx-aff-feedback", "Chave Pix inválida para o tipo escolhido.");
  await page.select(".vx-aff-dialog select", "email");
  await ui.press("Confirmar solicitação");

  await ui.sees(".vx-aff-row", "SolicitadoR$ 59,40");
  await ui.sees(".vx-aff-panel", "Faltam R$ 10,00 para solicitar.");
  await ui.sees("button:disabled", "Solicitar saque");
  assert.equal(await page.$(".vx-aff-dialog"), null);
});
