#include "live_client/core/event_parser.hpp"

#include <gmock/gmock.h>

#include "connector/live_client/captured_log.hpp"
#include "connector/live_client/messages.hpp"

namespace vexlo::live {
namespace {

using test::CapturedLog;
using test::encoded;
using test::shown_as;
using ::testing::HasSubstr;

/// The names of a message's events, with "*" for WebsocketResponseEvent.
std::string events_of(const std::string& method, const std::string& payload,
                      const ParseSettings& settings = {}) {
  proto::BaseProtoMessage message;
  message.set_method(method);
  message.set_payload(payload);
  std::string names;
  for (const EventPtr& event : _parse_webcast_response_message(nullptr, message, settings)) {
    if (!names.empty()) names += ' ';
    names += event->type() == WebsocketResponseEvent::get_type() ? "*" : event->type();
  }
  return names;
}

template <class Message>
std::string events_of(const std::string& text) {
  return events_of(Message::descriptor()->name(), encoded<Message>(text));
}

TEST(EventParser, DerivesFollowsAndSharesFromTheDisplayKey) {
  using Social = proto::WebcastSocialMessage;
  EXPECT_EQ(events_of<Social>(shown_as("pm_main_follow")), "FollowEvent * SocialEvent");
  EXPECT_EQ(events_of<Social>(shown_as("share_and_follow")), "FollowEvent * SocialEvent");
  EXPECT_EQ(events_of<Social>(shown_as("pm_mt_guidance_share")), "ShareEvent * SocialEvent");
  EXPECT_EQ(events_of<Social>(shown_as("Follow")), "* SocialEvent");
  EXPECT_EQ(events_of<proto::WebcastBarrageMessage>(shown_as("follow")),
            "FollowEvent * BarrageEvent");
}

TEST(EventParser, DerivesTheSuperFanEvents) {
  using Barrage = proto::WebcastBarrageMessage;
  using Envelope = proto::WebcastEnvelopeMessage;
  EXPECT_EQ(events_of<Barrage>("content { display_type: 'TTLIVE_SUPERFAN_x' }"),
            "SuperFanEvent * BarrageEvent");
  EXPECT_EQ(
      events_of<Barrage>("content { display_type: 'ttlive_superfan' } common_barrage_content {"
                         "display_type: 'ttlive_superFan_commentNotif_superFanJoined' }"),
      "SuperFanJoinEvent * BarrageEvent");
  EXPECT_EQ(events_of<Envelope>(shown_as("ttlive_superFanBox")),
            "SuperFanBoxEvent * EnvelopeEvent");
  EXPECT_EQ(events_of<Envelope>("envelope_info { business_type: SUPER_FAN_BOX }"),
            "SuperFanBoxEvent * EnvelopeEvent");
  EXPECT_EQ(events_of<Envelope>("envelope_info {}"), "* EnvelopeEvent");
}

TEST(EventParser, AControlMessageCountsOnlyByItsAction) {
  using Control = proto::WebcastControlMessage;
  EXPECT_EQ(events_of<Control>("action: STREAM_ENDED"), "LiveEndEvent * ControlEvent");
  EXPECT_EQ(events_of<Control>("action: STREAM_SUSPENDED"), "LiveEndEvent * ControlEvent");
  EXPECT_EQ(events_of<Control>("action: STREAM_PAUSED"), "LivePauseEvent * ControlEvent");
  EXPECT_EQ(events_of<Control>("action: STREAM_UNPAUSED"), "LiveUnpauseEvent * ControlEvent");
  EXPECT_EQ(events_of<Control>(shown_as("follow")), "* ControlEvent");
}

TEST(EventParser, AnUnknownMethodIsNeitherDecodedNorLogged) {
  const CapturedLog log;
  EXPECT_EQ(events_of("WebcastFutureMessage", "\xff"), "* UnknownEvent");
  EXPECT_EQ(log.text(), "");
}

TEST(EventParser, ReportsABrokenPayloadAsTheSettingsSay) {
  const auto logged = [](const ParseSettings& settings) {
    const CapturedLog log;
    EXPECT_EQ(events_of("WebcastChatMessage", "\x12\x7f!", settings), "*");
    return log.text();
  };
  EXPECT_THAT(
      logged({}),
      HasSubstr(R"(Failed to parse WebcastChatMessage payload (3 bytes); raw=b'\x12\x7f!')"));
  EXPECT_EQ(logged({.ignore_broken_payload = true}), "");
  EXPECT_THAT(
      logged({.parse_error_ignorelist = {"other", "valid vexlo.proto.WebcastChat"}}),
      HasSubstr(
          "Skipped WebcastChatMessage payload (known upstream schema mismatch): DecodeError"));
}

TEST(EventParser, ACustomEventThatFailsToParseCostsOnlyItself) {
  const CapturedLog log;
  // Field 2 is a text here, where a follow has its user.
  const std::string notice =
      encoded<proto::WebcastRoomMessage>(shown_as("follow")) + "\x12\x01\xff";
  EXPECT_EQ(events_of("WebcastRoomMessage", notice), "* RoomEvent");
  EXPECT_THAT(log.text(), HasSubstr("Failed to parse WebcastRoomMessage payload"));
}

TEST(PayloadPreview, IsAShortPrintableLiteral) {
  const std::string whole(32, 'a');
  EXPECT_EQ(_truncate_payload(""), "b''");
  EXPECT_EQ(_truncate_payload(whole), "b'" + whole + "'");
  EXPECT_EQ(_truncate_payload(whole + "b"), "b'" + whole + "'...(+1 more bytes)");
  EXPECT_EQ(_truncate_payload("it's"), R"(b"it's")");
  EXPECT_EQ(_truncate_payload("'\"\\\t\n\r\x80"), R"(b'\'"\\\t\n\r\x80')");
}

}  // namespace
}  // namespace vexlo::live
