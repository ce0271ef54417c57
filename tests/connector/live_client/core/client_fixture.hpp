#pragma once

#include <optional>
#include <string>
#include <vector>

#include "connector/live_client/stepped_loop.hpp"
#include "connector/support/stand_in.hpp"
#include "live_client/core/client.hpp"

namespace vexlo::test {

/// A client of the stand-in's live. `events` fills with the names of its main events.
class ClientFixture : public ::testing::Test {
 protected:
  explicit ClientFixture(const Json& server_options = Json::object()) : server(server_options) {
    build(kStreamer);
  }

  void build(const std::string& unique_id, const live::ClientOptions& options = {}) {
    client.emplace(unique_id, options);
    events.clear();
    const auto note = [this](const live::BaseEvent& event) { events.emplace_back(event.type()); };
    client->on<live::ConnectEvent>(note);
    client->on<live::CommentEvent>(note);
    client->on<live::LiveEndEvent>(note);
    client->on<live::DisconnectEvent>(note);
  }

  /// Throws what `start` throws.
  TaskHandle start(const live::StartOptions& options = {}) {
    std::optional<TaskHandle> connection;
    const auto starting = [&]() -> Task<> { connection = co_await client->start(options); };
    const TaskHandle task = loop.spawn(starting());
    loop.until([&] { return task.done(); });
    task.rethrow_failure();
    return *connection;
  }

  /// Starts and waits for the ConnectEvent.
  TaskHandle enter(const live::StartOptions& options = {}) {
    const std::size_t earlier_events = events.size();
    const TaskHandle connection = start(options);
    loop.until([&] { return connection.done() || events.size() > earlier_events; });
    connection.rethrow_failure();
    return connection;
  }

  void disconnect() { EXPECT_EQ(loop.outcome(client->disconnect()), ""); }

  Json comment() { return server.call("messages.comment", "ana", "oi"); }

  /// The paths requested since the last call.
  std::vector<std::string> paths() {
    std::vector<std::string> requested;
    for (const Json& request : server.call("requests.splice", 0))
      requested.push_back(request["path"]);
    return requested;
  }

  StandIn server;
  SteppedLoop loop;
  std::optional<live::ZerEraDidiClient> client;
  std::vector<std::string> events;
};

}  // namespace vexlo::test
