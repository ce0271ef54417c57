/* global $, quandoPronto, textoDoErro, Nativo, AccountOverlay, VexloBeta, verificarConta */
/* global HOST_DO_CONVITE */
/* exported VexloAccount */

/** The account session as the page knows it, and the community button that depends on it. */
const VexloAccount = (() => {
  const REFRESH_MS = 30_000;
  const LOGGED_OUT = { logado: false };
  const PREVIEW_ACCOUNT = {
    logado: true,
    user_id: 0,
    name: "Preview local",
    email: "preview@vexlo.test",
    desenvolvimento: true,
  };

  const groupButton = $("trilho-network");
  let current = LOGGED_OUT;

  function isGroupInvite(link) {
    try {
      const url = new URL(link);
      return url.protocol === "https:" && url.hostname === HOST_DO_CONVITE;
    } catch {
      return false;
    }
  }

  function draw(account) {
    current = account;
    const link = account.logado && isGroupInvite(account.network_url) ? account.network_url : "";
    groupButton.hidden = !link;
    groupButton.dataset.url = link;

    if (account.logado) {
      AccountOverlay.hide();
      setTimeout(() => VexloBeta.syncMetrics());
      return;
    }
    AccountOverlay.show();
    if (account.saiu_por === "senha_trocada") {
      AccountOverlay.showError("Sua senha foi trocada. Entre de novo com a senha nova.");
    }
  }

  async function state() {
    if (Nativo.invoke) {
      draw({ ...(await Nativo.invoke("account_state")), desenvolvimento: false });
    } else if (Nativo.emPreview) {
      draw(PREVIEW_ACCOUNT);
    } else {
      AccountOverlay.show();
      throw "Abra o launcher instalado para acessar sua conta.";
    }
    return current;
  }

  async function authenticate(credentials) {
    if (!Nativo.invoke) throw "Utilize o launcher instalado.";
    if (credentials.register && credentials.password !== credentials.confirmation) {
      throw "As senhas não coincidem.";
    }
    draw(await Nativo.invoke("account_auth", credentials));
    verificarConta();
  }

  async function logout() {
    try {
      await Nativo.invoke?.("account_logout");
    } finally {
      draw(LOGGED_OUT);
    }
  }

  function openGroup() {
    const { url } = groupButton.dataset;
    if (!url) return;
    if (!Nativo.invoke) window.open(url, "_blank", "noopener,noreferrer");
    else Nativo.invoke("network_open", { url }).catch((error) => alert(textoDoErro(error)));
  }

  function refresh() {
    if (current.logado) state().then(verificarConta, () => {});
  }

  AccountOverlay.onSubmit(authenticate);
  groupButton.addEventListener("click", openGroup);
  quandoPronto(AccountOverlay.show);
  setInterval(refresh, REFRESH_MS);

  return {
    state,
    logout,
    show: AccountOverlay.show,
    currentUserId: () => (current.logado ? current.user_id : null),
  };
})();
