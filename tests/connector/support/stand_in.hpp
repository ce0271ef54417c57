#pragma once

#include <list>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace vexlo::test {

using Json = nlohmann::ordered_json;

/// The one streamer and room that the stand-in starts with.
inline constexpr const char* kStreamer = "streamer";
inline constexpr std::int64_t kStreamerId = 6800000000000000001;
inline constexpr std::int64_t kRoomId = 7400000000000000123;

/// The `peer` of a request that came through a proxy.
inline constexpr const char* kProxyPeer = "127.0.0.2";

/// Sets or removes an environment variable for as long as it lives.
class ScopedVariable {
 public:
  ScopedVariable(std::string name, const std::optional<std::string>& value);
  ScopedVariable(const ScopedVariable&) = delete;
  ~ScopedVariable();

 private:
  std::string name_;
  std::optional<std::string> previous_;
};

/// Runs tests/stand-ins/tiktok, and points the environment and the web defaults at it. Clients
/// must be built after it.
class StandIn {
 public:
  /// The options are those of `startTikTok`, such as `{{"tls", true}}`.
  explicit StandIn(const Json& options = Json::object());
  ~StandIn();

  /// Calls or reads a member of the stand-in: `call("push.close", 1000)`, `call("room.origin")`.
  /// Blocks the loop, so it must not wait for anything that the client has yet to do.
  template <class... Argument>
  Json call(const std::string& member, const Argument&... arguments) {
    return exchange(Json::array({Json(member), Json(arguments)...}));
  }

  std::string url(const std::string& path = "") const { return origin_ + path; }

  /// Scripts the next answer on a path, such as `{{"status", 500}, {"body", "oops"}}`.
  void answer(const std::string& path, const Json& answer) { call("answer", path, answer); }

  /// The latest request: `method`, `url`, `path`, `query`, `headers`, `body` and `peer`.
  Json last_request();
  std::size_t request_count() { return call("requests.length"); }

  /// Starts an "http", "socks4" or "socks5" proxy. Returns its address, credentials included.
  std::string start_proxy(const std::string& scheme, bool with_credentials = false);

 private:
  struct Process;

  Json exchange(const Json& command);

  std::unique_ptr<Process> process_;
  std::list<ScopedVariable> variables_;
  std::string origin_;
};

}  // namespace vexlo::test
