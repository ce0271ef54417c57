import { API, Refusal } from "../http.js";

const SUBJECTS = ["payment", "game", "live", "affiliate", "other"];
const MIN_FIRST_BODY = 10;
const GREETING = "Recebemos seu chamado. Esta resposta é automática, do servidor local de testes.";
const IMAGE_SIGNATURES = [
  ["image/png", /^\x89PNG/],
  ["image/jpeg", /^\xff\xd8\xff/],
  ["image/webp", /^RIFF.{4}WEBP/s],
];

const invalid = (field, message) => new Refusal(422, { errors: { [field]: [message] } });

function readImage(data) {
  if (data == null) return null;
  const start = Buffer.from(String(data).slice(0, 16), "base64").toString("latin1");
  const [mime] = IMAGE_SIGNATURES.find(([, signature]) => signature.test(start)) ?? [];
  if (!mime) throw invalid("attachment", "O anexo não é uma imagem válida.");
  return { mime, data };
}

function addMessage(ticket, sender, { body, attachment }, minLength = 1) {
  if (typeof body !== "string" || body.length < minLength) {
    throw invalid("body", "Descreva melhor o problema.");
  }
  const image = readImage(attachment);
  const created_at = new Date().toISOString();
  ticket.messages.push({ id: ticket.messages.length + 1, sender, created_at, body, image });
  ticket.updated_at = created_at;
  ticket.status = sender === "admin" ? "in_progress" : "open";
}

const summary = ({ id, subject, status, updated_at }) => ({ id, subject, status, updated_at });

/** Support tickets. The team greets each new one, so that a conversation has both sides. */
export default function tickets({ route, store, signedIn }) {
  const all = () => store.list("tickets");

  function ownTickets(call) {
    const { id } = signedIn(call);
    return all().filter((ticket) => ticket.accountId === id);
  }

  function ticketOf(call) {
    const ticket = ownTickets(call).find(({ id }) => id === Number(call.params.id));
    if (!ticket) throw new Refusal(404, "Chamado não encontrado.");
    return ticket;
  }

  route(`GET ${API}/support/tickets`, (call) => ({
    tickets: ownTickets(call).map(summary).reverse(),
  }));

  route(`POST ${API}/support/tickets`, (call) => {
    const accountId = signedIn(call).id;
    const { subject } = call.body;
    if (!SUBJECTS.includes(subject)) throw invalid("subject", "Escolha um assunto.");
    const ticket = { id: all().length + 1, accountId, subject, messages: [] };
    addMessage(ticket, "user", call.body, MIN_FIRST_BODY);
    addMessage(ticket, "admin", { body: GREETING });
    all().push(ticket);
    return { ticket: summary(ticket) };
  });

  route(`GET ${API}/support/tickets/:id`, (call) => {
    const ticket = ticketOf(call);
    const messages = ticket.messages.map(({ image, ...rest }) => ({
      ...rest,
      attachment: !!image,
    }));
    return { ticket: summary(ticket), messages };
  });

  route(`POST ${API}/support/tickets/:id/reply`, (call) => {
    const ticket = ticketOf(call);
    addMessage(ticket, "user", call.body);
    return { ticket: summary(ticket) };
  });

  route(`GET ${API}/support/tickets/:id/attachments/:message`, (call) => {
    const image = ticketOf(call).messages[call.params.message - 1]?.image;
    if (!image) throw new Refusal(404, "Anexo não encontrado.");
    return image;
  });

  return { answerTicket: (id, body) => addMessage(all()[id - 1], "admin", { body }) };
}
