export const API = "/api/v1/launcher";

/** Thrown by a route to answer with an error status and a message, or a whole JSON body. */
export class Refusal extends Error {
  constructor(status, reason) {
    super(`HTTP ${status}`);
    this.status = status;
    this.body = typeof reason === "string" ? { message: reason } : reason;
  }
}

/** Answers with bytes and their declared length. */
export function send(response, status, type, body) {
  response.writeHead(status, { "Content-Type": type, "Content-Length": Buffer.byteLength(body) });
  response.end(body);
}

export function sendJson(response, status, value) {
  send(response, status, "application/json", JSON.stringify(value));
}

/** The request's JSON body; an empty object when it has none. */
export async function readBody(request) {
  const chunks = [];
  for await (const chunk of request) chunks.push(chunk);
  try {
    return (chunks.length > 0 && JSON.parse(Buffer.concat(chunks))) || {};
  } catch {
    throw new Refusal(400, "Pedido ilegível.");
  }
}

/**
 * Routes are named "METHOD /path", where ":name" takes one segment and "*name" all that follow.
 * The route added last wins.
 */
export class Router {
  #routes = [];

  add(name, handler) {
    const source = name
      .replaceAll(".", "\\.")
      .replace(/:(\w+)/g, "(?<$1>[^/]+)")
      .replace(/\*(\w+)/g, "(?<$1>.+)");
    this.#routes.unshift({ pattern: new RegExp(`^${source}$`), handler });
  }

  find(method, path) {
    for (const { pattern, handler } of this.#routes) {
      const match = pattern.exec(`${method} ${path}`);
      if (match) return { handler, params: { ...match.groups } };
    }
    throw new Refusal(404, "Endereço desconhecido.");
  }
}
