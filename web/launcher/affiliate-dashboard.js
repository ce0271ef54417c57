/* global $, el, botaoVidro, copiarTexto, inteiro, reais, dataLocal, textoDoErro, Nativo */
/* global openPayoutDialog */
/* exported AffiliateDashboard */

/** The "Afiliados" screen: the invitation to join, or an affiliate's figures and history. */
const AffiliateDashboard = (() => {
  const MIN_PAYOUT_CENTS = 1000;
  const HISTORY_ROWS = 10;
  const COPIED_MS = 2500;
  const APPLY = "Tornar-me afiliado e gerar meu link";
  const COPY = "Copiar link";
  const SUSPENDED =
    "Sua participação está suspensa. Entre em contato com o suporte para esclarecer.";
  const STATES = new Map([
    ["pending", "Em análise"],
    ["available", "Disponível"],
    ["reserved", "Saque solicitado"],
    ["paid", "Pago"],
    ["cancelled", "Cancelada"],
    ["requested", "Solicitado"],
    ["rejected", "Recusado"],
  ]);

  const root = $("vx-aff-root");
  let drawing = false;

  const kicker = (text) => el("p", { class: "vx-aff-kicker" }, text);
  const text = (content) => el("p", {}, content);
  const panel = (...content) => el("section", { class: "cartao vx-aff-panel" }, ...content);

  async function request(action, payload = {}) {
    if (!Nativo.invoke) throw "Abra o launcher para acessar o painel de afiliados.";
    return Nativo.invoke("shop_request", { action, payload });
  }

  function rate({ rate_percent }) {
    const percent = Number(rate_percent).toLocaleString("pt-BR", { maximumFractionDigits: 2 });
    return el("b", { class: "vx-aff-rate num" }, rate_percent == null ? "—" : `${percent}%`);
  }

  function introduction(data) {
    const feedback = el("p", { class: "vx-aff-feedback", role: "alert" });
    const button = el("button", { class: "qp-botao", onclick: apply }, APPLY);
    async function apply() {
      Object.assign(button, { disabled: true, textContent: "Criando seu link…" });
      try {
        await request("affiliate_apply");
        draw();
      } catch (error) {
        feedback.textContent = textoDoErro(error);
        Object.assign(button, { disabled: false, textContent: APPLY });
      }
    }
    return el(
      "section",
      { class: "vx-aff-intro" },
      kicker("PROGRAMA DE AFILIADOS"),
      el("h2", {}, "Indique o Vexlo. Ganhe por cada venda confirmada."),
      text(
        "Ative sua participação e receba um link exclusivo para compartilhar. O indicado cria a conta pelo seu link",
      ),
      panel(
        text("Comissão atual por venda"),
        rate(data),
        el("small", {}, "Definida pela administração. Pode mudar para vendas futuras."),
      ),
      button,
      feedback,
    );
  }

  function figures({ referrals, sales, pending_cents, available_cents }) {
    const figure = (name, value, note, style) =>
      el(
        "div",
        { class: style },
        el("dt", {}, name),
        el("dd", { class: "num" }, value),
        el("small", {}, note),
      );
    return el(
      "dl",
      { class: "numeros vx-aff-figures" },
      figure("Cadastros indicados", inteiro(referrals ?? 0), "Contas criadas pelo seu link"),
      figure("Vendas confirmadas", inteiro(sales ?? 0), "Compras atribuídas a você"),
      figure("Comissões em análise", reais(pending_cents), "Liberação após o prazo de análise"),
      figure("Saldo disponível", reais(available_cents), "Disponível para saque", "vx-aff-balance"),
    );
  }

  function linkPanel(data) {
    const field = el("input", { readonly: true, value: data.link, "aria-label": "Seu link" });
    const button = botaoVidro(COPY, async () => {
      if (await copiarTexto(field.value)) {
        button.textContent = "Link copiado!";
        setTimeout(() => (button.textContent = COPY), COPIED_MS);
      } else {
        field.select();
        button.textContent = "Selecione e copie o link";
      }
    });
    return panel(
      el("div", { class: "acoes afastadas" }, kicker("SUA TAXA ATUAL"), rate(data)),
      el("h3", {}, "Seu link de indicação"),
      text("Compartilhe este link. O cadastro do indicado será vinculado à sua conta."),
      el("div", { class: "vx-aff-link" }, field, button),
    );
  }

  function payoutPanel({ available_cents }) {
    const missing = MIN_PAYOUT_CENTS - (available_cents ?? 0);
    const send = (key) => request("affiliate_payout", key).then(() => void draw());
    const onclick = () => openPayoutDialog(available_cents, send);
    return panel(
      kicker("SAQUES"),
      el("h3", {}, "Seu dinheiro, com clareza"),
      text(
        "As comissões entram no saldo depois de 7 dias. O saque mínimo é R$ 10,00 e a equipe confere o pagamento.",
      ),
      el("button", { class: "qp-botao", disabled: missing > 0, onclick }, "Solicitar saque"),
      missing > 0 && el("small", {}, `Faltam ${reais(missing)} para solicitar.`),
    );
  }

  function historyRow(title, date, { status, amount_cents }) {
    return el(
      "div",
      { class: "vx-aff-row" },
      el("b", {}, title, date && el("small", {}, date)),
      el("span", {}, STATES.get(status) ?? status),
      el("b", { class: "num ouro" }, reais(amount_cents)),
    );
  }

  function commissionRow(entry) {
    const release = entry.available_at && `Liberação: ${dataLocal(entry.available_at)}`;
    return historyRow(`Comissão #${entry.id}`, release, entry);
  }

  const payoutRow = (entry) => historyRow(`Saque #${entry.id}`, dataLocal(entry.created_at), entry);

  function historyPanel(title, entries, row, emptyText) {
    const rows = (entries ?? []).slice(0, HISTORY_ROWS).map(row);
    return panel(el("h3", {}, title), rows.length ? rows : text(emptyText));
  }

  function dashboard(data) {
    const noCommissions = "Ainda não há comissões. Compartilhe seu link para começar.";
    const noPayouts = "Você ainda não solicitou saques.";
    return [
      el(
        "header",
        { class: "acoes afastadas" },
        el("div", {}, kicker("SEU PAINEL"), el("h2", {}, "Seu trabalho está rendendo")),
        botaoVidro("Atualizar dados", draw),
      ),
      figures(data),
      el(
        "div",
        { class: "vx-aff-panels" },
        linkPanel(data),
        payoutPanel(data),
        historyPanel("Comissões recentes", data.commissions, commissionRow, noCommissions),
        historyPanel("Solicitações de saque", data.payouts, payoutRow, noPayouts),
      ),
    ];
  }

  function content(data) {
    if (data.status === "not_requested" || data.status === "pending") return [introduction(data)];
    return data.status === "suspended" ? [panel(text(SUSPENDED))] : dashboard(data);
  }

  async function draw() {
    if (drawing) return;
    drawing = true;
    root.replaceChildren(el("p", { class: "vx-nota" }, "Carregando seu painel…"));
    try {
      root.replaceChildren(...content(await request("affiliate")));
    } catch (error) {
      root.replaceChildren(el("p", { class: "vx-shop-error", role: "alert" }, textoDoErro(error)));
    } finally {
      drawing = false;
    }
  }

  return { draw };
})();
