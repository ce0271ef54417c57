/* global el, limitar */
/* exported Campo */

/**
 * The fields of a settings panel. Each is bound to a dotted path of the configuration: `criar`
 * makes its input for the current value, and `ler` reads the input back.
 */
const Campo = {
  /** Trimmed text. */
  texto(rotulo, caminho) {
    return {
      rotulo,
      caminho,
      criar: (valor) => Object.assign(el("input"), { type: "text", value: valor ?? "" }),
      ler: (entrada) => entrada.value.trim(),
    };
  },

  /** Texts separated by commas. */
  lista(rotulo, caminho) {
    const texto = Campo.texto(rotulo, caminho);
    return {
      ...texto,
      criar: (itens) => texto.criar(itens?.join(", ")),
      ler: (entrada) =>
        entrada.value
          .split(",")
          .map((item) => item.trim())
          .filter(Boolean),
    };
  },

  cor(rotulo, caminho) {
    const criar = (value) => Object.assign(el("input"), { type: "color", value });
    return { ...Campo.texto(rotulo, caminho), criar };
  },

  /** A check box; a `travado` one cannot be changed. */
  marca(rotulo, caminho, { travado = false } = {}) {
    return {
      rotulo,
      caminho,
      criar: (checked) =>
        Object.assign(el("input"), { type: "checkbox", checked, disabled: travado }),
      ler: (entrada) => entrada.checked,
    };
  },

  /**
   * A number, rounded to `casas` decimals when that is given, then held between `min` and `max`.
   * It is a text input because a number input drops the decimal comma under most locales; the
   * arrow keys still move it by `passo`.
   */
  numero(rotulo, caminho, { min = -Infinity, max = Infinity, casas = 10, passo = 1, padrao } = {}) {
    const escrito = (numero) => String(numero).replace(".", ",");
    const ler = (entrada, soma = 0) => {
      const numero = Number(entrada.value.replace(",", ".")) + soma;
      return limitar(Number.isFinite(numero) ? Number(numero.toFixed(casas)) : 0, min, max);
    };
    const criar = (valor) => {
      const entrada = Campo.texto().criar(escrito(valor ?? padrao ?? 0));
      entrada.inputMode = "decimal";
      entrada.onkeydown = ({ key }) => {
        if (key === "ArrowUp") entrada.value = escrito(ler(entrada, passo));
        if (key === "ArrowDown") entrada.value = escrito(ler(entrada, -passo));
      };
      return entrada;
    };
    return { rotulo, caminho, criar, ler };
  },

  /** A whole number that is not negative, unless the options say otherwise. */
  inteiro(rotulo, caminho, opcoes) {
    return Campo.numero(rotulo, caminho, { min: 0, casas: 0, ...opcoes });
  },
};
