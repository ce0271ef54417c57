#include "online/app_update/version.hpp"

#include <algorithm>

#include <re2/re2.h>

#include "online/support/text.hpp"
#include "shell/command_error.hpp"

namespace vexlo::online {
namespace {

/// Numbers rank by value and below words, which rank by their bytes.
std::strong_ordering compare_identifiers(std::string_view left, std::string_view right) {
  const auto left_number = parse_decimal(left);
  const auto right_number = parse_decimal(right);
  if (left_number && right_number) return *left_number <=> *right_number;
  if (left_number || right_number) return right_number.has_value() <=> left_number.has_value();
  return left <=> right;
}

/// An absent part ranks below any other.
std::strong_ordering compare_parts(std::string_view left, std::string_view right) {
  if (left.empty() || right.empty()) return left <=> right;
  const auto lefts = split(left, '.');
  const auto rights = split(right, '.');
  return std::lexicographical_compare_three_way(lefts.begin(), lefts.end(), rights.begin(),
                                                rights.end(), compare_identifiers);
}

}  // namespace

Version::Version(std::string_view text) {
  static const RE2 pattern(R"(v?((0|[1-9]\d*)\.(0|[1-9]\d*)\.(0|[1-9]\d*))"
                           R"((?:-([[:alnum:]-]+(?:\.[[:alnum:]-]+)*))?)"
                           R"((?:\+([[:alnum:]-]+(?:\.[[:alnum:]-]+)*))?))");
  if (!RE2::FullMatch(text, pattern, &text_, &numbers_[0], &numbers_[1], &numbers_[2],
                      &pre_release_, &build_)) {
    throw shell::CommandError("número de versão inválido.");
  }
}

std::strong_ordering Version::operator<=>(const Version& other) const {
  if (numbers_ != other.numbers_) return numbers_ <=> other.numbers_;
  // A release ranks above its own pre-releases.
  if (pre_release_.empty() != other.pre_release_.empty()) {
    return pre_release_.empty() <=> other.pre_release_.empty();
  }
  const auto order = compare_parts(pre_release_, other.pre_release_);
  return std::is_neq(order) ? order : compare_parts(build_, other.build_);
}

}  // namespace vexlo::online
