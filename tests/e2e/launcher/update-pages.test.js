import { test } from "node:test";
import { ACCOUNT, startMaker } from "../../stand-ins/maker/server.js";
import { startLauncher } from "../../support/launcher.js";
import { MARKUP, controlsOf, signIn } from "./pages.js";

const content = (revision) => ({
  revision,
  notes: `Torres mais altas\n${MARKUP}`,
  files: { "jogos_web/batalha/novidade.js": `// ${revision}` },
});

test("the first update installs itself; a later one waits for the live and the game", async (t) => {
  const maker = await startMaker(t);
  maker.addAccount(ACCOUNT);
  maker.publishContent(content("r1"));
  const launcher = await startLauncher(t, { maker });
  const ui = controlsOf(launcher.page);
  await ui.sees("#vx-toast", "Jogos atualizados. Abra o jogo novamente");
  await signIn(ui);

  await ui.press("Testar sem live");
  await launcher.gamePage("batalha");
  maker.publishContent(content("r2"));
  await ui.open("ajustes");
  await ui.press("Verificar atualizações dos jogos");
  await ui.press("Versão r2 disponível");
  await ui.sees("#versao-notas", MARKUP);
  await ui.press("Atualizar ao fim da live");
  await ui.sees("#versao-atualizar", "Atualiza ao fim da live");
  await ui.press("Depois");

  await ui.open("inicio");
  await ui.press("Parar teste");
  await ui.sees("#atualizando-erro", "Feche o jogo antes de atualizar.");
  await ui.sees("#novidades li", MARKUP);

  await launcher.display.close("Vexlo - Batalha de Torres");
  await ui.sees("#sinal-jogo", "fechado");
  await ui.press("Tentar de novo");
  await ui.hidden("#atualizando");
  await ui.hidden("#aviso-versao");
});

test("a failed check for a new launcher can be retried or left behind", async (t) => {
  const launcher = await startLauncher(t);
  const ui = controlsOf(launcher.page);
  await ui.sees(".vx-app-update-error", "Não foi possível consultar as atualizações");
  await ui.sees("#vx-account-overlay[inert]");
  await ui.press("Tentar novamente");
  await ui.press("Continuar nesta versão");
  await ui.sees("[name=email]:focus");
});
