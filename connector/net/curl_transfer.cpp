#include "net/curl_transfer.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

namespace vexlo::net {
namespace {

constexpr long kFirstRefusalStatus = 300;

// curl's general texts are used because its detailed ones can quote the address.
[[noreturn]] void throw_failure(CURLcode code) {
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
      throw TimeoutError("the server did not answer in time");
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_PROXY:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_PEER_FAILED_VERIFICATION:
      throw ConnectError(curl_easy_strerror(code));
    case CURLE_WRITE_ERROR:
      throw NetworkError("the answer is too large");
    default:
      throw NetworkError(curl_easy_strerror(code));
  }
}

}  // namespace

CurlTransfer::CurlTransfer(CurlDriver& driver, const std::string& url, Seconds timeout,
                           const std::optional<Proxy>& proxy)
    : driver_(driver), easy_(curl_easy_init(), &curl_easy_cleanup), proxied_(proxy.has_value()) {
  set(CURLOPT_URL, url.c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_NOSIGNAL, 1L);
  // Without this, giving up a transfer blocks until its name lookup has returned.
  set(CURLOPT_QUICK_EXIT, 1L);
  const auto timeout_ms = std::chrono::duration_cast<std::chrono::milliseconds>(timeout).count();
  set(CURLOPT_TIMEOUT_MS, std::max(static_cast<long>(timeout_ms), 1L));
  if (const char* roots = std::getenv("SSL_CERT_FILE"); roots != nullptr && *roots != '\0') {
    set(CURLOPT_CAINFO, roots);
    set(CURLOPT_PROXY_CAINFO, roots);
  }

  // The empty texts keep curl from taking proxy settings from the environment.
  set(CURLOPT_NOPROXY, "");
  set(CURLOPT_PROXY, proxy ? proxy->url().c_str() : "");
  if (proxy && !proxy->username.empty()) {
    set(CURLOPT_PROXYUSERNAME, proxy->username.c_str());
    set(CURLOPT_PROXYPASSWORD, proxy->password.c_str());
  }
}

Task<> CurlTransfer::perform() {
  const CURLcode code = co_await driver_.run(easy_.get());
  if (code == CURLE_OK) co_return;
  if (const auto status = info<long>(CURLINFO_HTTP_CONNECTCODE); status >= kFirstRefusalStatus) {
    throw ConnectError(fmt::format("the proxy refused with status {}", status));
  }
  if (proxied_ && code == CURLE_COULDNT_CONNECT) throw ConnectError("the proxy is unreachable");
  // A proxy that takes the connection and then says nothing is as likely as a slow server.
  if (proxied_ && code == CURLE_OPERATION_TIMEDOUT) {
    throw TimeoutError("neither the proxy nor the server behind it answered in time");
  }
  throw_failure(code);
}

}  // namespace vexlo::net
