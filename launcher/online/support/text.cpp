/*
 * Small text helpers that work on bytes and ignore the locale. Both the decimal reader and the
 * percent decoder rest on one strict number parser, which reports failure as an empty optional.
 */
#include "online/support/text.hpp"

#include <charconv>

namespace vexlo::online {
namespace {

std::optional<std::uint64_t> parse_number(std::string_view text, int base) {
  std::uint64_t value = 0;
  const auto* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, base);
  // Stopping early counts as failure, so "12a", "+5" and an empty text give nothing, as does a
  // value beyond 64 bits.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

// The pieces point into `text`, whose characters must outlive them. "a//b" gives "a", "" and "b";
// an empty text gives one empty piece.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const auto end = text.find(separator);
    pieces.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::string ascii_lower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  }
  return lower;
}

std::string percent_decode(std::string_view text) {
  constexpr std::size_t kEscapeSize = 3;
  std::string decoded;
  while (!text.empty()) {
    const bool escape = text.front() == '%' && text.size() >= kEscapeSize;
    // "%2e" becomes "."; in "%4g" the parser stops at "g", so the "%" is copied alone and reading
    // goes on at "4".
    const auto byte = escape ? parse_number(text.substr(1, 2), 16) : std::nullopt;
    decoded += byte ? static_cast<char>(*byte) : text.front();
    text.remove_prefix(byte ? kEscapeSize : 1);
  }
  return decoded;
}

std::optional<std::uint64_t> parse_decimal(std::string_view text) {
  return parse_number(text, 10);
}

}  // namespace vexlo::online
