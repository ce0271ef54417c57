#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "live_client/events/proto_events.hpp"

namespace vexlo::live {

/// Shared by the events of all the messages that it carries.
using FetchResultPtr = std::shared_ptr<const proto::ProtoMessageFetchResult>;

/// A message was received.
class WebsocketResponseEvent : public BaseEvent {
 public:
  VEXLO_EVENT_TYPE(WebsocketResponseEvent)
  explicit WebsocketResponseEvent(FetchResultPtr raw = nullptr);

  /// The whole fetch result in which the message came.
  const proto::ProtoMessageFetchResult& raw() const { return *raw_; }

 private:
  FetchResultPtr raw_;
};

/// A message of a type that the client does not know was received.
class UnknownEvent : public WebsocketResponseEvent {
 public:
  VEXLO_EVENT_TYPE(UnknownEvent)
  using WebsocketResponseEvent::WebsocketResponseEvent;
};

/// The connection delivered its first fetch result.
struct ConnectEvent : BaseEvent {
  VEXLO_EVENT_TYPE(ConnectEvent)
  ConnectEvent(std::string streamer, std::int64_t room)
      : unique_id(std::move(streamer)), room_id(room) {}

  bool operator==(const ConnectEvent& other) const {
    return unique_id == other.unique_id && room_id == other.room_id;
  }

  std::string unique_id;
  std::int64_t room_id;
};

/// The connection ended in an orderly way.
struct DisconnectEvent : BaseEvent {
  VEXLO_EVENT_TYPE(DisconnectEvent)
};

/// A viewer became a super fan of the streamer.
struct SuperFanEvent : BarrageEvent {
  VEXLO_EVENT_TYPE(SuperFanEvent)
};

/// A super fan joined the live.
struct SuperFanJoinEvent : BarrageEvent {
  VEXLO_EVENT_TYPE(SuperFanJoinEvent)
};

/// A super fan's gift box was delivered.
struct SuperFanBoxEvent : EnvelopeEvent {
  VEXLO_EVENT_TYPE(SuperFanBoxEvent)
};

struct LiveEndEvent : ControlEvent {
  VEXLO_EVENT_TYPE(LiveEndEvent)
};

struct LivePauseEvent : ControlEvent {
  VEXLO_EVENT_TYPE(LivePauseEvent)
};

struct LiveUnpauseEvent : ControlEvent {
  VEXLO_EVENT_TYPE(LiveUnpauseEvent)
};

struct FollowEvent : SocialEvent {
  VEXLO_EVENT_TYPE(FollowEvent)
};

struct ShareEvent : SocialEvent {
  VEXLO_EVENT_TYPE(ShareEvent)

  /// How many people joined through this share, when its notice tells. Throws
  /// std::invalid_argument when the notice holds something else in the number's place.
  std::optional<std::int64_t> users_joined() const;
};

template <class T, class... Choices>
concept OneOf = (std::same_as<T, Choices> || ...);

/// The events that the client makes or derives itself.
template <class T>
concept CustomEvent = OneOf<T, WebsocketResponseEvent, UnknownEvent, ConnectEvent, FollowEvent,
                            ShareEvent, LiveEndEvent, LivePauseEvent, LiveUnpauseEvent,
                            DisconnectEvent, SuperFanEvent, SuperFanJoinEvent, SuperFanBoxEvent>;

}  // namespace vexlo::live
