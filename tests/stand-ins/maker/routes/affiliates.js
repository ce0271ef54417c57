import { API, Refusal } from "../http.js";

const RATE_PERCENT = 20;
const MIN_PAYOUT_CENTS = 1000;
const DAY_MS = 86_400_000;
const PIX_KEYS = new Map([
  ["cpf", /^\d{11}$/],
  ["cnpj", /^\d{14}$/],
  ["email", /^\S+@\S+$/],
  ["telefone", /^\+?\d{10,13}$/],
  ["aleatoria", /^[\da-f-]{32,36}$/i],
]);

const inDays = (days) => new Date(Date.now() + days * DAY_MS).toISOString();
const withStatus = (entries, status) => entries.filter((entry) => entry.status === status);
const total = (entries) => entries.reduce((sum, entry) => sum + entry.amount_cents, 0);

/** Nothing is ever sold here, so each new affiliate gets sales to look at and to be paid for. */
const sampleCommissions = () => [
  { id: 3, status: "pending", amount_cents: 1980, available_at: inDays(5) },
  { id: 2, status: "available", amount_cents: 1980, available_at: inDays(-2) },
  { id: 1, status: "available", amount_cents: 3960, available_at: inDays(-9) },
];

export default function affiliates({ route, store, signedIn }) {
  function affiliateOf(call) {
    const { id } = signedIn(call);
    return store.list("affiliates").find((affiliate) => affiliate.accountId === id);
  }

  route(`GET ${API}/affiliate`, (call) => {
    const affiliate = affiliateOf(call);
    if (!affiliate) return { status: "not_requested", rate_percent: RATE_PERCENT };
    const { code, commissions, payouts } = affiliate;
    return {
      status: "active",
      rate_percent: RATE_PERCENT,
      referrals: store.list("accounts").filter((account) => account.referralCode === code).length,
      sales: commissions.length,
      pending_cents: total(withStatus(commissions, "pending")),
      available_cents: total(withStatus(commissions, "available")),
      link: `https://${call.headers.host}/r/${code}`,
      commissions,
      payouts,
    };
  });

  route(`POST ${API}/affiliate/apply`, (call) => {
    const accountId = signedIn(call).id;
    if (!affiliateOf(call)) {
      const code = `VEXLO${accountId}`;
      store
        .list("affiliates")
        .push({ accountId, code, commissions: sampleCommissions(), payouts: [] });
    }
    return { status: "active" };
  });

  route(`POST ${API}/affiliate/payout`, (call) => {
    const affiliate = affiliateOf(call);
    const available = withStatus(affiliate?.commissions ?? [], "available");
    const amount_cents = total(available);
    if (amount_cents < MIN_PAYOUT_CENTS) throw new Refusal(422, "Saldo insuficiente para saque.");
    if (!PIX_KEYS.get(call.body.pix_key_type)?.test(call.body.pix_key)) {
      throw new Refusal(422, {
        errors: { pix_key: ["Chave Pix inválida para o tipo escolhido."] },
      });
    }
    for (const commission of available) commission.status = "reserved";
    const id = affiliate.payouts.length + 1;
    affiliate.payouts.unshift({ id, status: "requested", amount_cents, created_at: inDays(0) });
    return { payout: affiliate.payouts[0] };
  });
}
