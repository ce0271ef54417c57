import { randomBytes } from "node:crypto";
import { Refusal } from "./http.js";

const tokenOf = (call) => call.headers.authorization?.replace(/^Bearer /, "");

/** Who is signed in. Like the launcher, the stand-in keeps tokens in memory only. */
export class Sessions {
  #accounts = new Map();

  open(account) {
    const token = randomBytes(32).toString("base64url");
    this.#accounts.set(token, account);
    return token;
  }

  close(call) {
    this.#accounts.delete(tokenOf(call));
  }

  accountOf(call) {
    const account = this.#accounts.get(tokenOf(call));
    if (!account) throw new Refusal(401, "Sessão expirada.");
    return account;
  }
}
