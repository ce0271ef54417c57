#pragma once

#include <fstream>
#include <string>
#include <string_view>

#include "recorder/json_text.hpp"

namespace vexlo::recorder {

/// The recording of one run: a packet a line, in <data folder>/<destino>/<nome>_<minute>.jsonl.
/// Every failure is thrown as std::system_error.
class Gravador {
 public:
  /// An `anonimo` recording holds a code in place of each viewer.
  Gravador(std::string_view destino, std::string_view nome, bool anonimo = false);

  const std::string& caminho() const { return caminho_; }

  /// When this returns the line is with the operating system, so a kill cannot lose it.
  void gravar(const Json& pacote);

  void fechar();

 private:
  void escrever_linha(std::string texto);
  void conferir() const;

  std::string caminho_;
  bool anonimo_;
  std::ofstream arquivo_;
};

}  // namespace vexlo::recorder
