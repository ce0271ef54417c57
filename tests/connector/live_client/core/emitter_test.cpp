#include "live_client/core/emitter.hpp"

#include <gmock/gmock.h>

#include <boost/asio/io_context.hpp>

#include "connector/live_client/captured_log.hpp"

namespace vexlo::live {
namespace {

using ::testing::ElementsAre;

class Emitter : public ::testing::Test {
 protected:
  template <class E>
  void emit() {
    emitter.emit(loop.get_executor(), std::make_shared<E>());
  }

  auto noting(const std::string& name) {
    return [this, name](const BaseEvent&) { calls.push_back(name); };
  }

  asio::io_context loop;
  EventEmitter emitter;
  std::vector<std::string> calls;
};

TEST_F(Emitter, CallsTheHandlersOfTheExactClassInOrder) {
  EXPECT_FALSE(emitter.has_listener<FollowEvent>());
  emitter.on<SocialEvent>(noting("social"));
  emitter.on<FollowEvent>()(noting("first"));
  emitter.add_listener<FollowEvent>(
      [&](const FollowEvent&) { emitter.on<FollowEvent>(noting("added meanwhile")); });
  emitter.on<FollowEvent>(noting("last"));
  EXPECT_TRUE(emitter.has_listener<FollowEvent>());

  emit<FollowEvent>();
  EXPECT_THAT(calls, ElementsAre("first", "last"));
}

TEST_F(Emitter, RegistersTheSameFunctionOnce) {
  static int count;
  count = 0;
  void (*const function)(const LikeEvent&) = [](const LikeEvent&) { ++count; };
  emitter.on<LikeEvent>(emitter.on<LikeEvent>(function));
  emit<LikeEvent>();
  EXPECT_EQ(count, 1);
}

TEST_F(Emitter, APlainHandlersErrorEndsTheEmission) {
  emitter.on<LikeEvent>([](const LikeEvent&) { throw std::domain_error("boom"); });
  emitter.on<LikeEvent>(noting("later"));
  EXPECT_THROW(emit<LikeEvent>(), std::domain_error);
  EXPECT_THAT(calls, ElementsAre());
}

TEST_F(Emitter, ACoroutineIsNotWaitedForAndFailsOnItsOwn) {
  const test::CapturedLog log;
  emitter.on<LikeEvent>([&](const LikeEvent& event) -> Task<> {
    co_await sleep_for(Seconds(0));
    calls.emplace_back(event.type());
    throw std::domain_error("boom");
  });
  emitter.on<LikeEvent>(noting("plain"));
  emit<LikeEvent>();
  loop.run();

  EXPECT_THAT(calls, ElementsAre("plain", "LikeEvent"));
  EXPECT_THAT(log.text(), ::testing::HasSubstr("domain_error: boom"));
}

}  // namespace
}  // namespace vexlo::live
