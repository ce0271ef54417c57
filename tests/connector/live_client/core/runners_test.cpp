#include <csignal>

#include "connector/live_client/core/client_fixture.hpp"
#include "connector/support/log_capture.hpp"

namespace vexlo::live {
namespace {

using namespace test;
using test::Json;
using ::testing::ElementsAre;

class Runners : public ClientFixture {
 protected:
  Task<> connect(Callback callback = {}) {
    returned = co_await client->connect(std::move(callback));
  }

  Task<> note(std::string step) {
    events.push_back(step);
    co_return;
  }

  /// A handler that only a cancellation ends.
  void hang_on_connect() {
    client->on<ConnectEvent>([this](const ConnectEvent&) {
      return with_cleanup(sleep_for(Seconds::max()), note("handler stopped"));
    });
  }

  void end_the_live_at_once() {
    const Json end = server.call("messages.control", "STREAM_ENDED");
    server.call("set", Json{{"startData", {{"messages", Json::array({end})}}}});
  }

  std::optional<TaskHandle> returned;
};

TEST_F(Runners, EachKindOfCallbackRunsBeforeTheFirstEvent) {
  end_the_live_at_once();
  Callback callbacks[] = {[&] { events.emplace_back("callback"); },
                          [&] { return note("callback"); }, note("callback")};
  for (auto& callback : callbacks) {
    events.clear();
    EXPECT_EQ(loop.outcome(connect(std::move(callback))), "");
    EXPECT_THAT(events, ElementsAre("callback", "ConnectEvent", "LiveEndEvent", "DisconnectEvent"));
  }
}

TEST_F(Runners, ACallbackThatThrowsTakesTheConnectionWithIt) {
  EXPECT_EQ(loop.outcome(connect([] { throw std::domain_error("boom"); })), "domain_error: boom");
  EXPECT_FALSE(client->connected());
  client.reset();
  // A connection left behind would now touch the destroyed client.
  EXPECT_EQ(loop.outcome(sleep_for(Seconds(0.1))), "");
}

TEST_F(Runners, ACancelledConnectCleansUpAndReturnsItsTask) {
  hang_on_connect();
  const TaskHandle connecting = loop.spawn(connect());
  loop.until([&] { return !events.empty(); });
  connecting.cancel();

  EXPECT_EQ(loop.outcome(connecting), "");
  EXPECT_EQ(loop.outcome(*returned), "cancelled");
  EXPECT_THAT(events, ElementsAre("ConnectEvent", "handler stopped"));
  EXPECT_EQ(client->room_id(), std::nullopt);
}

TEST_F(Runners, RunBlocksUntilTheEndAndCanBeRepeated) {
  end_the_live_at_once();
  EXPECT_TRUE(client->run().done());
  EXPECT_TRUE(client->run().done());
  EXPECT_EQ(std::ranges::count(events, "DisconnectEvent"), 2);

  server.call("set", Json{{"live", false}});
  EXPECT_THROW(client->run(), UserOfflineError);
}

TEST_F(Runners, AnInterruptOfRunDisconnectsAndStopsTheHandlers) {
  const LogCapture log(LogLevel::INFO);
  hang_on_connect();
  client->on<ConnectEvent>([](const ConnectEvent&) { std::raise(SIGINT); });
  EXPECT_THROW(client->run(), KeyboardInterrupt);
  EXPECT_THAT(events, ElementsAre("ConnectEvent", "DisconnectEvent", "handler stopped"));
  EXPECT_TRUE(log.has("KeyboardInterrupt: shutting down cleanly."));
}

TEST_F(Runners, AClientThatNeverStartedClosesAtOnce) {
  EXPECT_EQ(loop.outcome(client->close()), "");
  EXPECT_EQ(server.request_count(), 0);
}

TEST_F(Runners, AHandlerCanCloseTheClient) {
  hang_on_connect();
  client->on<ConnectEvent>([this](const ConnectEvent&) -> Task<> {
    co_await client->disconnect(/*close_client=*/true);
    events.emplace_back("closed");
  });
  EXPECT_EQ(loop.outcome(connect()), "");
  loop.until([&] { return events.back() == "closed"; });

  EXPECT_THAT(events, ElementsAre("ConnectEvent", "DisconnectEvent", "handler stopped", "closed"));
  paths();
  EXPECT_ANY_THROW(start());
  EXPECT_THAT(paths(), ElementsAre());
}

}  // namespace
}  // namespace vexlo::live
