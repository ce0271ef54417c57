#include "net/http_message.hpp"

#include "net/json_reader.hpp"
#include "net/text.hpp"

namespace vexlo::net {

std::string HttpResponse::text() const {
  return to_valid_utf8(body);
}

nlohmann::ordered_json HttpResponse::json() const {
  return read_json(body);
}

}  // namespace vexlo::net
