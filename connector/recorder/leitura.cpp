/*
 * Turns a recording into a walk over its JSON values. Each call of the returned function opens the
 * file afresh, splits it into lines and passes on those that parse.
 */
#include "recorder/leitura.hpp"

#include <cerrno>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "recorder/json_lenient.hpp"

namespace vexlo::recorder {
namespace {

bool e_utf8(std::string_view texto) {
  try {
    // With its default error handler dump throws type_error on invalid UTF-8, which makes it the
    // check.
    static_cast<void>(Json(texto).dump());
    return true;
  } catch (const Json::type_error&) {
    return false;
  }
}

/// Shows the visitor each line, whether LF, CR LF or a lone CR ends it.
void cada_linha(std::istream& arquivo, const std::function<void(std::string_view)>& visitar) {
  for (std::string trecho; std::getline(arquivo, trecho);) {
    for (std::string_view resto = trecho; !resto.empty();) {
      const std::string_view linha = resto.substr(0, resto.find('\r'));
      visitar(linha);
      // "a\rb" is shown as "a" and then "b"; min keeps the last step inside the text when no CR
      // follows.
      resto.remove_prefix(std::min(resto.size(), linha.size() + 1));
    }
  }
}

}  // namespace

Linhas ler_jsonl(std::string caminho) {
  return [caminho = std::move(caminho)](const auto& visitar) {
    std::ifstream arquivo(caminho, std::ios::binary);
    cada_linha(arquivo, [&](std::string_view linha) {
      if (const auto valor = parse_lenient(linha)) {
        visitar(*valor);
      } else if (!e_utf8(linha)) {
        throw std::runtime_error("a gravação " + caminho + " não é texto UTF-8");
      }
    });
    // A file that did not open never reaches its end, so it is reported here too.
    if (!arquivo.eof()) {
      throw std::system_error(errno, std::generic_category(), "não deu pra ler " + caminho);
    }
  };
}

}  // namespace vexlo::recorder
