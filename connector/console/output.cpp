#include "console/output.hpp"

#include <iostream>

#ifdef _WIN32
#include <windows.h>
#endif

namespace vexlo::console {

void use_utf8() {
#ifdef _WIN32
  SetConsoleOutputCP(CP_UTF8);
#endif
}

void print_line(std::string_view text) {
  std::cout << text << '\n' << std::flush;
}

void print_error(std::string_view program, std::string_view message) {
  std::cerr << program << ": erro: " << message << '\n';
}

}  // namespace vexlo::console
