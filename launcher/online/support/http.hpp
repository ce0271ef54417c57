#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <vector>

namespace vexlo::online {

/// A request that got no response, or a body that could not be read to its end.
class HttpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct HttpRequest {
  std::string url;
  /// Bounds the wait for the response's head and, separately, each call that reads its body.
  std::chrono::milliseconds timeout;
  std::vector<std::string> headers;  ///< Each as "Name: value".
  std::optional<std::string> body;   ///< With a body the request is a POST, without one a GET.
  /// Takes a Content-Length that is no number as absent. The connection is then not reused.
  bool tolerate_bad_length = false;
};

class HttpTransfer;

/// A response whose head has arrived. Dropping it abandons what is left of the body.
/// It must not outlive its client.
class HttpResponse {
 public:
  explicit HttpResponse(std::unique_ptr<HttpTransfer> transfer);
  ~HttpResponse();

  int status() const;
  bool ok() const { return status() / 100 == 2; }
  std::optional<std::uint64_t> declared_length() const;

  /// The next piece of the body, or an empty text at its end.
  std::string read_some();
  /// The whole body, or nothing as soon as more than `limit` bytes have arrived.
  std::optional<std::string> read_all(std::size_t limit);

 private:
  std::unique_ptr<HttpTransfer> transfer_;
};

/// A blocking client that validates certificates and honours the proxy variables. It follows no
/// redirect and sends no user agent, cookie or content encoding. One response at a time.
class HttpClient {
 public:
  explicit HttpClient(std::stop_token stop);

  HttpResponse send(const HttpRequest& request);

 private:
  std::stop_token stop_;
  std::shared_ptr<void> connections_;
};

/// The code and its standard reason phrase: "404 Not Found".
std::string status_text(int status);

}  // namespace vexlo::online
