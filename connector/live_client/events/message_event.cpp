#include "live_client/events/message_event.hpp"

#include <cstdint>

namespace vexlo::live {
namespace {

using CommentAccessors = EventAccessors<proto::WebcastChatMessage>;
using GiftAccessors = EventAccessors<proto::WebcastGiftMessage>;

constexpr double kDollarsPerDiamond = 0.005;

}  // namespace

std::optional<proto::ExtendedUser> CommentAccessors::at_user() const {
  return user_field(message().has_at_user(), message().at_user());
}

std::optional<proto::ExtendedUser> GiftAccessors::to_user() const {
  return user_field(message().has_to_user(), message().to_user());
}

std::optional<proto::ExtendedGift> GiftAccessors::gift() const {
  if (!message().has_gift()) return std::nullopt;
  return proto::ExtendedGift(message().gift());
}

bool GiftAccessors::streaking() const {
  const auto sent = gift();
  return sent && sent->streakable() && message().repeat_end() == 0;
}

std::optional<double> GiftAccessors::value() const {
  if (streaking() || !message().has_gift()) return std::nullopt;
  const auto diamonds = std::int64_t{message().repeat_count()} * message().gift().diamond_count();
  return static_cast<double>(diamonds) * kDollarsPerDiamond;
}

}  // namespace vexlo::live
