import { API, Refusal } from "../http.js";

const MAX_SESSIONS = 20;

/** Summaries of lives. One that is sent again, because its answer was lost, is kept once. */
export default function metrics({ route, store, signedIn }) {
  const kept = () => store.list("metrics");

  route(`POST ${API}/metrics/sessions`, (call) => {
    const accountId = signedIn(call).id;
    const { sessions } = call.body;
    if (!Array.isArray(sessions) || sessions.length > MAX_SESSIONS) {
      throw new Refusal(422, "Lista de sessões inválida.");
    }
    for (const session of sessions) {
      if (!kept().some(({ id }) => id === session.id)) kept().push({ ...session, accountId });
    }
    return { accepted: sessions.length };
  });

  return { reportedLives: kept };
}
