#include <gmock/gmock.h>

#include "connector/live_client/messages.hpp"
#include "live_client/proto/proto_utils.hpp"

namespace vexlo::proto {
namespace {

using test::from_text;
using ::testing::ElementsAre;

ExtendedUser user(const std::string& text) {
  return ExtendedUser::from_user(from_text<User>(text));
}

std::string badge(int scene, const std::string& level) {
  return "badge_list { badge_scene: " + std::to_string(scene) + " log_extra { level: '" + level +
         "' } } ";
}

TEST(ExtendedUser, TellsHandleAndFriendship) {
  EXPECT_EQ(user("display_id: 'ana'").unique_id(), "ana");
  EXPECT_EQ(user("").unique_id(), std::nullopt);
  EXPECT_FALSE(user("").is_friend());
  EXPECT_FALSE(user("follow_info { follow_status: 1 }").is_friend());
  EXPECT_TRUE(user("follow_info { follow_status: 2 }").is_friend());
}

TEST(ExtendedUser, KeepsTheFirstUsableBadgeOfEachType) {
  ExtendedUser viewer;
  viewer.parse(user(badge(BADGE_SCENE_TYPE_FANS, "5") + badge(BADGE_SCENE_TYPE_FANS, "9") +
                    badge(BADGE_SCENE_TYPE_ADMIN, "") + badge(0, "3") + badge(77, "1") +
                    "badge_list { badge_scene: 6 }" + badge(BADGE_SCENE_TYPE_USER_GRADE, "12"))
                   .serialize());

  EXPECT_THAT(viewer.get_all_badges(),
              ElementsAre(BadgeInfo{"FANS", "5"}, BadgeInfo{"UNKNOWN(77)", "1"},
                          BadgeInfo{"USER_GRADE", "12"}));
  EXPECT_EQ(viewer.member_level(), 5);
  EXPECT_EQ(viewer.gifter_level(), 12);
  EXPECT_TRUE(viewer.has_badge("fans"));
  EXPECT_TRUE(viewer.has_badge("BADGE_SCENE_TYPE_USER_GRADE", 12));
  EXPECT_FALSE(viewer.has_badge("USER_GRADE", "012"));
  EXPECT_FALSE(viewer.has_badge("ADMIN"));
}

TEST(ExtendedUser, RanksNeedLevelZero) {
  EXPECT_TRUE(user(badge(BADGE_SCENE_TYPE_ADMIN, "0")).is_moderator());
  EXPECT_FALSE(user(badge(BADGE_SCENE_TYPE_ADMIN, "1")).is_moderator());
  EXPECT_TRUE(user(badge(BADGE_SCENE_TYPE_RANK_LIST, "0")).is_top_gifter());
  EXPECT_FALSE(user("").is_top_gifter());
}

TEST(ExtendedUser, ALevelOfLettersFailsOnlyWhereItIsReadAsANumber) {
  const ExtendedUser viewer = user(badge(BADGE_SCENE_TYPE_FANS, "ouro"));
  EXPECT_THROW(viewer.member_level(), std::invalid_argument);
  EXPECT_THAT(viewer.get_all_badges(), ElementsAre(BadgeInfo{"FANS", "ouro"}));
}

TEST(BadgeMatch, SearchesTheContentOfEachKind) {
  struct Case {
    const char* badge;
    const char* kind;
    const RE2& pattern;
    std::vector<std::string> groups;
  };
  const Case cases[] = {
      {"str { str: 'a MODerator' }", "str", MODERATOR_BADGE_PATTERN, {"MODerator"}},
      {"str { str: '/SUB_1' }", "str", SUBSCRIBER_BADGE_PATTERN, {}},
      {"text { default_pattern: 'x/sub_1' }", "text", SUBSCRIBER_BADGE_PATTERN, {"/sub_"}},
      {"image { image { url_list: ['fans_badge_icon_lv_v', 'a/fans_badge_icon_lv12_v2'] } }",
       "image",
       MEMBER_LEVEL_BADGE_PATTERN,
       {"fans_badge_icon_lv12_v", "12"}},
      {"combine { str: '/NEW_top_gifter' icon { url_list: '/new_top_gifter' } }",
       "combine",
       TOP_GIFTER_BADGE_PATTERN,
       {"/NEW_top_gifter"}},
      {"combine { str: '7' icon { url_list: 'grade_badge_icon_lite_lv7_v1' } }",
       "combine",
       GIFTER_LEVEL_BADGE_PATTERN,
       {"grade_badge_icon_lite_lv7_v", "7"}},
      {"combine { str: '7' }", "combine", GIFTER_LEVEL_BADGE_PATTERN, {}},
      {"", "none", MODERATOR_BADGE_PATTERN, {}},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.badge);
    const auto worn = from_text<BadgeStruct>(item.badge);
    EXPECT_EQ(_badge_kind(worn).value_or("none"), item.kind);
    EXPECT_EQ(badge_match(worn, item.pattern).value_or(PatternMatch{}).groups, item.groups);
  }
  EXPECT_THROW(badge_match(from_text<BadgeStruct>("image {}"), MODERATOR_BADGE_PATTERN),
               std::invalid_argument);
}

TEST(BadgeMatch, CollectsAUsersMatchesInOrder) {
  const auto matches =
      badge_match_user(user("badge_list { str { str: 'moderator' } }"
                            "badge_list { str { str: 'fan' } }"
                            "badge_list { text { default_pattern: 'a Moderator' } }"),
                       MODERATOR_BADGE_PATTERN);
  ASSERT_EQ(matches.size(), 2);
  EXPECT_TRUE(matches[0].second.has_str());
  EXPECT_EQ(matches[1].first.position, 2);
}

}  // namespace
}  // namespace vexlo::proto
