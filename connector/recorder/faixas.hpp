#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>

// What the summary sorts a gift under: its price band and the game mode of its instant.
namespace vexlo::recorder {

/// A band of one gift's price. These are not the games' tiers, which go by the whole send.
struct Faixa {
  std::int64_t minimo;
  std::int64_t maximo;
  std::string_view nome;
};

inline constexpr std::array<Faixa, 5> FAIXAS{{
    {1, 1, "1 (rosa)"},
    {2, 9, "2–9"},
    {10, 99, "10–99"},
    {100, 999, "100–999"},
    {1000, std::numeric_limits<std::int64_t>::max(), "1000+"},
}};

/// The name of a unit price's band, "0" when it is in none.
std::string_view _faixa(std::int64_t moedas);

/// From the instant `ts` on, the game mode `modo` was played.
struct InicioDeModo {
  double ts;
  std::string modo;
};

inline constexpr std::string_view SEM_MODO = "sem registro";

/// The last mode that began at or before `ts`. `modos` is in ascending order.
std::string_view _modo_em(std::span<const InicioDeModo> modos, double ts);

}  // namespace vexlo::recorder
