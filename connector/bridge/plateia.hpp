#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bridge/pacote.hpp"

namespace vexlo::bridge {

/// A fixed population of fake viewers and what they do. Knows nothing of time or of the feed.
class Plateia {
 public:
  /// With `quiz`, most of the chat answers A, B, C or D.
  Plateia(int quantos, bool quiz, std::mt19937::result_type semente);

  /// A pause between two actions, around the mean `intervalo`.
  Seconds pausa(Seconds intervalo);

  /// A viewer count near the population's size.
  int espectadores_agora();

  /// The packet of the run's action number `total_eventos`, counted from 1.
  Json agir(std::int64_t total_eventos);

 private:
  struct Espectador {
    std::string tiktok_id;
    std::string tiktok_nick;
    std::string nick_roblox;
    int peso;
    bool apresentado = false;
  };

  std::vector<Espectador> _gerar_pool_espectadores(int quantos);
  double fracao();
  int inteiro(int minimo, int maximo);
  template <class Lista>
  const auto& sortear(const Lista& lista);

  std::mt19937 acaso_;
  bool quiz_;
  std::vector<Espectador> espectadores_;
  std::discrete_distribution<std::size_t> quem_age_;
};

}  // namespace vexlo::bridge
