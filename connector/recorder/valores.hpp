#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "recorder/json_text.hpp"

// How the statistics read the values of a recording, which anybody may have edited. A value of
// the wrong kind is thrown as std::runtime_error.
namespace vexlo::recorder {

/// A number that keeps its kind, because the report prints 52 and 52.0 differently.
using Numero = std::variant<std::int64_t, double>;

double real(Numero numero);

/// False for null, false, zero and every empty text, array or object.
bool verdadeiro(const Json& valor);

/// The member of an object, or null when it is absent or `objeto` counts as false.
const Json& membro(const Json& objeto, std::string_view chave);

/// A member as a number. `padrao` stands for an absent member, not for null.
Numero numero_de(const Json& objeto, std::string_view chave, std::int64_t padrao = 0);

/// A member cut to a whole number, also from a text such as " 10 "; 0 when it is absent.
std::int64_t inteiro_de(const Json& objeto, std::string_view chave);

/// A plain value as a text, or `padrao` when it counts as false.
std::string texto_ou(const Json& valor, std::string_view padrao);

/// Any value as a text, an array or an object as its JSON text, or `padrao` when it counts as
/// false. For what is only shown, where an odd value must not cost the whole report.
std::string escrito_ou(const Json& valor, std::string_view padrao);

/// A sum that is exact while its terms are integers, and compensated once they are not.
class Soma {
 public:
  void somar(Numero parcela);
  Numero total() const;

 private:
  std::int64_t inteiros_ = 0;
  bool fracionaria_ = false;
  double fracoes_ = 0;
  double compensacao_ = 0;
};

/// a + b, refusing a result beyond 64 bits.
std::int64_t soma_exata(std::int64_t a, std::int64_t b);

}  // namespace vexlo::recorder
