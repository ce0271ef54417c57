#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "net/text.hpp"

namespace vexlo::net {

/// A small map of texts that keeps each key where it was first put.
template <class SameKey>
class TextMap {
 public:
  using value_type = std::pair<std::string, std::string>;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  TextMap() = default;
  TextMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) set(key, value);
  }

  std::optional<std::string> get(std::string_view key) const {
    const auto entry = std::find_if(begin(), end(), has_key(key));
    return entry == end() ? std::nullopt : std::optional(entry->second);
  }

  void set(std::string_view key, std::string value) {
    const auto entry = std::find_if(entries_.begin(), entries_.end(), has_key(key));
    if (entry == entries_.end()) {
      entries_.emplace_back(key, std::move(value));
    } else {
      entry->second = std::move(value);
    }
  }

  /// Sets every entry of `other`.
  void update(const TextMap& other) {
    for (const auto& [key, value] : other) set(key, value);
  }

  void erase(std::string_view key) { std::erase_if(entries_, has_key(key)); }

  bool empty() const { return entries_.empty(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  bool operator==(const TextMap&) const = default;

 private:
  static auto has_key(std::string_view key) {
    return [key](const value_type& entry) { return SameKey{}(entry.first, key); };
  }

  std::vector<value_type> entries_;
};

struct SameHeaderName {
  bool operator()(std::string_view a, std::string_view b) const {
    return lower_case(a) == lower_case(b);
  }
};

using Params = TextMap<std::equal_to<>>;
using Headers = TextMap<SameHeaderName>;

}  // namespace vexlo::net
