import { send } from "../http.js";

export const INVITE_PATH = "/convite/comunidade";

/** Stands where the messaging service's invite page would be. */
export default function community({ route }) {
  route(`GET ${INVITE_PATH}`, (call, response) => {
    send(response, 200, "text/plain; charset=utf-8", "Aqui abriria o convite para o grupo.");
  });
}
