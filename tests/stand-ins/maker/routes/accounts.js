import { randomBytes, scryptSync, timingSafeEqual } from "node:crypto";
import { API, Refusal } from "../http.js";
import { INVITE_PATH } from "./community.js";

const MIN_PASSWORD_LENGTH = 12;

const hash = (password, salt) => scryptSync(String(password), salt, 32);
const normalEmail = (email) => String(email).trim().toLowerCase();

function hasPassword(account, password) {
  return timingSafeEqual(hash(password, account.salt), Buffer.from(account.passwordHash, "hex"));
}

function requireField(field, valid, complaint) {
  if (!valid) throw new Refusal(422, { message: complaint, errors: { [field]: [complaint] } });
}

export default function accounts({ route, store, sessions, signedIn, origin }) {
  const all = store.list("accounts");
  const findAccount = (email) => all.find((account) => account.email === normalEmail(email));

  function addAccount({ name, email, password, phone = "", referralCode = "" }) {
    const salt = randomBytes(16).toString("hex");
    const passwordHash = hash(password, salt).toString("hex");
    const id = all.length + 1;
    all.push({ id, name, email: normalEmail(email), phone, referralCode, salt, passwordHash });
    return all.at(-1);
  }

  route(`POST ${API}/register`, ({ body }) => {
    const { name = "", email = "", phone = "", password = "" } = body;
    requireField("name", name.trim(), "Informe seu nome completo.");
    requireField("email", /^[^@\s]+@[^@\s]+$/.test(email), "Informe um e-mail válido.");
    requireField("email", !findAccount(email), "Este e-mail já tem uma conta.");
    requireField("phone", /^\d{10,11}$/.test(phone), "Informe o telefone com DDD.");
    requireField("password", password.length >= MIN_PASSWORD_LENGTH, "A senha é curta demais.");
    requireField("password", password === body.password_confirmation, "As senhas não coincidem.");
    const account = addAccount({ name, email, phone, password, referralCode: body.referral_code });
    return { token: sessions.open(account) };
  });

  route(`POST ${API}/login`, ({ body }) => {
    const account = findAccount(body.email);
    const known = account && hasPassword(account, body.password);
    requireField("email", known, "E-mail ou senha incorretos.");
    return { token: sessions.open(account) };
  });

  route(`GET ${API}/account`, (call) => {
    const { id, name, email } = signedIn(call);
    const network_url = origin + INVITE_PATH;
    return { logado: true, user_id: id, name, email, versao: "0.4.5", network_url };
  });

  route(`POST ${API}/logout`, (call) => {
    sessions.close(call);
    return {};
  });

  return { addAccount };
}
