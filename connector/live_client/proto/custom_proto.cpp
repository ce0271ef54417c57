#include "live_client/proto/custom_proto.hpp"

#include <algorithm>

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/erase.hpp>

#include "live_client/proto/integer_text.hpp"

namespace vexlo::proto {
namespace {

constexpr std::int64_t kFollowEachOther = 2;
constexpr std::int32_t kStreakableGiftType = 1;

std::string normalised_badge_type(std::string type) {
  boost::erase_all(type, "BADGE_SCENE_TYPE_");
  return boost::to_upper_copy(type);
}

std::string scene_name(std::int32_t scene) {
  if (!BadgeSceneType_IsValid(scene)) return "UNKNOWN(" + std::to_string(scene) + ")";
  return BadgeSceneType_Name(scene);
}

}  // namespace

std::optional<std::string> ExtendedUser::unique_id() const {
  if (username().empty()) return std::nullopt;
  return username();
}

bool ExtendedUser::is_friend() const {
  return message().follow_info().follow_status() >= kFollowEachOther;
}

std::vector<BadgeInfo> ExtendedUser::get_all_badges() const {
  std::vector<BadgeInfo> table;
  for (const BadgeStruct& badge : badges()) {
    const std::string& level = badge.log_extra().level();
    if (badge.badge_scene() == BADGE_SCENE_TYPE_UNKNOWN || level.empty()) continue;

    std::string type = normalised_badge_type(scene_name(badge.badge_scene()));
    if (std::ranges::find(table, type, &BadgeInfo::type) == table.end()) {
      table.push_back({std::move(type), level});
    }
  }
  return table;
}

bool ExtendedUser::has_badge(std::string_view badge_type,
                             std::optional<std::string_view> level) const {
  return _get_badge_level(badge_type, level).has_value();
}

bool ExtendedUser::has_badge(std::string_view badge_type, std::int64_t level) const {
  return has_badge(badge_type, std::to_string(level));
}

std::optional<std::int64_t> ExtendedUser::_get_badge_level(
    std::string_view badge_type, std::optional<std::string_view> level) const {
  const std::string wanted = normalised_badge_type(std::string(badge_type));
  for (const BadgeInfo& badge : get_all_badges()) {
    if (badge.type == wanted && (!level || *level == badge.level)) return to_integer(badge.level);
  }
  return std::nullopt;
}

bool ExtendedGift::streakable() const {
  return gift_type() == kStreakableGiftType;
}

}  // namespace vexlo::proto
