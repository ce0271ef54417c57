#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace vexlo::online {

/// A semantic version: MAJOR.MINOR.PATCH, with optional "-pre.release" and "+build" parts.
class Version {
 public:
  /// Allows a leading "v". Throws CommandError for any other text.
  explicit Version(std::string_view text);

  /// The canonical form.
  const std::string& text() const { return text_; }

  std::strong_ordering operator<=>(const Version& other) const;

 private:
  std::string text_;
  std::array<std::uint64_t, 3> numbers_{};
  std::string pre_release_;
  std::string build_;
};

}  // namespace vexlo::online
