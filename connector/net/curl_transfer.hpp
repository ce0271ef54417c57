#pragma once

#include <memory>
#include <optional>
#include <string>

#include "net/curl_driver.hpp"
#include "net/error.hpp"
#include "net/proxy.hpp"

namespace vexlo::net {

/// One curl transfer, set up with what every connection of the connector has in common.
class CurlTransfer {
 public:
  CurlTransfer(CurlDriver& driver, const std::string& url, Seconds timeout,
               const std::optional<Proxy>& proxy);
  ~CurlTransfer() { driver_.detach(easy_.get()); }

  template <class Value>
  void set(CURLoption option, Value value) {
    const CURLcode code = curl_easy_setopt(easy_.get(), option, value);
    if (code != CURLE_OK) throw NetworkError(curl_easy_strerror(code));
  }

  template <class Value>
  Value info(CURLINFO what) const {
    Value value{};
    curl_easy_getinfo(easy_.get(), what, &value);
    return value;
  }

  CURL* handle() const { return easy_.get(); }

  /// Fails with a `TransportError`.
  Task<> perform();

 private:
  CurlDriver& driver_;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_;
  bool proxied_;
};

}  // namespace vexlo::net
