#pragma once

#include <string>
#include <string_view>

#include "live_client/base/logger.hpp"
#include "live_client/proto/schema.hpp"
#include "net/text_map.hpp"

// The push protocol's address and frames, apart from any connection.
namespace vexlo::live {

/// The push server's address: its route parameters, encoded, overlaid by the base parameters as
/// they stand. Throws InitialCursorMissingError or WebsocketURLMissingError.
std::string build_webcast_uri(const proto::ProtoMessageFetchResult& initial_webcast_response,
                              const net::Params& base_uri_params,
                              std::string_view base_uri_append_str);

/// Throws proto::DecodeError.
proto::WebcastPushFrame extract_webcast_push_frame(std::string_view data);

/// The frame's payload, decompressed if its header says so. Throws proto::DecodeError.
proto::ProtoMessageFetchResult extract_webcast_response_message(
    const proto::WebcastPushFrame& push_frame, Logger& logger = ZerEraDidiLogHandler::get_logger());

/// The options that the push server sent with its answer to the handshake.
net::Params extract_websocket_options(const net::Headers& headers);

}  // namespace vexlo::live
