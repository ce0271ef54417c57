// Feeds arbitrary bytes to everything between the push socket and the feed's JSON text.

#include <cstdint>
#include <string_view>

#include <boost/asio/io_context.hpp>

#include "bridge/tratadores.hpp"
#include "live_client/core/event_parser.hpp"
#include "live_client/push/ws_utils.hpp"

namespace vexlo {
namespace {

/// Parsing it back aborts on invalid UTF-8, through the exception that nothing catches.
void require_valid_text(const bridge::Json& packet) noexcept {
  static_cast<void>(bridge::Json::parse(recorder::json_text(packet)).size());
}

Task<> check_packet(bridge::Json packet) {
  require_valid_text(packet);
  co_return;
}

class Pipeline {
 public:
  Pipeline() {
    google::protobuf::SetLogHandler(nullptr);
    live::ZerEraDidiLogHandler::get_logger(live::LogLevel::CRITICAL);
    bridge::registrar_tratadores(
        emitter_, "fuzz",
        {.emitir = check_packet, .anotar = [](auto) {}, .anotar_espectadores = [](auto) {}});
  }

  /// The bytes are tried as a frame, as a fetch result and as one message's payload.
  void take(std::string_view bytes) {
    try {
      take(live::extract_webcast_response_message(live::extract_webcast_push_frame(bytes)));
    } catch (const proto::DecodeError&) {
    }
    try {
      take(proto::decode<proto::ProtoMessageFetchResult>(bytes));
    } catch (const proto::DecodeError&) {
    }
    if (!bytes.empty()) take(result_with(static_cast<std::uint8_t>(bytes[0]), bytes.substr(1)));

    loop_.restart();
    loop_.run();
  }

 private:
  static proto::ProtoMessageFetchResult result_with(std::size_t type, std::string_view payload) {
    const auto& types = live::EVENT_MAPPINGS;
    proto::ProtoMessageFetchResult result;
    auto* message = result.add_messages();
    message->set_method(std::string(std::next(types.begin(), type % types.size())->first));
    message->set_payload(std::string(payload));
    return result;
  }

  void take(proto::ProtoMessageFetchResult result) {
    const auto shared = std::make_shared<const proto::ProtoMessageFetchResult>(std::move(result));
    for (const auto& message : shared->messages()) {
      for (const auto& event : live::_parse_webcast_response_message(shared, message, {})) {
        emitter_.emit(loop_.get_executor(), event);
      }
    }
  }

  asio::io_context loop_;
  live::EventEmitter emitter_;
};

}  // namespace
}  // namespace vexlo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static vexlo::Pipeline pipeline;
  pipeline.take({reinterpret_cast<const char*>(data), size});
  return 0;
}
