/* global $, el, botaoVidro, dataHoraLocal, textoDoErro, Nativo */
/* exported VexloSupport */

/** The support screen: the list of tickets, a new ticket, and one ticket's conversation. */
const VexloSupport = (() => {
  const SUBJECTS = new Map([
    ["payment", "Pagamento"],
    ["game", "Jogo"],
    ["live", "Live"],
    ["affiliate", "Afiliados"],
    ["other", "Outro"],
  ]);
  const STATES = new Map([
    ["open", "Aberto"],
    ["in_progress", "Em atendimento"],
    ["resolved", "Resolvido"],
  ]);
  const IMAGE_TYPES = ["image/png", "image/jpeg", "image/webp"];
  const MAX_IMAGE_BYTES = 3 * 1024 * 1024;
  const MAX_BODY = 5000;
  const MIN_FIRST_BODY = 10;

  const root = $("vx-support-root");
  let newestView = 0;

  const label = (table, key) => table.get(key) ?? key;
  const ticketTitle = (id, { subject }) => `#${id} · ${label(SUBJECTS, subject)}`;
  const field = (text, control) => el("label", { class: "campo" }, text, control);
  const errorLine = (text = "") => el("p", { class: "vx-support-error", role: "alert" }, text);
  const card = (...content) => el("div", { class: "vx-support-card" }, ...content);
  const actions = (text, onClick) => el("div", { class: "acoes" }, botaoVidro(text, onClick));
  const backToList = () => actions("← Meus chamados", list);

  async function request(action, payload = {}) {
    if (!Nativo.invoke) throw "Abra o launcher para acessar o suporte.";
    return Nativo.invoke("shop_request", { action, payload });
  }

  function showView(...content) {
    root.replaceChildren(...content);
    return ++newestView;
  }

  /** Shows what `load` builds, unless the streamer has moved on to another view meanwhile. */
  async function loadView(waitingText, load, wayOut) {
    const view = showView(el("p", { class: "vx-nota" }, waitingText));
    const content = await load().catch((error) => [
      errorLine(textoDoErro(error)),
      actions(wayOut, list),
    ]);
    if (view === newestView) showView(...content);
  }

  async function readAttachment(file) {
    if (!file) return null;
    if (!IMAGE_TYPES.includes(file.type)) throw "Envie uma imagem PNG, JPG ou WebP.";
    if (file.size > MAX_IMAGE_BYTES) throw "A imagem deve ter até 3 MB.";
    return new Promise((resolve, reject) => {
      const reader = new FileReader();
      reader.onload = () => resolve(reader.result.split(",")[1]);
      reader.onerror = () => reject("Não foi possível ler a imagem.");
      reader.readAsDataURL(file);
    });
  }

  function messageForm({ title, firstField, minLength, submitText, send }) {
    const body = el("textarea", { required: true, minlength: minLength, maxlength: MAX_BODY });
    const image = el("input", { type: "file", accept: IMAGE_TYPES.join(",") });
    const submit = el("button", { class: "qp-botao" }, submitText);
    const failure = errorLine();

    async function onsubmit(event) {
      event.preventDefault();
      submit.disabled = true;
      failure.textContent = "";
      try {
        await send({ body: body.value.trim(), attachment: await readAttachment(image.files[0]) });
      } catch (error) {
        failure.textContent = textoDoErro(error);
        submit.disabled = false;
      }
    }

    return el(
      "form",
      { class: "vx-support-card", onsubmit },
      el("h2", {}, title),
      firstField,
      field("Descreva o problema", body),
      field("Captura de tela (opcional, até 3 MB)", image),
      submit,
      failure,
    );
  }

  function newTicket() {
    const options = [...SUBJECTS].map(([value, text]) => el("option", { value }, text));
    const subject = el("select", {}, options);
    const form = messageForm({
      title: "Novo chamado",
      firstField: field("Assunto", subject),
      minLength: MIN_FIRST_BODY,
      submitText: "Enviar chamado",
      async send(message) {
        const { ticket } = await request("support_create", { subject: subject.value, ...message });
        show(ticket.id);
      },
    });
    showView(backToList(), form);
  }

  function listItem(ticket) {
    return el(
      "button",
      {
        class: "vx-support-list-item",
        "data-status": ticket.status,
        onclick: () => show(ticket.id),
      },
      el("b", {}, `${ticketTitle(ticket.id, ticket)} · ${label(STATES, ticket.status)}`),
      el("small", {}, `Atualizado em ${dataHoraLocal(ticket.updated_at)}`),
    );
  }

  function list() {
    async function load() {
      const { tickets } = await request("support_list");
      const none = card(el("p", { class: "vx-support-none" }, "Você ainda não abriu chamados."));
      return [
        actions("Novo chamado", newTicket),
        ...(tickets.length ? tickets.map(listItem) : [none]),
      ];
    }
    return loadView("Carregando chamados…", load, "Tentar novamente");
  }

  function messageCard(ticketId, message) {
    const fromTeam = message.sender === "admin";
    const view = card(
      el("h3", {}, fromTeam ? "Equipe Vexlo" : "Você"),
      el("small", {}, dataHoraLocal(message.created_at)),
      el("p", { class: "vx-support-body" }, message.body),
    );
    async function showAttachment() {
      try {
        const ids = { id: ticketId, message_id: message.id };
        const { mime, data } = await request("support_attachment", ids);
        const src = `data:${mime};base64,${data}`;
        view.append(el("img", { src, alt: "Captura anexada ao chamado" }));
      } catch (error) {
        view.append(errorLine(textoDoErro(error)));
      }
    }
    view.classList.toggle("vx-support-message-admin", fromTeam);
    if (message.attachment) view.append(botaoVidro("Ver captura de tela", showAttachment));
    return view;
  }

  function show(id) {
    async function load() {
      const { ticket, messages } = await request("support_show", { id });
      const state = el("span", { class: "etiqueta" }, label(STATES, ticket.status));
      return [
        backToList(),
        card(el("div", { class: "acoes afastadas" }, el("h2", {}, ticketTitle(id, ticket)), state)),
        ...messages.map((message) => messageCard(id, message)),
        messageForm({
          title: "Responder neste chamado",
          minLength: 1,
          submitText: "Enviar resposta",
          send: (message) => request("support_reply", { id, ...message }).then(() => show(id)),
        }),
      ];
    }
    return loadView("Carregando chamado…", load, "Voltar");
  }

  return { list, show };
})();
