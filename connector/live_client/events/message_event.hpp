#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "live_client/events/base_event.hpp"
#include "live_client/proto/custom_proto.hpp"

namespace vexlo::live {

/// An event that is decoded from a webcast message, whatever its type.
class ProtoEvent : public BaseEvent {
 public:
  /// Fills the event from a message's payload. Throws proto::DecodeError.
  virtual void parse(std::string_view payload) = 0;
  virtual const proto::CommonMessageData& common() const = 0;
};

/// The event over one schema message. Users and gifts are read as their extended types through the
/// accessors, and every field through `->`: `like.user()`, `like->count()`.
template <class Message>
class MessageEvent : public ProtoEvent, public proto::Extended<Message> {
 public:
  void parse(std::string_view payload) override { proto::Extended<Message>::parse(payload); }
  const proto::CommonMessageData& common() const override { return this->message().common(); }

  std::optional<proto::ExtendedUser> user() const
    requires requires(Message fields) { fields.user(); }
  {
    return user_field(this->message().has_user(), this->message().user());
  }

  std::optional<proto::ExtendedUser> operator_() const
    requires requires(Message fields) { fields.operator_(); }
  {
    return user_field(this->message().has_operator_(), this->message().operator_());
  }

  bool user_is_super_fan() const
    requires requires(Message fields) { fields.user_identity(); }
  {
    return this->message().user_identity().is_subscriber_of_anchor();
  }

 protected:
  static std::optional<proto::ExtendedUser> user_field(bool present, const proto::User& user) {
    if (!present) return std::nullopt;
    return proto::ExtendedUser::from_user(user);
  }
};

/// The accessors that only one type of message has.
template <class Message>
class EventAccessors : public MessageEvent<Message> {};

template <>
class EventAccessors<proto::WebcastChatMessage> : public MessageEvent<proto::WebcastChatMessage> {
 public:
  std::optional<proto::ExtendedUser> at_user() const;
  const std::string& comment() const { return message().content(); }
};

template <>
class EventAccessors<proto::WebcastGiftMessage> : public MessageEvent<proto::WebcastGiftMessage> {
 public:
  std::optional<proto::ExtendedUser> to_user() const;
  std::optional<proto::ExtendedGift> gift() const;

  /// Whether the event is a step of a combo that goes on.
  bool streaking() const;
  /// The worth in US dollars. The steps of a combo have none, so that a sum counts it once.
  std::optional<double> value() const;
};

}  // namespace vexlo::live
