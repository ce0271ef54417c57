/*
 * Parses JSON in two passes over the same text. The first follows keys and nesting without
 * building a value, and only a text that it accepts is parsed again into a `Json`. Lookups in the
 * result answer a missing member with a shared null, so callers test for the type they need and
 * not for presence.
 */
#include "online/support/json.hpp"

#include <nlohmann/json.hpp>

namespace vexlo::online {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kMaxDepth = 128;

/// A pass over the text that builds nothing and stops at what `parse_json` refuses.
class Inspector final : public Json::json_sax_t {
 public:
  explicit Inspector(const std::set<KeyPath>& unique) : unique_(unique) {}

  bool start_object(std::size_t) override {
    path_.emplace_back();
    seen_.emplace_back();
    // Objects and arrays share one count, so the 129th level still open at once stops the pass.
    return ++depth_ <= kMaxDepth;
  }

  bool key(std::string& name) override {
    path_.back() = name;
    // Names are remembered per open object: {"files", "path"} may occur once in each element of
    // the array, but not twice in one element.
    return !unique_.contains(path_) || seen_.back().insert(name).second;
  }

  bool end_object() override {
    path_.pop_back();
    seen_.pop_back();
    --depth_;
    return true;
  }

  bool start_array(std::size_t) override { return ++depth_ <= kMaxDepth; }

  bool end_array() override {
    --depth_;
    return true;
  }

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const std::string&) override { return true; }
  bool string(std::string&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool parse_error(std::size_t, const std::string&, const Json::exception&) override {
    return false;
  }

 private:
  const std::set<KeyPath>& unique_;
  KeyPath path_;
  std::vector<std::set<std::string>> seen_;
  std::size_t depth_ = 0;
};

}  // namespace

std::optional<Json> parse_json(std::string_view text) {
  return parse_json(text, {});
}

std::optional<Json> parse_json(std::string_view text, const std::set<KeyPath>& unique) {
  if (text.starts_with(kByteOrderMark) || text.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  Inspector inspector(unique);
  if (!Json::sax_parse(text, &inspector)) return std::nullopt;
  // The first pass has already accepted the syntax, so this parse does not throw for malformed
  // text.
  return std::make_optional(Json::parse(text));
}

const Json& member(const Json& value, const std::string& name) {
  // Static, because the caller receives a reference that must outlive this call.
  static const Json absent;
  const auto found = value.find(name);
  return found == value.end() ? absent : *found;
}

}  // namespace vexlo::online
