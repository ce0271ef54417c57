#include <cstdlib>
#include <iostream>

#include "core/application.hpp"
#include "core/settings.hpp"
#include "shell/command_error.hpp"
#include "shell/qt/desktop.hpp"

int main(int argc, char** argv) try {
  using namespace vexlo;
  const auto settings = core::load_settings();
  const auto desktop = shell::open_desktop(argc, argv, core::app_identifier());
  core::Application application(*desktop, settings, core::kFeedPort);
  application.setup_hook();
  return desktop->run(application);
} catch (const std::exception& failure) {
  std::cerr << "Erro ao iniciar Vexlo: " << vexlo::shell::failure_text(failure) << '\n';
  return EXIT_FAILURE;
}
