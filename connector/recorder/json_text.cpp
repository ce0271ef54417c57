/*
 * Writes a JSON value as text by recursion: append chooses the form by the kind of value and
 * append_members walks arrays and objects, all adding to the one string that json_text owns.
 */
#include "recorder/json_text.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace vexlo::recorder {
namespace {

void append_string(std::string& out, const std::string& text) {
  // Bytes from 0x80 up fail this test whether char is signed or not, so UTF-8 is left for dump to
  // check and repair.
  const auto needs_no_escape = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
  if (std::ranges::all_of(text, needs_no_escape)) {
    out.append(1, '"').append(text).append(1, '"');
  } else {
    out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
  }
}

void append(std::string& out, const Json& value);

void append_members(std::string& out, const Json& container) {
  out += container.is_object() ? '{' : '[';
  for (auto member = container.begin(); member != container.end(); ++member) {
    if (member != container.begin()) out += ", ";
    if (container.is_object()) {
      append_string(out, member.key());
      out += ": ";
    }
    append(out, *member);
  }
  out += container.is_object() ? '}' : ']';
}

void append(std::string& out, const Json& value) {
  if (value.is_structured()) {
    append_members(out, value);
  } else if (value.is_string()) {
    append_string(out, value.get_ref<const std::string&>());
  } else if (value.is_number_float() && std::isfinite(value.get<double>())) {
    out += double_text(value.get<double>());
  } else {
    // Integers, booleans and null come here, and so do NaN and the infinities, which dump writes
    // as null.
    out += value.dump();
  }
}

}  // namespace

std::string json_text(const Json& value) {
  constexpr std::size_t kUsualPacketSize = 256;
  std::string text;
  text.reserve(kUsualPacketSize);
  append(text, value);
  return text;
}

std::string double_text(double value) {
  std::string text = fmt::format("{}", value);
  // 2.0 is formatted as "2" and needs the suffix, while "0.5" and "1e+16" already hold a character
  // outside this set.
  if (text.find_first_not_of("-0123456789") == std::string::npos) text += ".0";
  return text;
}

}  // namespace vexlo::recorder
