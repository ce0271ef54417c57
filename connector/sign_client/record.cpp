#include "sign_client/record.hpp"

#include <cmath>

namespace vexlo::sign {

RecordError RecordError::missing_key(const std::string& key) {
  return RecordError("The key '" + key + "' is missing.");
}

std::int64_t whole_code(const Json& code) {
  constexpr double kLargest = 1e18;
  if (!code.is_number() || std::abs(code.get<double>()) > kLargest) {
    throw RecordError("The result code is not a usable number.");
  }
  return code.get<std::int64_t>();
}

std::string text_or_empty(const OrUnset<Json>& field) {
  return field && field->is_string() ? field->get<std::string>() : "";
}

std::vector<std::string> AdditionalProperties::additional_keys() const {
  std::vector<std::string> keys;
  for (const auto& property : additional_properties.items()) keys.push_back(property.key());
  return keys;
}

bool AdditionalProperties::contains(const std::string& key) const {
  return additional_properties.contains(key);
}

const Json& AdditionalProperties::at(const std::string& key) const {
  if (!contains(key)) throw RecordError::missing_key(key);
  return additional_properties[key];
}

void AdditionalProperties::set(const std::string& key, Json value) {
  additional_properties[key] = std::move(value);
}

void AdditionalProperties::erase(const std::string& key) {
  if (additional_properties.erase(key) == 0) throw RecordError::missing_key(key);
}

}  // namespace vexlo::sign
