/*
 * Decides which relative paths count as game content, by testing the length, the prefix and then
 * each piece between slashes against a short list of allowed characters.
 */
#include "online/updates/content_path.hpp"

#include <algorithm>

#include "online/support/text.hpp"
#include "shell/command_error.hpp"

namespace vexlo::online {
namespace {

constexpr std::string_view kPrefix = "jogos_web/";
constexpr std::size_t kMaxLength = 240;
constexpr std::string_view kAllowed =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz._-";

bool is_plain_name(std::string_view piece) {
  // The dot is an allowed character, so "." and ".." need their own test. Refusing empty pieces
  // rules out "jogos_web/" alone and "jogos_web//a".
  return !piece.empty() && piece != "." && piece != ".." &&
         piece.find_first_not_of(kAllowed) == std::string_view::npos;
}

}  // namespace

bool is_content_path(std::string_view path) {
  return path.size() <= kMaxLength && path.starts_with(kPrefix) &&
         std::ranges::all_of(split(path, '/'), is_plain_name);
}

void validate_content_path(std::string_view path) {
  if (!is_content_path(path)) throw shell::CommandError("Manifesto com caminho inválido.");
}

}  // namespace vexlo::online
