#include "live_client/proto/proto_utils.hpp"

#include <stdexcept>

namespace vexlo::proto {

const RE2 SUBSCRIBER_BADGE_PATTERN("/sub_");
const RE2 MODERATOR_BADGE_PATTERN("(?i)moderator");
const RE2 TOP_GIFTER_BADGE_PATTERN("(?i)/new_top_gifter");
const RE2 MEMBER_LEVEL_BADGE_PATTERN(R"(fans_badge_icon_lv(\d+)_v)");
const RE2 GIFTER_LEVEL_BADGE_PATTERN(R"(grade_badge_icon_lite_lv(\d+)_v)");

namespace {

std::optional<PatternMatch> search(const std::string& text, const RE2& pattern) {
  if (!pattern.ok()) throw std::invalid_argument("Invalid pattern: " + pattern.error());

  const int count = 1 + pattern.NumberOfCapturingGroups();
  std::vector<re2::StringPiece> pieces(count);
  if (!pattern.Match(text, 0, text.size(), RE2::UNANCHORED, pieces.data(), count)) return {};

  PatternMatch match{.position = static_cast<std::size_t>(pieces.front().data() - text.data())};
  for (const re2::StringPiece& piece : pieces)
    match.groups.emplace_back(piece.begin(), piece.end());
  return match;
}

std::optional<PatternMatch> search(const ImageModel& image, const RE2& pattern) {
  for (const std::string& url : image.url_list()) {
    if (auto match = search(url, pattern)) return match;
  }
  return std::nullopt;
}

}  // namespace

const std::string& common_display_type(const CommonMessageData& common) {
  return common.display_text().key();
}

std::optional<std::string_view> _badge_kind(const BadgeStruct& badge) {
  if (badge.has_str()) return "str";
  if (badge.has_text()) return "text";
  if (badge.has_image()) return "image";
  if (badge.has_combine()) return "combine";
  return std::nullopt;
}

std::optional<PatternMatch> badge_match(const BadgeStruct& badge, const RE2& p) {
  if (badge.has_str()) return search(badge.str().str(), p);
  if (badge.has_text()) return search(badge.text().default_pattern(), p);
  if (badge.has_image()) {
    if (!badge.image().has_image()) throw std::invalid_argument("The image badge has no image.");
    return search(badge.image().image(), p);
  }
  if (!badge.combine().str().empty()) {
    if (auto match = search(badge.combine().str(), p)) return match;
  }
  return search(badge.combine().icon(), p);
}

std::vector<std::pair<PatternMatch, BadgeStruct>> badge_match_user(const ExtendedUser& user,
                                                                   const RE2& p) {
  std::vector<std::pair<PatternMatch, BadgeStruct>> matches;
  for (const BadgeStruct& badge : user.badges()) {
    if (auto match = badge_match(badge, p)) matches.emplace_back(std::move(*match), badge);
  }
  return matches;
}

}  // namespace vexlo::proto
