#include "online/support/http.hpp"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include <curl/curl.h>

#include "online/support/text.hpp"

namespace vexlo::online {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFirstFinalStatus = 200;

/// Such a byte would let a value taken from a server start a header of its own.
bool is_control(unsigned char byte) {
  return (byte < ' ' && byte != '\t') || byte == '\x7F';
}

CURLM* new_connection_pool() {
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  CURLM* pool = started == CURLE_OK ? curl_multi_init() : nullptr;
  if (!pool) throw std::runtime_error(curl_easy_strerror(CURLE_FAILED_INIT));
  return pool;
}

}  // namespace

/// One exchange. Curl pushes data at us; driving it step by step lets the caller pull instead.
class HttpTransfer {
 public:
  HttpTransfer(CURLM* pool, std::stop_token stop, const HttpRequest& request)
      : pool_(pool), stop_(std::move(stop)), timeout_(request.timeout) {
    if (!easy_) throw HttpError(curl_easy_strerror(CURLE_FAILED_INIT));
    for (const auto& header : request.headers) add_header(header);
    add_header("Expect:");
    configure(request);
    curl_multi_add_handle(pool_, easy_.get());
  }

  ~HttpTransfer() { curl_multi_remove_handle(pool_, easy_.get()); }

  int status() const { return status_; }
  std::optional<std::uint64_t> declared_length() const { return declared_length_; }
  Clock::time_point next_deadline() const { return Clock::now() + timeout_; }

  void wait_for_head() {
    advance_until([this] { return status_ != 0; }, next_deadline());
    if (status_ == 0) throw HttpError(curl_easy_strerror(*result_));
  }

  std::string next_piece(Clock::time_point deadline) {
    advance_until([this] { return !piece_.empty() || has_declared_length(); }, deadline);
    if (!piece_.empty()) return std::exchange(piece_, {});
    if (has_declared_length()) return {};
    if (*result_ != CURLE_OK) throw HttpError(curl_easy_strerror(*result_));
    if (declared_length_) throw HttpError(curl_easy_strerror(CURLE_PARTIAL_FILE));
    return {};
  }

 private:
  template <typename Value>
  void set(CURLoption option, Value value) {
    const CURLcode code = curl_easy_setopt(easy_.get(), option, value);
    if (code != CURLE_OK) throw HttpError(curl_easy_strerror(code));
  }

  void add_header(const std::string& header) {
    if (std::ranges::any_of(header, is_control)) throw HttpError("Invalid header value");
    headers_.reset(curl_slist_append(headers_.release(), header.c_str()));
  }

  void configure(const HttpRequest& request) {
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "https,http");
    set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    set(CURLOPT_HTTPHEADER, headers_.get());
    set(CURLOPT_IGNORE_CONTENT_LENGTH, request.tolerate_bad_length ? 1L : 0L);
    set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // Otherwise giving up waits for a name lookup that hangs.
    set(CURLOPT_HEADERFUNCTION, &on_header_line);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_WRITEFUNCTION, &on_body);
    set(CURLOPT_WRITEDATA, this);
    if (const char* roots = std::getenv("SSL_CERT_FILE")) set(CURLOPT_CAINFO, roots);
    if (request.body) set(CURLOPT_COPYPOSTFIELDS, request.body->c_str());
  }

  bool has_declared_length() const { return declared_length_ && received_ >= *declared_length_; }

  /// Returns when the condition holds or the exchange has ended.
  template <typename Condition>
  void advance_until(Condition condition, Clock::time_point deadline) {
    const std::stop_callback wake(stop_, [this] { curl_multi_wakeup(pool_); });
    while (!condition() && !result_) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
      if (stop_.stop_requested()) throw HttpError(curl_easy_strerror(CURLE_ABORTED_BY_CALLBACK));
      if (left.count() <= 0) throw HttpError(curl_easy_strerror(CURLE_OPERATION_TIMEDOUT));
      int count = 0;
      curl_multi_poll(pool_, nullptr, 0, static_cast<int>(left.count()), nullptr);
      curl_multi_perform(pool_, &count);
      if (const CURLMsg* ended = curl_multi_info_read(pool_, &count)) result_ = ended->data.result;
    }
  }

  void on_end_of_head() {
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    if (status < kFirstFinalStatus) return;
    status_ = static_cast<int>(status);
    curl_header* length = nullptr;
    if (curl_easy_header(easy_.get(), "Content-Length", 0, CURLH_HEADER, -1, &length) ==
        CURLHE_OK) {
      declared_length_ = parse_decimal(length->value);
    }
  }

  static std::size_t on_header_line(char* data, std::size_t, std::size_t size, void* transfer) {
    const std::string_view line(data, size);
    if (line == "\r\n" || line == "\n") static_cast<HttpTransfer*>(transfer)->on_end_of_head();
    return size;
  }

  static std::size_t on_body(char* data, std::size_t, std::size_t size, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    self.piece_.append(data, size);
    self.received_ += size;
    return size;
  }

  CURLM* pool_;
  std::stop_token stop_;
  std::chrono::milliseconds timeout_;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr,
                                                                       curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
  int status_ = 0;
  std::optional<std::uint64_t> declared_length_;
  std::uint64_t received_ = 0;
  std::string piece_;
  std::optional<CURLcode> result_;
};

HttpResponse::HttpResponse(std::unique_ptr<HttpTransfer> transfer)
    : transfer_(std::move(transfer)) {}

HttpResponse::~HttpResponse() = default;

int HttpResponse::status() const {
  return transfer_->status();
}

std::optional<std::uint64_t> HttpResponse::declared_length() const {
  return transfer_->declared_length();
}

std::string HttpResponse::read_some() {
  return transfer_->next_piece(transfer_->next_deadline());
}

std::optional<std::string> HttpResponse::read_all(std::size_t limit) {
  if (declared_length() > limit) return std::nullopt;
  const auto deadline = transfer_->next_deadline();
  std::string body;
  while (body.size() <= limit) {
    const auto piece = transfer_->next_piece(deadline);
    if (piece.empty()) return body;
    body += piece;
  }
  return std::nullopt;
}

HttpClient::HttpClient(std::stop_token stop)
    : stop_(std::move(stop)), connections_(new_connection_pool(), curl_multi_cleanup) {}

HttpResponse HttpClient::send(const HttpRequest& request) {
  auto transfer = std::make_unique<HttpTransfer>(connections_.get(), stop_, request);
  transfer->wait_for_head();
  return HttpResponse(std::move(transfer));
}

}  // namespace vexlo::online
