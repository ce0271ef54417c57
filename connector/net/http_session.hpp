#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "net/http_message.hpp"
#include "net/proxy.hpp"
#include "net/task.hpp"

namespace vexlo::net {

class CurlDriver;

struct HttpOptions {
  /// For one whole exchange, from the name lookup to the last byte.
  Seconds timeout{20};
  /// Of a body after decompression.
  std::size_t max_body_bytes = 16 * 1024 * 1024;
  /// Only a GET is followed, and with no header but its User-Agent: no secret crosses a redirect.
  bool follow_redirects = false;
  std::optional<Proxy> proxy;
};

/// Sends HTTP requests, several at once if need be, and reuses their connections.
/// Certificates are always validated, against the system's roots or `SSL_CERT_FILE`.
class HttpSession {
 public:
  explicit HttpSession(HttpOptions options = {});
  ~HttpSession();

  /// Returns the answer whatever its status. Fails with a `TransportError`, or with
  /// `std::invalid_argument` for a header that holds a line break.
  Task<HttpResponse> send(HttpRequest request);

  /// Drops the open connections; later requests fail.
  void close();

 private:
  std::unique_ptr<CurlDriver> take_driver();

  HttpOptions options_;
  std::vector<std::unique_ptr<CurlDriver>> idle_drivers_;
  bool closed_ = false;
};

}  // namespace vexlo::net
