#include "bridge/plateia.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include <fmt/format.h>

namespace vexlo::bridge {
namespace {

// Every entry of a list is drawn with the same chance, so a repeated one weighs more.
constexpr std::array PREFIXOS_NICK{
    "Vitor", "Ana",  "Player", "GamerBR", "Lucas", "Maria",  "Joao",    "Pedro", "Julia", "Enzo",
    "Sofia", "Davi", "Helena", "Miguel",  "Alice", "Arthur", "Laura",   "Theo",  "Bia",   "Rafa",
    "Nina",  "Gael", "Yuri",   "Isis",    "Caio",  "Leo",    "Nicolas", "Sarah"};
constexpr std::array SUFIXOS_NICK{"", "", "BR", "Games", "YT", "Roblox", "Ofc", "Real"};
constexpr std::array FRASES_COM_NICK{"meu nick é {n}", "{n} chegou", "sou eu, {n}", "{n} tá aqui",
                                     "coloca meu nick {n}"};
constexpr std::array FRASES_SEM_NICK{"kkkkk",   "boa live",      "salve galera",
                                     "kkkkkkk", "kd o presente", "kkkk que top"};
constexpr std::array RESPOSTAS_QUIZ{"a",  "b", "c", "d", "A", "B", "C", "D", "letra b",
                                    "c!", "D", "a", "1", "2", "3", "2", "1!"};

struct PresenteFalso {
  const char* name;
  int coins;
};
constexpr std::array<PresenteFalso, 4> PRESENTES_FALSOS{
    {{"Rose", 1}, {"Rosa", 10}, {"Hand Heart", 100}, {"Galaxy", 1000}}};

/// A game nick is shaped as a Roblox user name: 3 to 20 letters and digits.
constexpr std::size_t kNickMinimo = 3;
constexpr std::size_t kNickMaximo = 20;
constexpr int kMaiorNumeroDoNick = 9999;

/// Every prefix, suffix and number that the lists can join gives a nick of a valid length, so no
/// nick has to be cut or padded.
constexpr bool nicks_cabem() {
  const auto comprimento = [](const char* texto) { return std::string_view(texto).size(); };
  std::size_t menor = kNickMaximo;
  std::size_t maior = 0;
  for (const char* prefixo : PREFIXOS_NICK) {
    for (const char* sufixo : SUFIXOS_NICK) {
      menor = std::min(menor, comprimento(prefixo) + comprimento(sufixo));
      maior = std::max(maior, comprimento(prefixo) + comprimento(sufixo));
    }
  }
  std::size_t digitos = 1;
  for (int resto = kMaiorNumeroDoNick; resto >= 10; resto /= 10) ++digitos;
  return menor >= kNickMinimo && maior + digitos <= kNickMaximo;
}
static_assert(nicks_cabem());

constexpr std::array kPesos{1, 1, 1, 1, 2, 2, 4};
constexpr std::array kQuantidades{1, 1, 1, 5};
constexpr double kChanceDeResponder = 0.6;

// One draw in [0, 1) picks the action: the first of these that it lies below, else a gift.
constexpr double kAteComentario = 0.5;
constexpr double kAteCurtida = 0.72;
constexpr double kAteSeguir = 0.8;
constexpr double kAteCompartilhar = 0.85;

std::string minusculas(std::string texto) {
  for (char& c : texto) c = static_cast<char>(std::tolower(c));
  return texto;
}

Json comentario(Json user, std::string texto) {
  return evento("chat", std::move(user), {{"text", std::move(texto)}});
}

}  // namespace

template <class Lista>
const auto& Plateia::sortear(const Lista& lista) {
  return lista[inteiro(0, static_cast<int>(lista.size()) - 1)];
}

Plateia::Plateia(int quantos, bool quiz, std::mt19937::result_type semente)
    : acaso_(semente), quiz_(quiz), espectadores_(_gerar_pool_espectadores(quantos)) {
  std::vector<int> pesos(espectadores_.size());
  std::ranges::transform(espectadores_, pesos.begin(), &Espectador::peso);
  quem_age_ = {pesos.begin(), pesos.end()};
}

std::vector<Plateia::Espectador> Plateia::_gerar_pool_espectadores(int quantos) {
  std::vector<Espectador> pool;
  pool.reserve(quantos);
  for (int i = 1; i <= quantos; ++i) {
    const std::string prefixo = sortear(PREFIXOS_NICK);
    std::string nick_roblox = prefixo + sortear(SUFIXOS_NICK);
    if (fracao() < 0.5) nick_roblox += std::to_string(inteiro(1, kMaiorNumeroDoNick));
    pool.push_back({
        .tiktok_id = "mock" + std::to_string(i),
        .tiktok_nick = minusculas(prefixo) + std::to_string(inteiro(1, 999)),
        .nick_roblox = std::move(nick_roblox),
        .peso = sortear(kPesos),
    });
  }
  return pool;
}

Seconds Plateia::pausa(Seconds intervalo) {
  return intervalo * std::uniform_real_distribution(0.4, 1.6)(acaso_);
}

int Plateia::espectadores_agora() {
  return std::max(0, static_cast<int>(espectadores_.size()) + inteiro(-5, 5));
}

Json Plateia::agir(std::int64_t total_eventos) {
  Espectador& espectador = espectadores_[quem_age_(acaso_)];
  Json user = _usuario(espectador.tiktok_id, espectador.tiktok_nick);

  if (!std::exchange(espectador.apresentado, true)) {
    const auto frase = fmt::runtime(sortear(FRASES_COM_NICK));
    return comentario(std::move(user), fmt::format(frase, fmt::arg("n", espectador.nick_roblox)));
  }
  if (quiz_ && fracao() < kChanceDeResponder) {
    return comentario(std::move(user), sortear(RESPOSTAS_QUIZ));
  }

  const double sorte = fracao();
  if (sorte < kAteComentario) return comentario(std::move(user), sortear(FRASES_SEM_NICK));
  if (sorte < kAteCurtida) {
    return evento("like", std::move(user),
                  {{"count", inteiro(1, 20)}, {"total", total_eventos * 5}});
  }
  if (sorte < kAteSeguir) return evento("follow", std::move(user));
  if (sorte < kAteCompartilhar) return evento("share", std::move(user));
  const auto& [name, coins] = sortear(PRESENTES_FALSOS);
  return evento_presente(std::move(user), name, sortear(kQuantidades), coins);
}

double Plateia::fracao() {
  return std::uniform_real_distribution(0.0, 1.0)(acaso_);
}

int Plateia::inteiro(int minimo, int maximo) {
  return std::uniform_int_distribution(minimo, maximo)(acaso_);
}

}  // namespace vexlo::bridge
