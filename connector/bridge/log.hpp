#pragma once

#include <string>

#include "console/output.hpp"

namespace vexlo::bridge {

/// Prints a status line. The launcher keeps these as the connector's log.
inline void informar(const std::string& texto) {
  console::print_line("[conector] " + texto);
}

}  // namespace vexlo::bridge
