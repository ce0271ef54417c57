#include "core/game_windows.hpp"

#include <algorithm>
#include <string_view>

#include <fmt/core.h>

#include "shell/command_error.hpp"
#include "shell/labels.hpp"

namespace vexlo::core {
namespace {

using shell::CommandError;

struct Game {
  std::string_view id;
  std::string_view title;
};

/// Not every game is shipped: a content update can bring the others.
constexpr Game game_titles[] = {
    {"flappy", "Voa, Tuca!"},
    {"pipa", "Pipa Combate"},
    {"bolinha", "Chuva de Bolinha"},
    {"racha", "Racha da Live"},
    {"chefao", "Chefão Coletivo"},
    {"escalada", "Escalada"},
    {"batalha", "Batalha de Torres"},
    {"urna", "Disputa da Live"},
    {"presidencial", "Corrida da Live"},
    {"caiounaocai", "Cai ou Não Cai?"},
    {"davigolias", "Davi x Golias"},
    {"empurra", "Empurra-Empurra"},
    {"torcida", "Maior Torcida do Brasil"},
    {"penaltis", "Penaltis da Live"},
    {"pebolim", "Rebolim Gigante"},
    {"embaixadinha", "Direvuzerizo Zuvereri 25"},
    {"pinball", "Pinball Gigante"},
    {"aquario", "Aquario da Live"},
};

constexpr shell::Size kGameSize{540, 960};
constexpr shell::Size kGameMinimumSize{360, 600};

/// A function of `advanced`. A game builds its gear or panel some time after its page has loaded.
constexpr std::string_view kConfigureFunction = R"js((advanced) => {
  let tries = 0;
  const timer = setInterval(() => {
    const gear = document.querySelector(".qp-cfg-botao");
    if (gear) {
      clearInterval(timer);
      gear.click();
      if (advanced) document.querySelector(".qp-cfg-avancado")?.click();
    } else if (typeof Painel !== "undefined") {
      clearInterval(timer);
      Painel.alternar(true);
    } else if (++tries > 100) {
      clearInterval(timer);
    }
  }, 100);
})js";

/// The name under which the broadcasting program lists the window.
std::string game_window_title(std::string_view title) {
  return fmt::format("Vexlo - {}", title);
}

}  // namespace

void game_open(shell::Shell& shell, const online::GameUpdates& content, std::uint16_t feed_port,
               const std::string& id, bool demo) {
  const auto* game = std::ranges::find(game_titles, id, &Game::id);
  const auto page = fmt::format("jogos_web/{}/index.html", id);
  if (game == std::end(game_titles) ||
      !std::filesystem::is_regular_file(content.content_dir / page)) {
    throw CommandError("Jogo não disponível nesta versão.");
  }
  shell.open_window({.label = shell::game_label(id),
                     .address = fmt::format("http://127.0.0.1:{}/{}?demo={:d}&ws={}", content.port,
                                            page, demo, feed_port),
                     .title = game_window_title(game->title),
                     .size = kGameSize,
                     .minimum_size = kGameMinimumSize});
}

void game_config(shell::Shell& shell, const std::string& id, bool advanced) {
  if (std::ranges::count(shell::game_window_ids(shell), id) == 0) {
    throw CommandError("Abra o jogo antes de configurar.");
  }
  const auto label = shell::game_label(id);
  shell.run_script(label, fmt::format("({})({});", kConfigureFunction, advanced));
  shell.focus_window(label);
}

}  // namespace vexlo::core
