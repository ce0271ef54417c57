#include "recorder/json_lenient.hpp"

#include <cstdlib>
#include <string>

#include <re2/re2.h>

namespace vexlo::recorder {
namespace {

constexpr std::string_view kByteOrderMark = "\uFEFF";

/// A non-character. It marks the texts that carry a non-finite number through the parser; a text
/// of the line that begins with it gets it twice, so that it is not taken for a number.
constexpr std::string_view kNumberMark = "\uFFFF";

/// Copying a value recurses, so nesting is bounded; a shorter text cannot get that deep.
constexpr int kMaxDepth = 1000;
constexpr std::size_t kAlwaysShallow = 2 * kMaxDepth;

std::string without_lone_surrogates(re2::StringPiece text) {
  static const RE2 kToken(R"((?i)(\\ud[89ab]..\\ud[c-f]..)|(\\ud[89a-f][0-9a-f]{2})|(\\?.))",
                          RE2::Latin1);
  std::string result;
  for (std::string pair, lone, other; RE2::Consume(&text, kToken, &pair, &lone, &other);) {
    result += lone.empty() ? pair + other : "?";
  }
  return result;
}

std::string with_marked_numbers(re2::StringPiece text) {
  static const RE2 kToken(
      R"((NaN|-?Infinity)|("(?:[^"\\]|\\.)*"[ \t\n\r]*:)|)"
      R"("((?:\xEF\xBF\xBF|\\u[fF]{4})(?:[^"\\]|\\.)*"?)|("(?:[^"\\]|\\.)*"?|.))",
      RE2::Latin1);
  std::string result;
  for (std::string number, key, marked, other;
       RE2::Consume(&text, kToken, &number, &key, &marked, &other);) {
    if (!number.empty()) {
      result += '"' + std::string(kNumberMark) + number + '"';
    } else if (!marked.empty()) {
      // The parser would not show a changed key, so only values are marked.
      result += '"' + std::string(kNumberMark) + marked;
    } else {
      result += key + other;
    }
  }
  return result;
}

Json parse_rewritten(std::string_view text) {
  bool too_deep = false;
  const auto visit = [&](int depth, Json::parse_event_t event, Json& value) {
    too_deep |= depth > kMaxDepth;
    if (event == Json::parse_event_t::value && value.is_string()) {
      const auto& string = value.get_ref<const std::string&>();
      if (string.starts_with(kNumberMark)) {
        const char* rest = string.c_str() + kNumberMark.size();
        if (std::string_view(rest).starts_with(kNumberMark)) {
          value = std::string(rest);
        } else {
          value = std::strtod(rest, nullptr);
        }
      }
    }
    return !too_deep;
  };
  Json value = Json::parse(with_marked_numbers(without_lone_surrogates(text)), visit, false);
  return too_deep ? Json(Json::value_t::discarded) : value;
}

}  // namespace

std::optional<Json> parse_lenient(std::string_view text) {
  // The parser would pass over a byte order mark and take a NUL for the end of the text.
  if (text.starts_with(kByteOrderMark) || text.find('\0') != std::string_view::npos) return {};

  Json value(Json::value_t::discarded);
  if (text.size() <= kAlwaysShallow) value = Json::parse(text, nullptr, false);
  if (value.is_discarded()) value = parse_rewritten(text);
  if (value.is_discarded()) return {};
  return std::make_optional<Json>(std::move(value));
}

}  // namespace vexlo::recorder
