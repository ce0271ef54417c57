/* global $, Camadas, textoDoErro */
/* exported AccountOverlay */

/** The login and registration form that covers the page. */
const AccountOverlay = (() => {
  const MODES = {
    login: { title: "Entre na sua conta", submit: "Entrar", other: "Criar conta", minLength: 1 },
    register: {
      title: "Crie sua conta",
      submit: "Criar conta",
      other: "Já tenho conta",
      minLength: 12,
    },
  };
  const REQUIRED_TO_REGISTER = ["name", "phone", "confirmation"];

  const overlay = $("vx-account-overlay");
  const form = $("vx-account-form");
  const field = (name) => form.elements.namedItem(name);
  let registering = false;

  function showError(text) {
    $("vx-account-error").textContent = text;
  }

  function setRegistering(value) {
    registering = value;
    const mode = registering ? MODES.register : MODES.login;
    form.classList.toggle("registering", registering);
    for (const label of form.querySelectorAll("[data-register]")) {
      label.hidden = !registering;
      // A hidden field with a half-typed value would fail validation and block the login.
      label.control.disabled = !registering;
    }
    for (const name of REQUIRED_TO_REGISTER) field(name).required = registering;
    field("password").minLength = mode.minLength;
    $("vx-account-title").textContent = mode.title;
    $("vx-account-submit").textContent = mode.submit;
    $("vx-toggle-account").textContent = mode.other;
    showError("");
  }

  function credentials() {
    return {
      register: registering,
      name: field("name").value.trim(),
      email: field("email").value.trim(),
      phone: field("phone").value,
      referralCode: field("referralCode").value.trim(),
      password: field("password").value,
      confirmation: field("confirmation").value,
    };
  }

  function setBusy(busy) {
    for (const button of form.querySelectorAll("button")) button.disabled = busy;
  }

  /** `authenticate` gets the form's values; what it throws is shown under the fields. */
  function onSubmit(authenticate) {
    form.addEventListener("submit", async (event) => {
      event.preventDefault();
      setBusy(true);
      showError("");
      try {
        await authenticate(credentials());
        field("password").value = field("confirmation").value = "";
        setRegistering(false);
      } catch (error) {
        showError(textoDoErro(error));
      } finally {
        setBusy(false);
      }
    });
  }

  function show() {
    Camadas.fechar($("acesso"));
    if (overlay.hidden) Camadas.abrir(overlay, { foco: field("email") });
  }

  $("vx-toggle-account").addEventListener("click", () => setRegistering(!registering));

  return { show, hide: () => Camadas.fechar(overlay), showError, onSubmit };
})();
