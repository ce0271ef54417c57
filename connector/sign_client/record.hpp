#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "net/error.hpp"
#include "sign_client/types.hpp"

namespace vexlo::sign {

/// A plain field holds whatever JSON value it was given, unchecked.
using Json = nlohmann::ordered_json;

/// JSON that is not the record it is read as: a missing key, an unknown member or a wrong type.
class RecordError : public net::NamedError {
 public:
  explicit RecordError(const std::string& message) : NamedError("RecordError", message) {}

  static RecordError missing_key(const std::string& key);
};

/// A result code as a whole number, cut toward zero. Throws `RecordError` for a non-number.
std::int64_t whole_code(const Json& code);

/// The text in a field; empty when it holds anything else.
std::string text_or_empty(const OrUnset<Json>& field);

/// An enumeration whose members are written as texts. `text_values` lists them in declared order.
template <class Enum>
concept TextEnum = std::is_enum_v<Enum> && requires { text_values(Enum{}); };

template <TextEnum Enum>
std::string to_text(Enum member) {
  return text_values(member).at(static_cast<std::size_t>(member));
}

template <TextEnum Enum>
Enum from_text(std::string_view text) {
  const auto values = text_values(Enum{});
  const auto found = std::find(values.begin(), values.end(), text);
  if (found == values.end()) throw RecordError("'" + std::string(text) + "' is not a valid value.");
  return static_cast<Enum>(found - values.begin());
}

/// What an open record has besides its fields: the keys that it does not know.
struct AdditionalProperties {
  Json additional_properties = Json::object();

  std::vector<std::string> additional_keys() const;
  bool contains(const std::string& key) const;
  const Json& at(const std::string& key) const;
  void set(const std::string& key, Json value);
  void erase(const std::string& key);
};

/// Gives `to_dict` and `from_dict` to a record that lists its JSON keys and fields in
/// `static void fields(auto& self, auto visit)`. An `OrUnset` field is optional, others required.
template <class Self>
struct Record {
  Json to_dict() const;
  /// Throws `RecordError`.
  static Self from_dict(const Json& object);
};

namespace detail {

template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
concept Optional = std::same_as<T, OrUnset<typename T::value_type>>;

template <class T>
Json write_value(const T& value) {
  if constexpr (std::same_as<T, Json>) {
    return value;
  } else if constexpr (TextEnum<T>) {
    return to_text(value);
  } else if constexpr (List<T>) {
    Json list = Json::array();
    for (const auto& item : value) list.push_back(item.to_dict());
    return list;
  } else {
    return value.to_dict();
  }
}

inline bool is_empty_text(const Json& value) {
  return value.is_string() && value.get_ref<const std::string&>().empty();
}

template <class T>
T read_value(const Json& value) {
  if constexpr (std::same_as<T, Json>) {
    return value;
  } else if constexpr (TextEnum<T>) {
    return from_text<T>(value.is_string() ? value.get<std::string>() : value.type_name());
  } else if constexpr (List<T>) {
    // An empty text or object holds no items, as an empty list does.
    if (is_empty_text(value) || (value.is_object() && value.empty())) return {};
    if (!value.is_array()) throw RecordError("A JSON list was expected.");
    T list;
    for (const Json& item : value) list.push_back(read_value<typename T::value_type>(item));
    return list;
  } else {
    // An empty text or list stands for a record with nothing in it; any other is refused.
    if (is_empty_text(value) || (value.is_array() && value.empty())) {
      return T::from_dict(Json::object());
    }
    return T::from_dict(value);
  }
}

template <class Field>
void write_field(Json& object, const char* key, const Field& field) {
  if constexpr (Optional<Field>) {
    if (field.has_value()) object[key] = write_value(*field);
  } else {
    object[key] = write_value(field);
  }
}

template <class Field>
void take_field(Json& object, const char* key, Field& field) {
  if constexpr (Optional<Field>) {
    if (object.contains(key)) field.emplace(read_value<typename Field::value_type>(object[key]));
  } else {
    if (!object.contains(key)) throw RecordError::missing_key(key);
    field = read_value<Field>(object[key]);
  }
  object.erase(key);
}

}  // namespace detail

template <class Self>
Json Record<Self>::to_dict() const {
  const auto& self = static_cast<const Self&>(*this);
  Json object = Json::object();
  if constexpr (std::derived_from<Self, AdditionalProperties>) object = self.additional_properties;
  Self::fields(
      self, [&](const char* key, const auto& field) { detail::write_field(object, key, field); });
  return object;
}

template <class Self>
Self Record<Self>::from_dict(const Json& object) {
  if (!object.is_object()) throw RecordError("A JSON object was expected.");
  Json rest = object;
  Self record{};
  Self::fields(record, [&](const char* key, auto& field) { detail::take_field(rest, key, field); });
  if constexpr (std::derived_from<Self, AdditionalProperties>) {
    record.additional_properties = std::move(rest);
  }
  return record;
}

}  // namespace vexlo::sign
