#pragma once

#include <string>
#include <string_view>

namespace vexlo::live {

/// A text from the server as a quoted literal for a log line, such as 'hb'. Only printable ASCII
/// stays as it is; every other character is escaped by its code point, and a byte that is no
/// UTF-8 as \udcNN, so that no byte of the server's reaches the log raw.
std::string text_literal(std::string_view text);

/// Bytes as a quoted bytes literal, such as b'\x12!': printable ASCII as it is, the rest as \xNN.
std::string bytes_literal(std::string_view bytes);

}  // namespace vexlo::live
