#pragma once

#include <list>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "launcher/support/socket.hpp"

namespace vexlo::test {

/// The exact bytes of an answer. With none, the connection is simply closed.
struct Reply {
  std::string bytes;
  bool stall = false;  ///< Keep the connection open afterwards, saying nothing more.
};

Reply reply(int status, const std::string& body);
/// A 200 whose head has exactly these header lines; closing the connection ends the body.
Reply reply_with_head(const std::string& headers, const std::string& body);
Reply redirect(const std::string& location);
inline const Reply kSilence{.stall = true};

/// An HTTP server that answers each path with what the test has set, else with 404.
class ScriptedServer {
 public:
  ScriptedServer();
  ~ScriptedServer();

  std::string url(const std::string& path) const;
  void on(const std::string& path, Reply answer);
  /// Closes the connections left open by stalling.
  void hang_up();
  /// The requests received since the last call, each as its whole text.
  std::vector<std::string> take_requests();
  /// While the lock is held the server's thread is at rest, so that the process can fork.
  std::unique_lock<std::mutex> pause() { return std::unique_lock(mutex_); }

 private:
  void serve(Socket client);

  Socket listener_ = Socket::bound();
  std::mutex mutex_;
  std::map<std::string, Reply> replies_;
  std::vector<std::string> requests_;
  std::list<Socket> stalled_;
  std::jthread thread_;
};

}  // namespace vexlo::test
