#include "live_client/push/text_literal.hpp"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <optional>

namespace vexlo::live {
namespace {

/// A byte that is no UTF-8 stands for itself above this point, apart from every character.
constexpr char32_t kLoneByteBase = 0xDC00;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;

struct Sequence {
  unsigned char first_lead;
  unsigned char last_lead;
  std::size_t length;
  unsigned char lead_bits;
  char32_t least;
};

// Leads C0, C1 and F5 to FF start no sequence at all.
constexpr std::array kSequences{
    Sequence{0xC2, 0xDF, 2, 0x1F, 0x80},
    Sequence{0xE0, 0xEF, 3, 0x0F, 0x800},
    Sequence{0xF0, 0xF4, 4, 0x07, 0x10000},
};

struct Decoded {
  char32_t code_point;
  std::size_t length;
};

/// The character that `bytes` start with; none when they start with no UTF-8.
std::optional<Decoded> first_character(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes.front());
  if (lead < 0x80) return Decoded{lead, 1};
  for (const Sequence& sequence : kSequences) {
    if (lead < sequence.first_lead || lead > sequence.last_lead) continue;
    if (bytes.size() < sequence.length) return std::nullopt;
    char32_t code_point = lead & sequence.lead_bits;
    for (std::size_t i = 1; i < sequence.length; ++i) {
      const auto next = static_cast<unsigned char>(bytes[i]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      code_point = code_point << 6 | (next & 0x3F);
    }
    // Overlong forms, surrogates and what lies past Unicode are no UTF-8 either.
    if (code_point < sequence.least || code_point > kLastCodePoint ||
        (code_point >= kFirstSurrogate && code_point <= kLastSurrogate)) {
      return std::nullopt;
    }
    return Decoded{code_point, sequence.length};
  }
  return std::nullopt;
}

std::string escaped(char32_t code_point, char quote) {
  switch (code_point) {
    case '\\':
      return "\\\\";
    case '\t':
      return "\\t";
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    default:
      break;
  }
  const auto code = static_cast<std::uint32_t>(code_point);
  if (code_point == static_cast<unsigned char>(quote)) return {'\\', quote};
  if (code_point >= ' ' && code_point <= '~') return {static_cast<char>(code_point)};
  if (code_point <= 0xFF) return fmt::format("\\x{:02x}", code);
  if (code_point <= 0xFFFF) return fmt::format("\\u{:04x}", code);
  return fmt::format("\\U{:08x}", code);
}

/// Single quotes, or double ones when the text holds a single quote and no double one.
char quote_for(std::string_view text) {
  const bool has_single = text.find('\'') != std::string_view::npos;
  const bool has_double = text.find('"') != std::string_view::npos;
  return has_single && !has_double ? '"' : '\'';
}

}  // namespace

std::string text_literal(std::string_view text) {
  const char quote = quote_for(text);
  std::string literal{quote};
  while (!text.empty()) {
    const auto character = first_character(text);
    if (character) {
      literal += escaped(character->code_point, quote);
      text.remove_prefix(character->length);
    } else {
      literal += escaped(kLoneByteBase + static_cast<unsigned char>(text.front()), quote);
      text.remove_prefix(1);
    }
  }
  return literal + quote;
}

std::string bytes_literal(std::string_view bytes) {
  const char quote = quote_for(bytes);
  std::string literal{'b', quote};
  for (const char byte : bytes) literal += escaped(static_cast<unsigned char>(byte), quote);
  return literal + quote;
}

}  // namespace vexlo::live
