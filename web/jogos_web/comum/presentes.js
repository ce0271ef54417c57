/* global module */

// The gifts that a streamer can configure, and what a gift stands for on the stage.
(() => {
  const presente = (chave, api, nome, moedas, icone) => ({ chave, api, nome, moedas, icone });

  const PRESENTES_TIKTOK = [
    // The key carries the price so that the 1-coin rose never mixes with the 10-coin one.
    presente("rose:1", "Rose", "Rosa", 1, "🌹"),
    presente("tiktok", "TikTok", "TikTok", 1, "🎵"),
    presente("gg", "GG", "GG", 1, "🎮"),
    presente("white rose", "White Rose", "Rosa branca", 1, "🌹"),
    presente("finger heart", "Finger Heart", "Coração com os dedos", 5, "🫰"),
    presente("rosa", "Rosa", "Rosa", 10, "🌹"),
    presente("perfume", "Perfume", "Perfume", 20, "🧴"),
    presente("doughnut", "Doughnut", "Rosquinha", 30, "🍩"),
    presente("hand heart", "Hand Heart", "Mãos de coração", 100, "🫶"),
    presente("sunglasses", "Sunglasses", "Óculos", 199, "🕶️"),
    presente("corgi", "Corgi", "Corgi", 299, "🐶"),
    presente("galaxy", "Galaxy", "Galáxia", 1000, "🌌"),
    presente("lion", "Lion", "Leão", 29999, "🦁"),
    presente("tiktok universe", "TikTok Universe", "Universo", 44999, "🪐"),
  ];

  const OUTROS_SIMBOLOS = [
    ["ice cream cone", "🍦"],
    ["hat and mustache", "🎩"],
    ["confetti", "🎊"],
    ["money gun", "💸"],
    ["interstellar", "🚀"],
    ["heart me", "💗"],
    ["cap", "🧢"],
    ["hand hearts", "🫶"],
  ];

  const chaveDoNome = (nome) =>
    String(nome ?? "")
      .trim()
      .toLowerCase();

  // Where a name repeats, the later entry wins.
  const SIMBOLOS = new Map([
    ...OUTROS_SIMBOLOS,
    ...PRESENTES_TIKTOK.map(({ nome, icone }) => [chaveDoNome(nome), icone]),
    ...PRESENTES_TIKTOK.map(({ api, icone }) => [chaveDoNome(api), icone]),
  ]);

  const simboloDoPresente = (nome) => SIMBOLOS.get(chaveDoNome(nome)) ?? "🎁";

  /** What the streamer saved for this gift: by name and price, else by name alone. */
  function escolhaDoPresente(escolhas, nome, moedas) {
    if (!escolhas || !nome) return undefined;
    const salva = (chave) => (Object.hasOwn(escolhas, chave) ? escolhas[chave] : undefined);
    return salva(`${chaveDoNome(nome)}:${moedas}`) ?? salva(chaveDoNome(nome));
  }

  /** The tier of a send: the streamer's choice, else the last that its coins reach, else -1. */
  function faixaDoPresente(faixas, total, escolhida = null) {
    return escolhida ?? faixas.findLastIndex(({ moedas }) => moedas <= total);
  }

  /** The author of test gifts. */
  function nomeDeTeste() {
    const arroba = new URLSearchParams(globalThis.location?.search).get("arroba") ?? "";
    return arroba.replace(/^@/, "").trim() || "live";
  }

  const nomes = {
    PRESENTES_TIKTOK,
    escolhaDoPresente,
    faixaDoPresente,
    simboloDoPresente,
    nomeDeTeste,
  };
  Object.assign(globalThis, nomes);
  if (typeof module === "object") module.exports = nomes;
})();
