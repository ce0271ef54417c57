import assert from "node:assert/strict";
import { test } from "node:test";
import { startTikTok } from "../../stand-ins/tiktok/index.js";
import { comment, gift } from "../../stand-ins/tiktok/messages.js";
import { startLauncher } from "../../support/launcher.js";
import { until } from "../../support/wait.js";
import { MARKUP, controlsOf, signIn, startSignedIn } from "./pages.js";

const SHORTEST_LIVE_MS = 10_000;
const GAME_TITLE = "Vexlo - Batalha de Torres";

test("a test session plays the tower battle, counts its audience and stops", async (t) => {
  const { launcher, page, ui } = await startSignedIn(t);
  await ui.sees("#jogo-nome", "Batalha de Torres");
  await ui.press("Testar sem live");
  await launcher.gamePage("batalha");
  await ui.sees("#selo", "TESTE");
  await ui.sees('#sinal-jogo[data-estado="ok"]', "aberto");

  await ui.press("Detalhes e registro");
  await ui.sees("#registro", "[conector]");
  await until(() => page.$eval("#etapa-relay span", (events) => parseInt(events.textContent)));
  await ui.click("#gaveta .fechar");
  // The game's window lies on another origin; the launcher carries its reports across.
  await ui.press("Diagnóstico dos eventos");
  await ui.sees("#vx-eventos-dialogo li", "Jogo: mock · conexão local");
  await ui.sees("#vx-eventos-dialogo li", "No jogo: ");
  await page.keyboard.press("Escape");
  await ui.press("Parar teste");
  await ui.sees("#sinal-presentes", "desligado");
  assert.equal((await launcher.invoke("connector_status")).running, false);
  // The page opens its feed as soon as the connector is started, and retries until it listens.
  const refused = /^WebSocket connection to 'ws:\/\/127\.0\.0\.1:18765\/' failed: .*REFUSED$/;
  assert.deepEqual(
    launcher.problems.filter((problem) => !refused.test(problem)),
    [],
  );
});

test("closing the game's window ends a test session", async (t) => {
  const { launcher, ui } = await startSignedIn(t);
  await ui.press("Testar sem live");
  await launcher.gamePage("batalha");
  await ui.sees("#selo", "TESTE");
  await launcher.display.close(GAME_TITLE);
  await ui.sees("#botao-principal", "Iniciar live");
  await ui.hidden("#selo");
  await ui.hidden("#aviso-jogo");
  assert.equal((await launcher.invoke("connector_status")).running, false);
});

test("a game that is not shipped is refused, and a dead connector is noticed", async (t) => {
  const { launcher, ui } = await startSignedIn(t);
  await ui.open("jogos");
  await ui.sees(".vx-produto", "Batalha de TorresJogo web · disponível");
  await ui.click(".vx-produto", "Voa, Tuca!Jogo web · em breve");
  await ui.press("Testar sem live");
  await ui.sees("#aviso", "Jogo não disponível nesta versão.");
  await ui.sees("#sinal-presentes", "chegando");

  await ui.click('.capa[data-jogo="ilha"]');
  await ui.sees("#jogo-descricao", "Jogo Roblox em preparação.");
  await ui.sees("#botao-abrir:disabled");
  await ui.sees("#botao-principal:enabled", "Parar teste");

  process.kill(launcher.connectorPid(), "SIGKILL");
  await ui.sees("#botao-principal:disabled", "Iniciar live");
  await ui.hidden("#selo");
});

test("a live cut short by closing the window is in the history at the next start", async (t) => {
  const tiktok = await startTikTok(t, { user: "ana.live" });
  const { maker, launcher, ui } = await startSignedIn(t, { env: tiktok.env });
  await ui.sees("#botao-principal:disabled");
  await ui.click("#botao-conectar");
  await ui.fill("#tiktok-form input", "joão");
  await ui.press("Conferir");
  await ui.sees(".resultado", "Informe um @ válido, sem espaços.");
  await ui.fill("#tiktok-form input", " @@ana.live ");
  await ui.press("Conferir");
  await ui.press("Continuar");

  await ui.click("#botao-principal");
  await ui.sees("#texto-live-cartao", "Vermelho x Verde: disputa ao vivo");
  const longEnoughAt = Date.now() + SHORTEST_LIVE_MS;
  await ui.press("Pronto");
  await ui.sees("#sinal-presentes", "chegando");
  await tiktok.entered();
  tiktok.push.send([comment("bia", "1"), gift(MARKUP, { coins: 600, count: 2 })]);
  await ui.sees("#sinal-tiktok", "conectado");
  await ui.sees("#ultimo-presente", `${MARKUP} mandou Rose x2 +1.200`);
  await ui.sees("#resumo-moedas", "1.200");

  const game = await launcher.gamePage("batalha");
  await launcher.display.close(GAME_TITLE);
  await ui.sees("#aviso-jogo", "A janela do jogo foi fechada. A live continua.");
  assert.equal(game.isClosed(), true);
  await ui.press("Abrir de novo");
  await ui.hidden("#aviso-jogo");
  await launcher.gamePage("batalha");
  assert.equal((await launcher.invoke("connector_status")).running, true);
  await until(() => Date.now() > longEnoughAt);
  await launcher.close();

  const next = controlsOf((await startLauncher(t, { maker, home: launcher.home })).page);
  await signIn(next);
  await next.sees("#conta-avatar", "A");
  await next.open("desempenho");
  await next.click("#desempenho-lives tr", "Batalha de Torres");
  await next.sees("#live-numeros", "Moedas1.200");
  await next.sees("#live-doadores span", MARKUP);
  const [reported] = await until(() => maker.reportedLives().length && maker.reportedLives());
  assert.deepEqual([reported.game, reported.comments, reported.gift_coins], ["batalha", 1, 1200]);
});

test("Configurar opens a closed game at its gift sheet", async (t) => {
  const { launcher, ui } = await startSignedIn(t);
  await ui.press("Configurar");
  await ui.press("Presentes e efeitos");
  await ui.hidden("#vx-dialogo-config");
  await controlsOf(await launcher.gamePage("batalha")).sees(".qp-cfg-avancado");
});

test("the tutorial waits for a user name and lets only the lit covers be clicked", async (t) => {
  const { page, ui } = await startSignedIn(t);
  await ui.open("conta");
  await ui.press("Ver tutorial de novo");
  await ui.press("Vamos lá");
  await ui.sees("#balao-proximo:disabled");
  await ui.fill("#balao input", "ana");
  await ui.press("Conferir");
  await ui.press("Próximo");

  await ui.click('.capa[data-jogo="duelo"]');
  await ui.sees("#jogo-nome", "Duelo de Aura");
  await ui.open("ajustes");
  for (let step = 3; step < 8; step++) await page.keyboard.press("ArrowRight");
  await ui.sees('#balao[data-lado="cima"], #balao[data-lado="esquerda"]', "Passo 8 de 8");
  await ui.press("Ver como transmitir");
  await ui.sees("#tela-transmitir .nome-janela", "Roblox");
  await ui.hidden("#tutorial");
});
