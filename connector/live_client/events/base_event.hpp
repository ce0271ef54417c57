#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Names an event class. Events are emitted, and handlers registered, under this name.
#define VEXLO_EVENT_TYPE(Class)                  \
  static constexpr std::string_view get_type() { \
    return #Class;                               \
  }                                              \
  std::string_view type() const override {       \
    return get_type();                           \
  }

namespace vexlo::live {

class BaseEvent {
 public:
  virtual ~BaseEvent() = default;

  /// The name of the event's own class, never of a base: "FollowEvent", not "SocialEvent".
  virtual std::string_view type() const = 0;

  /// The event's `payload` member. Most events have none.
  virtual std::optional<std::string_view> bytes() const { return std::nullopt; }
  std::string as_base64() const;
  /// The length of `bytes`; -1 when there are none.
  std::int64_t size() const;
};

/// Any class of event that the client can emit.
template <class T>
concept Event = std::derived_from<T, BaseEvent> && requires { T::get_type(); };

}  // namespace vexlo::live
