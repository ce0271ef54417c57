/* global el, hashTexto */
/* exported criarAvatar */

/** A viewer's round badge, 1em wide: the picture once it has loaded, the initial until then. */
const criarAvatar = (() => {
  const CORES = "#3B4C7A #6B3F7A #2F6E73 #7A5A2F #4F6B2F #7A2F4A #2F4F7A #5E5E6E".split(" ");
  const FOTOS_LEMBRADAS = 2000;
  /** A picture that has loaded before shows at once, so the initial never flashes. */
  const carregadas = new Set();

  function criarFoto(endereco) {
    const foto = Object.assign(el("img"), { alt: "", referrerPolicy: "no-referrer" });
    foto.hidden = !carregadas.has(endereco);
    foto.onerror = () => foto.remove();
    foto.onload = () => {
      foto.hidden = false;
      if (carregadas.size >= FOTOS_LEMBRADAS) carregadas.delete(carregadas.values().next().value);
      carregadas.add(endereco);
    };
    return Object.assign(foto, { src: endereco });
  }

  return ({ id, nick, avatar }) => {
    const inicial = nick?.match(/[\p{L}\p{N}]/u)?.[0].toUpperCase() ?? "?";
    const foto = /^https?:\/\//.test(avatar) && criarFoto(avatar);
    const selo = el("span", "avatar", el("span", "", inicial), foto);
    selo.style.backgroundColor = CORES[hashTexto(id || nick) % CORES.length];
    return selo;
  };
})();
