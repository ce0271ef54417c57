/* global el, botaoVidro, reais, textoDoErro, abrirDialogoAvulso */
/* exported openPayoutDialog */

const PIX_KEY_TYPES = {
  cpf: "CPF",
  cnpj: "CNPJ",
  email: "E-mail",
  telefone: "Telefone",
  aleatoria: "Chave aleatória",
};

/** Asks for a Pix key and hands it to `send`. The dialog stays open while that refuses. */
function openPayoutDialog(availableCents, send) {
  const options = Object.entries(PIX_KEY_TYPES).map(([value, text]) =>
    el("option", { value }, text),
  );
  const type = el("select", {}, options);
  const key = el("input", { required: true, maxlength: 120, autocomplete: "off" });
  const feedback = el("p", { class: "vx-aff-feedback", role: "alert" });
  const confirm = el("button", { class: "qp-botao pequeno" }, "Confirmar solicitação");
  const cancel = botaoVidro("Cancelar", () => close());

  async function onsubmit(event) {
    event.preventDefault();
    confirm.disabled = true;
    try {
      await send({ pix_key_type: type.value, pix_key: key.value.trim() });
      close();
    } catch (error) {
      feedback.textContent = textoDoErro(error);
      confirm.disabled = false;
    }
  }

  const balance = `Saldo disponível: ${reais(availableCents)}. O pagamento é conferido pela administração.`;
  const close = abrirDialogoAvulso(
    { id: "vx-aff-saque", classe: "vx-aff-dialog", titulo: "Solicitar saque", foco: key },
    el("p", {}, balance),
    el(
      "form",
      { onsubmit },
      el("label", { class: "campo" }, "Tipo de chave Pix", type),
      el("label", { class: "campo" }, "Chave Pix", key),
      feedback,
      el("div", { class: "acoes" }, cancel, confirm),
    ),
  );
}
