#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <re2/re2.h>

#include "live_client/proto/custom_proto.hpp"

namespace vexlo::proto {

extern const RE2 SUBSCRIBER_BADGE_PATTERN;
extern const RE2 MODERATOR_BADGE_PATTERN;
extern const RE2 TOP_GIFTER_BADGE_PATTERN;
/// These two capture the level's digits.
extern const RE2 MEMBER_LEVEL_BADGE_PATTERN;
extern const RE2 GIFTER_LEVEL_BADGE_PATTERN;

struct PatternMatch {
  /// Where the match begins in the searched text, in bytes.
  std::size_t position = 0;
  /// The matched text, then each capture group.
  std::vector<std::string> groups;
};

/// The key of the notice that TikTok shows for a message; empty when there is none.
const std::string& common_display_type(const CommonMessageData& common);

/// Which content a badge carries: "str", "text", "image" or "combine".
std::optional<std::string_view> _badge_kind(const BadgeStruct& badge);

/// The first match in a badge's texts and image addresses. Throws std::invalid_argument for an
/// image badge without an image.
std::optional<PatternMatch> badge_match(const BadgeStruct& badge, const RE2& p);

/// The user's badges that match, each with its match.
std::vector<std::pair<PatternMatch, BadgeStruct>> badge_match_user(const ExtendedUser& user,
                                                                   const RE2& p);

}  // namespace vexlo::proto
