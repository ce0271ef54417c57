#pragma once

#include <curl/curl.h>

#include <map>
#include <memory>

#include "net/task.hpp"

namespace vexlo::net {

/// Runs one curl transfer at a time on the calling task's loop, and keeps its connections open
/// for the next. Between transfers it holds nothing of the loop, so it may outlive it.
class CurlDriver {
 public:
  CurlDriver();
  CurlDriver(const CurlDriver&) = delete;
  CurlDriver& operator=(const CurlDriver&) = delete;

  /// Attaches a transfer and drives it to its end.
  Task<CURLcode> run(CURL* transfer);

  /// Must come before the transfer's clean-up, however `run` ended.
  void detach(CURL* transfer) noexcept;

 private:
  static int on_socket(CURL* transfer, curl_socket_t socket, int interest, void* self, void* data);
  void advance();
  Task<> wait_for_work();

  /// What curl waits for on each socket. Its clean-up still reports here, hence the order.
  std::map<curl_socket_t, int> interests_;
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_;
};

}  // namespace vexlo::net
