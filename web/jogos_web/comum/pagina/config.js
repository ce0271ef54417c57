/* exported Armazem, clonar, mesclar, criarConfig */

/** Records in the page's local storage, which may be missing, full or spoilt. */
const Armazem = {
  AVISO_DE_RECUSA: "Não deu pra salvar neste aparelho.",

  ler(chave) {
    try {
      const registro = JSON.parse(localStorage.getItem(chave));
      return ehRegistro(registro) ? registro : {};
    } catch {
      return {};
    }
  },

  /** False when the storage refuses. */
  gravar(chave, registro) {
    try {
      localStorage.setItem(chave, JSON.stringify(registro));
      return true;
    } catch {
      return false;
    }
  },

  remover(chave) {
    try {
      localStorage.removeItem(chave);
    } catch {
      // A storage that cannot be reached holds nothing to remove.
    }
  },
};

function ehRegistro(valor) {
  return typeof valor === "object" && valor !== null && !Array.isArray(valor);
}

function clonar(valor) {
  return JSON.parse(JSON.stringify(valor));
}

/** Records merge by key and lists of records by position; anything else is replaced whole. */
function mesclar(base, extra) {
  const composto = (item) => ehRegistro(item) || Array.isArray(item);
  if (Array.isArray(base) && Array.isArray(extra) && base.every(composto)) {
    return base.map((item, i) => mesclar(item, extra[i]));
  }
  if (ehRegistro(base) && ehRegistro(extra)) {
    const mesclados = Object.entries(extra).map(([chave, valor]) => [
      chave,
      Object.hasOwn(base, chave) ? mesclar(base[chave], valor) : valor,
    ]);
    return { ...base, ...Object.fromEntries(mesclados) };
  }
  return extra === undefined ? base : extra;
}

/** Records merge by key; a saved list, of records too, replaces the preset's whole. */
function sobrepor(base, extra) {
  if (!ehRegistro(base) || !ehRegistro(extra)) return extra === undefined ? base : extra;
  const sobrepostos = Object.entries(extra).map(([chave, valor]) => [
    chave,
    Object.hasOwn(base, chave) ? sobrepor(base[chave], valor) : valor,
  ]);
  return { ...base, ...Object.fromEntries(sobrepostos) };
}

/** The page's URL parameters. Each reader gives null for one that is absent or unusable. */
function parametrosDaPagina() {
  const parametros = new URLSearchParams(location.search);
  return {
    texto: (nome) => parametros.get(nome),
    ligado: (nome) => (parametros.has(nome) ? parametros.get(nome) !== "0" : null),
    numero(nome) {
      const numero = Number(parametros.get(nome)?.trim() || NaN);
      return Number.isFinite(numero) ? numero : null;
    },
  };
}

/**
 * A game's `Config`: its defaults (`base`), then a preset, then what its panel saved, then the URL.
 * `limparSalvo` may mend a saved record; `ajustar(config, url)` has the last word. With
 * `listasInteiras` a saved list replaces the preset's whole, else lists of records merge by position.
 */
function criarConfig(descricao) {
  const { prefixo, presets, presetPadrao, base = {}, limparSalvo, ajustar } = descricao;
  const sobreOSalvo = descricao.listasInteiras ? sobrepor : mesclar;

  const PORTA_PADRAO = 8765;

  function lerOpcoes(url) {
    return {
      demo: url.texto("demo") === "1",
      porta: url.numero("ws") || PORTA_PADRAO,
      formato: ["vertical", "horizontal"].find((nome) => nome === url.texto("formato")) ?? null,
      semente: url.numero("semente"),
    };
  }

  function lerSalvo(chave) {
    const salvo = Armazem.ler(prefixo + chave);
    limparSalvo?.(salvo);
    return salvo;
  }

  function carregar() {
    const url = parametrosDaPagina();
    const chave = Object.hasOwn(presets, url.texto("preset")) ? url.texto("preset") : presetPadrao;
    const config = sobreOSalvo(clonar(mesclar(base, presets[chave])), lerSalvo(chave));
    config.som = url.ligado("som") ?? config.som;
    if ("narrador" in config) config.narrador = url.ligado("narrador") ?? config.narrador;
    ajustar?.(config, url);
    return { chave, config, opcoes: lerOpcoes(url) };
  }

  return {
    PREFIXO: prefixo,
    PADRAO: base,
    carregar,
    lerSalvo,
    salvar: (chave, config) => Armazem.gravar(prefixo + chave, config),
    restaurar: (chave) => Armazem.remover(prefixo + chave),
  };
}
