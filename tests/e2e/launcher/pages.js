// Working the launcher's main page as a streamer does.

import { ACCOUNT, startMaker } from "../../stand-ins/maker/server.js";
import { startLauncher } from "../../support/launcher.js";
import { told, until } from "../../support/wait.js";

/** Markup that shows whether a text from outside was ever read as HTML. */
export const MARKUP = "<IMG SRC=X>";

export function controlsOf(page) {
  /** The first visible element that matches and, when given, holds the text. */
  const find = (selector, text = "") =>
    until(async () => {
      const handle = await page.evaluateHandle(
        (selector, text) =>
          [...document.querySelectorAll(selector)].find(
            (element) =>
              element.getClientRects().length &&
              element.textContent.replace(/\s+/g, " ").includes(text),
          ),
        selector,
        text,
      );
      return handle.asElement();
    }, `${selector} with "${text}"`);

  async function click(selector, text) {
    const element = await find(`:is(${selector}):not(:disabled, [inert] *)`, text);
    // What is still sliding into place would be missed.
    await page.evaluate(() => {
      for (const animation of document.getAnimations()) {
        if (animation.effect.getComputedTiming().endTime < Infinity) animation.finish();
      }
    });
    await element.click();
  }

  return {
    sees: find,
    click,
    press: (text) => click("button", text),
    open: (screen) => click(`[data-tela="${screen}"]`),
    hidden: (selector) => told(page.waitForSelector(selector, { hidden: true })),
    async fill(selector, text) {
      await click(selector);
      await page.$eval(selector, (field) => field.select());
      await page.keyboard.sendCharacter(text);
    },
  };
}

export async function signIn({ fill, click, hidden }, { email, password } = ACCOUNT) {
  await hidden(".vx-app-update");
  await fill("[name=email]", email);
  await fill("[name=password]", password);
  await click("#vx-account-submit");
  await hidden("#vx-account-overlay");
}

/** A launcher on its home screen, signed in to a maker of its own. */
export async function startSignedIn(t, options) {
  const maker = await startMaker(t);
  maker.addAccount(ACCOUNT);
  const launcher = await startLauncher(t, { maker, ...options });
  const ui = controlsOf(launcher.page);
  await signIn(ui);
  await ui.sees('#trilho-relay[data-estado="pronto"]');
  return { maker, launcher, page: launcher.page, ui };
}
