#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "live_client/proto/extended.hpp"

namespace vexlo::proto {

struct BadgeInfo {
  std::string type;
  std::string level;

  bool operator==(const BadgeInfo&) const = default;
};

/// A viewer. The accessors that read a badge's level throw std::invalid_argument when that level is
/// not a number.
class ExtendedUser : public Extended<User> {
 public:
  using Extended::Extended;

  static ExtendedUser from_user(User user) { return ExtendedUser(std::move(user)); }
  static const ExtendedUser& from_user(const ExtendedUser& user) { return user; }

  /// The public @-handle.
  std::optional<std::string> unique_id() const;
  /// Whether the viewer and the streamer follow each other.
  bool is_friend() const;

  /// The first badge of each type, in the user's order.
  std::vector<BadgeInfo> get_all_badges() const;
  /// `badge_type` is in any letter case, with or without "BADGE_SCENE_TYPE_".
  bool has_badge(std::string_view badge_type, std::optional<std::string_view> level = {}) const;
  bool has_badge(std::string_view badge_type, std::int64_t level) const;

  bool is_moderator() const { return _get_badge_level("ADMIN") == 0; }
  bool is_top_gifter() const { return _get_badge_level("RANK_LIST") == 0; }
  std::optional<std::int64_t> member_level() const { return _get_badge_level("FANS"); }
  std::optional<std::int64_t> member_rank() const { return member_level(); }
  std::optional<std::int64_t> gifter_level() const { return _get_badge_level("USER_GRADE"); }

  // Older names of the fields.
  const std::string& username() const { return message().display_id(); }
  const std::string& nick_name() const { return message().nickname(); }
  const auto& badges() const { return message().badge_list(); }

 private:
  std::optional<std::int64_t> _get_badge_level(std::string_view badge_type,
                                               std::optional<std::string_view> level = {}) const;
};

class ExtendedGift : public Extended<Gift> {
 public:
  ExtendedGift() = default;
  explicit ExtendedGift(const Gift& proto_gift) : Extended(proto_gift), m_gift_(proto_gift) {}

  /// Whether the gift can be sent as a combo.
  bool streakable() const;
  /// The gift that this one was built from.
  const std::optional<Gift>& m_gift() const { return m_gift_; }

  // Older names of the fields.
  std::int32_t gift_type() const { return message().type(); }
  const std::string& gift_name() const { return message().name(); }
  const ImageModel& gift_image() const { return message().image(); }

 private:
  std::optional<Gift> m_gift_;
};

}  // namespace vexlo::proto
