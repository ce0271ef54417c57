#pragma once

#include <string_view>

namespace vexlo::console {

/// Makes the console show our UTF-8 as such, where it has a code page of its own.
void use_utf8();

/// Writes one line to standard output and flushes it: the process is usually ended by a kill.
void print_line(std::string_view text);

/// Writes "<program>: erro: <message>" to standard error.
void print_error(std::string_view program, std::string_view message);

}  // namespace vexlo::console
