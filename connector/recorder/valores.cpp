/*
 * Reads loosely typed JSON values as numbers and texts, and adds them up. The lookups by key go
 * through procurar, which tells an absent member from a null one, and then convert what they
 * found; a value that does not fit ends in recusar, which throws. Integers stay 64-bit and are
 * refused on overflow, while fractions are summed apart as doubles.
 */
#include "recorder/valores.hpp"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <re2/re2.h>

namespace vexlo::recorder {
namespace {

using Limites = std::numeric_limits<std::int64_t>;

// Being noreturn, it lets inteiro end in this call without returning a value.
[[noreturn]] void recusar(const Json& valor, const std::string& esperado) {
  throw std::runtime_error("a gravação traz " + json_text(valor) + " onde devia haver " + esperado);
}

const Json* procurar(const Json& objeto, std::string_view chave) {
  // Null or an empty array counts as an object without members, but a filled array or a nonzero
  // number is refused on the next line.
  if (!verdadeiro(objeto)) return nullptr;
  if (!objeto.is_object()) recusar(objeto, "um objeto");
  const auto achado = objeto.find(chave);
  return achado == objeto.end() ? nullptr : &*achado;
}

Numero numero(const Json& valor) {
  if (valor.is_boolean()) return std::int64_t{valor.get<bool>()};
  if (!valor.is_number()) recusar(valor, "um número");
  // An unsigned value above the signed range turns negative when read as signed: 2^63 becomes
  // -2^63, and is therefore returned as a double.
  const bool enorme = valor.is_number_unsigned() && valor.get<std::int64_t>() < 0;
  if (valor.is_number_float() || enorme) return valor.get<double>();
  return valor.get<std::int64_t>();
}

std::int64_t inteiro(const Json& valor) {
  if (valor.is_string()) {
    static const RE2 kDecimal(R"(\s*([+-]?\d+)\s*)");
    std::int64_t lido = 0;
    // The match also fails when the digits do not fit in 64 bits, so such a text is refused below.
    if (RE2::FullMatch(valor.get_ref<const std::string&>(), kDecimal, &lido)) return lido;
  } else {
    const Numero lido = numero(valor);
    if (const auto* exato = std::get_if<std::int64_t>(&lido)) return *exato;
    // As a double the limit rounds up to 2^63, hence the strict comparison. NaN and the infinities
    // fail it too. 2.9 is cut to 2 and -2.9 to -2.
    if (std::abs(real(lido)) < static_cast<double>(Limites::max())) {
      return static_cast<std::int64_t>(real(lido));
    }
  }
  recusar(valor, "um número inteiro");
}

}  // namespace

double real(Numero numero) {
  return std::visit([](auto valor) { return static_cast<double>(valor); }, numero);
}

bool verdadeiro(const Json& valor) {
  if (valor.is_string()) return !valor.get_ref<const std::string&>().empty();
  // NaN differs from zero and so counts as true.
  if (valor.is_boolean() || valor.is_number()) return real(numero(valor)) != 0;
  return !valor.empty();
}

const Json& membro(const Json& objeto, std::string_view chave) {
  // Static because a reference to it is returned. Otherwise the reference points into `objeto`,
  // which must outlive its use.
  static const Json kNulo;
  const Json* valor = procurar(objeto, chave);
  return valor != nullptr ? *valor : kNulo;
}

Numero numero_de(const Json& objeto, std::string_view chave, std::int64_t padrao) {
  const Json* valor = procurar(objeto, chave);
  return valor != nullptr ? numero(*valor) : padrao;
}

std::int64_t inteiro_de(const Json& objeto, std::string_view chave) {
  const Json* valor = procurar(objeto, chave);
  return valor != nullptr ? inteiro(*valor) : 0;
}

std::string texto_ou(const Json& valor, std::string_view padrao) {
  if (valor.is_structured() && verdadeiro(valor)) recusar(valor, "um texto");
  return escrito_ou(valor, padrao);
}

std::string escrito_ou(const Json& valor, std::string_view padrao) {
  if (!verdadeiro(valor)) return std::string(padrao);
  return valor.is_string() ? valor.get<std::string>() : json_text(valor);
}

void Soma::somar(Numero parcela) {
  if (const auto* exata = std::get_if<std::int64_t>(&parcela)) {
    inteiros_ = soma_exata(inteiros_, *exata);
    return;
  }
  // Neumaier's summation: keep what the addition rounds away from the smaller term.
  const double termo = real(parcela);
  // For 1, 1e100, 1, -1e100 the plain sum ends at 0, but the compensation has gathered both ones,
  // and total gives 2.
  const double soma = fracoes_ + termo;
  // With an infinite sum the differences could become NaN and turn the infinite total into NaN.
  if (std::isfinite(soma)) {
    compensacao_ += std::abs(fracoes_) >= std::abs(termo) ? (fracoes_ - soma) + termo
                                                          : (termo - soma) + fracoes_;
  }
  fracoes_ = soma;
  fracionaria_ = true;
}

Numero Soma::total() const {
  if (!fracionaria_) return inteiros_;
  // Works on a copy, so that the integers are not counted again if total is called twice or more
  // terms follow.
  Soma tudo = *this;
  tudo.somar(static_cast<double>(inteiros_));
  return tudo.fracoes_ + tudo.compensacao_;
}

std::int64_t soma_exata(std::int64_t a, std::int64_t b) {
  // Moving b to the other side keeps the test itself from overflowing: a = max, b = 1 compares max
  // with max - 1 and is refused.
  if (b > 0 ? a > Limites::max() - b : a < Limites::min() - b) recusar(b, "um número menor");
  return a + b;
}

}  // namespace vexlo::recorder
