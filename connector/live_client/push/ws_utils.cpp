#include "live_client/push/ws_utils.hpp"

#include <fmt/format.h>

#include "live_client/base/errors.hpp"
#include "live_client/push/gzip.hpp"
#include "net/cookies.hpp"
#include "net/url.hpp"

namespace vexlo::live {
namespace {

/// Far above any real fetch result, and far below what a gzip bomb asks for.
constexpr std::size_t kMaxFetchResultBytes = std::size_t{8} << 20;

net::Params encoded_route_params(const proto::ProtoMessageFetchResult& result) {
  net::Params params;
  for (const proto::KeyValue& entry : result.route_params()) {
    if (!entry.value().empty()) params.set(entry.key(), net::percent_encode(entry.value()));
  }
  return params;
}

std::string_view compression_of(const proto::WebcastPushFrame& frame) {
  for (const proto::KeyValue& header : frame.headers()) {
    if (header.key() == "compress_type") return header.value();
  }
  return {};
}

}  // namespace

std::string build_webcast_uri(const proto::ProtoMessageFetchResult& initial_webcast_response,
                              const net::Params& base_uri_params,
                              std::string_view base_uri_append_str) {
  if (initial_webcast_response.cursor().empty()) {
    throw InitialCursorMissingError("Missing cursor in initial fetch response.");
  }
  if (initial_webcast_response.push_server().empty()) {
    throw WebsocketURLMissingError("No websocket URL received from TikTok.");
  }
  if (initial_webcast_response.route_params().empty()) {
    throw WebsocketURLMissingError("Websocket parameters missing.");
  }

  net::Params params = encoded_route_params(initial_webcast_response);
  params.update(base_uri_params);
  std::vector<std::string> pairs;
  for (const auto& [key, value] : params) pairs.push_back(fmt::format("{}={}", key, value));
  return fmt::format("{}?{}{}", initial_webcast_response.push_server(), fmt::join(pairs, "&"),
                     base_uri_append_str);
}

proto::WebcastPushFrame extract_webcast_push_frame(std::string_view data) {
  return proto::decode<proto::WebcastPushFrame>(data);
}

proto::ProtoMessageFetchResult extract_webcast_response_message(
    const proto::WebcastPushFrame& push_frame, Logger& logger) {
  using Result = proto::ProtoMessageFetchResult;
  const std::string_view compression = compression_of(push_frame);
  if (compression == "gzip") {
    return proto::decode<Result>(gunzip(push_frame.payload(), kMaxFetchResultBytes));
  }
  if (!compression.empty() && compression != "none") {
    logger.error(fmt::format("Unknown compression type: {}", compression));
  }
  return proto::decode<Result>(push_frame.payload());
}

net::Params extract_websocket_options(const net::Headers& headers) {
  return net::parse_cookie_string(headers.get("Handshake-Options").value_or(""));
}

}  // namespace vexlo::live
