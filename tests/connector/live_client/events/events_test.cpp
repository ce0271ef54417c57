#include "live_client/events/events.hpp"

#include <gmock/gmock.h>

#include <set>

#include "connector/live_client/messages.hpp"

namespace vexlo::live {
namespace {

using test::encoded;
using test::shown_as;

static_assert(CustomEvent<FollowEvent> && !CustomEvent<SocialEvent> && !Event<BaseEvent>);

template <class E>
E event_of(const std::string& text) {
  E event;
  event.parse(encoded<std::remove_cvref_t<decltype(event.message())>>(text));
  return event;
}

std::string class_for(std::string_view method) {
  const auto row = EVENT_MAPPINGS.find(method);
  return row == EVENT_MAPPINGS.end() ? "none" : std::string(row->second()->type());
}

TEST(EventMappings, EveryMethodDecodesIntoAClassOfItsOwn) {
  const std::string payload = encoded<proto::WebcastToastMessage>(shown_as("key"));
  std::set<std::string_view> classes;
  for (const auto& [method, create] : EVENT_MAPPINGS) {
    const auto event = create();
    event->parse(payload);
    EXPECT_EQ(event->common().display_text().key(), "key") << method;
    classes.insert(event->type());
  }
  EXPECT_EQ(classes.size(), 62);
}

TEST(EventMappings, MatchesTheWholeNameExactly) {
  const std::pair<const char*, const char*> cases[] = {
      {"WebcastChatMessage", "CommentEvent"},
      {"WebcastMemberMessage", "JoinEvent"},
      {"WebcastMsgDetectMessage", "MessageDetectEvent"},
      {"WebcastLinkMicBattle", "LinkMicBattleEvent"},
      {"WebcastLinkmicBattleTaskMessage", "LinkmicBattleTaskEvent"},
      {"WebcastSubPinEventMessage", "SubPinEventEvent"},
      {"WebcastLinkMicBattleMessage", "none"},
      {"webcastgiftmessage", "none"},
      {"WebcastGiftMessage ", "none"},
      {"", "none"},
  };
  for (const auto& [method, name] : cases) EXPECT_EQ(class_for(method), name) << method;
}

TEST(Events, UsersAndGiftsAreExtendedOrAbsent) {
  const auto gift = event_of<GiftEvent>(
      "user { display_id: 'ana' } to_user { display_id: 'bia' } gift { name: 'Rose' }"
      "user_identity { is_subscriber_of_anchor: true }");
  EXPECT_EQ(gift.user()->unique_id(), "ana");
  EXPECT_EQ(gift.to_user()->unique_id(), "bia");
  EXPECT_EQ(gift.gift()->gift_name(), "Rose");
  EXPECT_TRUE(gift.user_is_super_fan());

  const auto comment = event_of<CommentEvent>("content: 'oi' at_user { display_id: 'bia' }");
  EXPECT_EQ(comment.comment(), "oi");
  EXPECT_EQ(comment.at_user()->unique_id(), "bia");
  EXPECT_FALSE(comment.user());
  EXPECT_FALSE(comment.user_is_super_fan());
  EXPECT_EQ(event_of<JoinEvent>("operator { display_id: 'mod' }").operator_()->unique_id(), "mod");
}

TEST(GiftEvent, AComboIsWorthSomethingOnlyAtItsEnd) {
  struct Case {
    const char* message;
    bool streaking;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"repeat_count: 3", false, std::nullopt},
      {"gift { type: 1 diamond_count: 5 } repeat_count: 9", true, std::nullopt},
      {"gift { type: 1 diamond_count: 5 } repeat_count: 10 repeat_end: 1", false, 0.25},
      {"gift { type: 1 diamond_count: 5 } repeat_end: 1", false, 0.0},
      {"gift { type: 2 diamond_count: 1 } repeat_count: 1", false, 0.005},
      {"gift { diamond_count: 100000 } repeat_count: 100000", false, 5e7},
  };
  for (const Case& item : cases) {
    const auto event = event_of<GiftEvent>(item.message);
    EXPECT_EQ(event.streaking(), item.streaking) << item.message;
    EXPECT_EQ(event.value(), item.value) << item.message;
  }
}

TEST(ShareEvent, ReadsHowManyJoinedFromItsNotice) {
  const auto joined = [](const std::string& key) {
    return event_of<ShareEvent>(shown_as(key)).users_joined();
  };
  EXPECT_EQ(joined("x_pm_mt_guidance_viewer_5_share_more"), 5);
  EXPECT_EQ(joined("pm_mt_guidance_viewer_7"), 7);
  EXPECT_EQ(joined("pm_mt_guidance_share"), std::nullopt);
  EXPECT_THROW(joined("pm_mt_guidance_viewer_x_share"), std::invalid_argument);
  EXPECT_THROW(joined("pm_mt_guidance_viewer__share"), std::invalid_argument);
}

TEST(BaseEvent, DescribesAPayloadWhereThereIsOne) {
  struct Carrier : DisconnectEvent {
    std::string payload;
    std::optional<std::string_view> bytes() const override { return payload; }
  } carrier;
  EXPECT_EQ(carrier.size(), -1);
  carrier.payload = "\xff\xfe-x";
  EXPECT_EQ(carrier.size(), 4);
  EXPECT_EQ(carrier.as_base64(), "//4teA==");

  EXPECT_EQ(UnknownEvent().size(), -1);
  EXPECT_EQ(UnknownEvent().as_base64(), "");
  EXPECT_EQ(UnknownEvent().raw().messages_size(), 0);
}

}  // namespace
}  // namespace vexlo::live
