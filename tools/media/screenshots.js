// Photographs every screen and dialog of the built launcher at its two reference sizes.
// Build first; then, alone on the launcher's fixed ports:
//   node tools/media/screenshots.js [folder]        (default build/screenshots)
//   node tools/media/screenshots.js --readme        (also refreshes the README's pictures)

import { mkdirSync } from "node:fs";
import path from "node:path";
import { controlsOf } from "../../tests/e2e/launcher/pages.js";
import { ACCOUNT, startMaker } from "../../tests/stand-ins/maker/server.js";
import { startTikTok } from "../../tests/stand-ins/tiktok/index.js";
import { comment, gift, like } from "../../tests/stand-ins/tiktok/messages.js";
import { startLauncher } from "../../tests/support/launcher.js";
import { ROOT } from "../../tests/support/paths.js";
import { until } from "../../tests/support/wait.js";
import { withCleanup } from "../bench/support.js";

const SIZES = [
  [1280, 850],
  [900, 650],
];
const README_PICTURES = new Map([
  ["inicio-ao-vivo", "inicio.jpg"],
  ["jogos", "jogos.jpg"],
  ["entrar", "entrar.jpg"],
]);
const README_QUALITY = 85;
const SHORTEST_LIVE_MS = 10_000;
const FIRST_GIFT_MS = 300_000;

const args = process.argv.slice(2);
const readme = args.includes("--readme");
const folder = path.resolve(args.find((arg) => !arg.startsWith("--")) ?? "build/screenshots");
if (readme) mkdirSync(path.join(ROOT, "docs/pictures"), { recursive: true });

/** Runs in the page: resolves once two frames have been drawn. */
function nextFrames() {
  return new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
}

/** Runs in the page: scrolls the screen on show to its end. */
function scrollToEnd() {
  const tela = document.querySelector(".tela:not([hidden])");
  tela.scrollTop = tela.scrollHeight;
}

/** Runs in the page: ends what is still sliding in, so that nothing is caught half way. */
function settle() {
  for (const animation of document.getAnimations()) {
    if (animation.effect.getComputedTiming().endTime < Infinity) animation.finish();
  }
  const loaded = [...document.images].every((image) => image.complete);
  return loaded && document.fonts.status === "loaded";
}

await withCleanup(async (scope) => {
  const maker = await startMaker(scope);
  const tiktok = await startTikTok(scope, { user: "ana.live" });
  const launcher = await startLauncher(scope, { maker, env: tiktok.env });
  const { page } = launcher;
  const ui = controlsOf(page);
  let count = 0;

  /** `prepare` runs in the page at each size, before the picture is taken. */
  async function shoot(name, prepare) {
    count += 1;
    for (const [width, height] of SIZES) {
      await launcher.resize(width, height);
      // A pointer left over a button would show its hover look and its tooltip.
      await page.mouse.move(width / 3, 1);
      // The page answers a new size at its next frames, which may start new transitions.
      await page.evaluate(nextFrames);
      if (prepare) await page.evaluate(prepare);
      await until(() => page.evaluate(settle), "a settled page");
      const size = `${width}x${height}`;
      mkdirSync(path.join(folder, size), { recursive: true });
      const file = path.join(folder, size, `${String(count).padStart(2, "0")}-${name}.png`);
      await page.screenshot({ path: file });
      if (readme && width === SIZES[0][0] && README_PICTURES.has(name)) {
        const picture = path.join(ROOT, "docs/pictures", README_PICTURES.get(name));
        await page.screenshot({ path: picture, quality: README_QUALITY });
      }
    }
    console.log(name);
  }
  const escape = () => page.keyboard.press("Escape");
  try {
    await tour();
  } catch (error) {
    await page.screenshot({ path: path.join(folder, "failed.png") });
    throw error;
  }
  console.log(`${count} views, each at ${SIZES.length} sizes, in ${folder}`);

  async function tour() {
    // The way in.
    await ui.hidden(".vx-app-update");
    await ui.hidden("#acesso");
    await shoot("entrar");
    await ui.click("#vx-toggle-account");
    await ui.fill("[name=name]", ACCOUNT.name);
    await ui.fill("[name=email]", ACCOUNT.email);
    await ui.fill("[name=phone]", "11987654321");
    await ui.fill("[name=password]", ACCOUNT.password);
    await ui.fill("[name=confirmation]", "outra senha");
    await ui.click("#vx-account-submit");
    await ui.sees("#vx-account-error", "As senhas não coincidem.");
    await shoot("criar-conta");
    await ui.fill("[name=confirmation]", ACCOUNT.password);
    await ui.click("#vx-account-submit");
    await ui.hidden("#vx-account-overlay");
    await ui.sees('#trilho-relay[data-estado="pronto"]');
    await ui.hidden("#vx-toast");
    await shoot("inicio-sem-tiktok");

    // The user name.
    await ui.click("#botao-conectar");
    await shoot("dialogo-tiktok");
    await ui.fill("#tiktok-form input", "joão");
    await ui.press("Conferir");
    await ui.sees(".resultado", "Informe um @ válido");
    await shoot("dialogo-tiktok-erro");
    await ui.fill("#tiktok-form input", "ana.live");
    await ui.press("Conferir");
    await ui.sees(".resultado", "Perfil salvo");
    await shoot("dialogo-tiktok-ok");
    await ui.press("Continuar");
    await shoot("inicio");

    // A Roblox game, and the settings of a web one.
    await ui.click('.capa[data-jogo="duelo"]');
    await ui.sees("#jogo-nome", "Duelo de Aura");
    await ui.sees("#botao-configurar:disabled");
    await shoot("inicio-roblox");
    await ui.click('.capa[data-jogo="batalha"]');
    await ui.press("Configurar");
    await shoot("configurar");
    await escape();

    // A rehearsal with the simulated audience.
    await ui.press("Testar sem live");
    await ui.sees('#sinal-jogo[data-estado="ok"]');
    // Each simulated viewer says hello before sending anything.
    const gifted = () => page.$eval("#ultimo-presente", (last) => last.textContent.includes("+"));
    await until(gifted, "a simulated gift", FIRST_GIFT_MS);
    await shoot("inicio-teste");
    await ui.press("Detalhes e registro");
    await ui.sees("#registro", "[conector]");
    await shoot("gaveta");
    await ui.click('[data-registro="relay"]');
    await shoot("gaveta-relay");
    await escape();
    await ui.press("Diagnóstico dos eventos");
    await shoot("diagnostico");
    await escape();
    await ui.press("Parar teste");
    await ui.sees("#sinal-presentes", "desligado");

    // A live, long enough to be kept.
    await ui.click("#botao-principal");
    const longEnoughAt = Date.now() + SHORTEST_LIVE_MS;
    await ui.sees("#texto-live-cartao", "disputa ao vivo");
    await shoot("texto-live");
    await ui.press("Pronto");
    await tiktok.entered();
    tiktok.push.send([
      comment("bia", "1"),
      like("caio", 25, 25),
      gift("dani_ofc", { coins: 30, count: 3 }),
      gift("bia", { giftName: "Galaxy", coins: 1000 }),
    ]);
    await ui.sees("#sinal-tiktok", "conectado");
    await ui.sees("#resumo-moedas", "1.090");
    await shoot("inicio-ao-vivo");
    await launcher.display.close("Vexlo - Batalha de Torres");
    await ui.sees("#aviso-jogo", "A janela do jogo foi fechada");
    await shoot("inicio-janela-fechada");
    await ui.press("Abrir de novo");
    await ui.sees('#sinal-jogo[data-estado="ok"]');
    await until(() => Date.now() > longEnoughAt, "a live of ten seconds");
    await ui.press("Parar live");
    await ui.sees("#sinal-tiktok", "desligado");

    // The other screens, in the rail's order.
    for (const screen of ["central", "transmitir", "desempenho", "jogos", "afiliados"]) {
      await ui.open(screen);
      await shoot(screen);
      if (await page.$eval(`#tela-${screen}`, (tela) => tela.scrollHeight > tela.clientHeight)) {
        await shoot(`${screen}-fim`, scrollToEnd);
      }
    }
    // A game of the catalogue that this build does not ship.
    await ui.open("jogos");
    await ui.click(".vx-produto", "Voa, Tuca!");
    await ui.press("Testar sem live");
    await ui.sees("#aviso", "Jogo não disponível");
    await shoot("inicio-aviso");
    await ui.press("Parar teste");
    await ui.click('.capa[data-jogo="batalha"]');

    await ui.open("desempenho");
    await ui.click("#desempenho-lives tr", "Batalha de Torres");
    await shoot("desempenho-live");
    await escape();
    await ui.open("suporte");
    await ui.sees(".vx-support", "Você ainda não abriu chamados.");
    await shoot("suporte");
    await ui.press("Novo chamado");
    await shoot("suporte-novo");
    await ui.open("ajustes");
    await ui.press("Verificar atualizações dos jogos");
    await ui.sees("#vx-toast", "Nenhum arquivo novo");
    await shoot("ajustes");
    await shoot("ajustes-fim", scrollToEnd);
    await ui.open("conta");
    await ui.sees("#conta-email", ACCOUNT.email);
    await shoot("conta");

    // The guided tour, at the steps that look different.
    await ui.press("Ver tutorial de novo");
    await ui.sees("#balao-titulo", "Bem-vindo");
    await shoot("tutorial-1");
    for (const [step, name] of [
      [2, "tutorial-2"],
      [5, "tutorial-5"],
      [7, "tutorial-7"],
      [8, "tutorial-8"],
    ]) {
      const label = `Passo ${step} de 8`;
      while (
        !(await page.$eval("#balao-passo", (passo, label) => passo.textContent === label, label))
      ) {
        await ui.click("#balao-proximo");
      }
      await shoot(name);
    }
    await escape();

    // An update that must wait for the game window to close.
    await ui.press("Testar sem live");
    maker.publishContent({
      revision: "r2",
      notes: "Torres mais altas\nNovo cenário da Batalha de Torres",
      files: { "jogos_web/batalha/novidade.js": "// r2" },
    });
    await ui.sees('#sinal-jogo[data-estado="ok"]');
    await ui.open("ajustes");
    await ui.press("Verificar atualizações dos jogos");
    await ui.press("Versão r2 disponível");
    await shoot("painel-versao");
    await ui.press("Atualizar ao fim da live");
    await ui.press("Depois");
    await ui.open("inicio");
    await ui.press("Parar teste");
    await ui.sees("#atualizando-erro", "Feche o jogo");
    await shoot("atualizando-erro");
    await ui.press("Continuar sem atualizar");
  }
});
