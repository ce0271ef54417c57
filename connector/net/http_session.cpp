#include "net/http_session.hpp"

#include <stdexcept>

#include "net/curl_transfer.hpp"

namespace vexlo::net {
namespace {

constexpr int kMaxRedirects = 10;

using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

HeaderList header_list(const Headers& headers) {
  HeaderList list(nullptr, &curl_slist_free_all);
  for (const auto& [name, value] : headers) {
    if (has_control_characters(name) || has_control_characters(value)) {
      throw std::invalid_argument("A header holds a forbidden character.");
    }
    // "Name;" is how curl is told to send a header without a value.
    const std::string line = std::string(name).append(value.empty() ? ";" : ": ").append(value);
    list.reset(curl_slist_append(list.release(), line.c_str()));
  }
  return list;
}

struct BodyCollector {
  std::size_t max_bytes;
  std::string body;

  static std::size_t write(char* data, std::size_t, std::size_t size, void* self) {
    auto& collector = *static_cast<BodyCollector*>(self);
    if (collector.body.size() + size > collector.max_bytes) return CURL_WRITEFUNC_ERROR;
    collector.body.append(data, size);
    return size;
  }
};

void describe(const HttpRequest& request, const HeaderList& headers, CurlTransfer& transfer) {
  transfer.set(CURLOPT_HTTPHEADER, headers.get());
  transfer.set(CURLOPT_ACCEPT_ENCODING, "");
  transfer.set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
  if (request.method == "HEAD") transfer.set(CURLOPT_NOBODY, 1L);
  if (request.body.empty()) return;
  transfer.set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  transfer.set(CURLOPT_POSTFIELDS, request.body.data());
}

HttpResponse response_of(const CurlTransfer& transfer, std::string body) {
  HttpResponse response{.status = static_cast<int>(transfer.info<long>(CURLINFO_RESPONSE_CODE)),
                        .body = std::move(body)};
  curl_header* header = nullptr;
  while ((header = curl_easy_nextheader(transfer.handle(), CURLH_HEADER, -1, header)) != nullptr) {
    const std::string value(trim(header->value));
    if (lower_case(header->name) == "set-cookie") response.set_cookies.push_back(value);
    const auto earlier = response.headers.get(header->name);
    response.headers.set(header->name, earlier ? *earlier + ", " + value : value);
  }
  return response;
}

struct Answer {
  HttpResponse response;
  /// The absolute address that a redirect points to, else empty.
  std::string redirect;
};

Task<Answer> exchange(CurlDriver& driver, const HttpRequest& request, const HttpOptions& options) {
  const HeaderList headers = header_list(request.headers);
  BodyCollector collector{options.max_body_bytes};
  CurlTransfer transfer(driver, request.url, options.timeout, options.proxy);
  describe(request, headers, transfer);
  transfer.set(CURLOPT_WRITEFUNCTION, &BodyCollector::write);
  transfer.set(CURLOPT_WRITEDATA, &collector);
  co_await transfer.perform();

  const char* redirect = transfer.info<char*>(CURLINFO_REDIRECT_URL);
  co_return Answer{response_of(transfer, std::move(collector.body)),
                   redirect != nullptr ? redirect : ""};
}

HttpRequest redirected(const HttpRequest& request, std::string url) {
  HttpRequest next{.url = std::move(url)};
  if (const auto agent = request.headers.get("User-Agent")) next.headers.set("User-Agent", *agent);
  return next;
}

}  // namespace

HttpSession::HttpSession(HttpOptions options) : options_(std::move(options)) {}

HttpSession::~HttpSession() = default;

Task<HttpResponse> HttpSession::send(HttpRequest request) {
  if (closed_) throw std::logic_error("The HTTP session has been closed.");
  auto driver = take_driver();
  Answer answer = co_await exchange(*driver, request, options_);

  const bool follows = options_.follow_redirects && request.method == "GET";
  for (int hops = 0; follows && !answer.redirect.empty(); ++hops) {
    if (hops == kMaxRedirects) throw NetworkError("too many redirects");
    request = redirected(request, answer.redirect);
    answer = co_await exchange(*driver, request, options_);
    // They belong to another address than the one that the caller knows.
    answer.response.set_cookies.clear();
  }
  if (!closed_) idle_drivers_.push_back(std::move(driver));
  co_return std::move(answer.response);
}

void HttpSession::close() {
  closed_ = true;
  idle_drivers_.clear();
}

std::unique_ptr<CurlDriver> HttpSession::take_driver() {
  if (idle_drivers_.empty()) return std::make_unique<CurlDriver>();
  auto driver = std::move(idle_drivers_.back());
  idle_drivers_.pop_back();
  return driver;
}

}  // namespace vexlo::net
