/*
 * Maps game ids to window labels and back by a fixed prefix, which is how game windows are told
 * apart from the others.
 */
#include "shell/labels.hpp"

#include <string_view>
#include <utility>

namespace vexlo::shell {
namespace {

constexpr std::string_view kGamePrefix = "game-";

}  // namespace

std::string game_label(const std::string& id) {
  return std::string(kGamePrefix) + id;
}

std::optional<std::string> game_id(const std::string& label) {
  // "game-x" gives "x", while "main" gives nothing.
  if (!label.starts_with(kGamePrefix)) return std::nullopt;
  return label.substr(kGamePrefix.size());
}

std::vector<std::string> game_window_ids(const Shell& shell) {
  std::vector<std::string> ids;
  for (const auto& label : shell.window_labels()) {
    if (auto id = game_id(label)) ids.push_back(std::move(*id));
  }
  return ids;
}

void close_game_windows(Shell& shell) {
  // The ids are a separate copy, so closing windows does not disturb the loop.
  for (const auto& id : game_window_ids(shell)) shell.close_window(game_label(id));
}

}  // namespace vexlo::shell
