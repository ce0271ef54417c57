#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vexlo::recorder {

/// Sums by name that remember which name came first, since that breaks ties.
class Placar {
 public:
  using Linha = std::pair<std::string, std::int64_t>;

  void somar(std::string_view nome, std::int64_t valor);

  /// The sum of a name; 0 when it never came.
  std::int64_t de(std::string_view nome) const;

  /// Every name with its sum, largest first.
  std::vector<Linha> ranking() const;

 private:
  std::vector<Linha> linhas_;
  std::unordered_map<std::string, std::size_t> posicoes_;
};

}  // namespace vexlo::recorder
