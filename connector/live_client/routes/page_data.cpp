#include "live_client/routes/page_data.hpp"

#include <re2/re2.h>

#include <nlohmann/json.hpp>

namespace vexlo::live {

std::optional<std::string> first_capture(std::string_view html, const char* pattern) {
  std::string capture;
  const bool found =
      RE2::PartialMatch({html.data(), html.size()}, RE2(pattern, RE2::Latin1), &capture);
  return found ? std::optional(capture) : std::nullopt;
}

const Json& member_or_null(const Json& object, const std::string& key) {
  static const Json kNull;
  const auto& members = object.get_ref<const Json::object_t&>();
  const auto member = members.find(key);
  return member == members.end() ? kNull : member->second;
}

bool is_truthy(const Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) return value != 0;
  if (value.is_string()) return !value.get_ref<const std::string&>().empty();
  return !value.empty();
}

std::string text_form(const Json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace vexlo::live
