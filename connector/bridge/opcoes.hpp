#pragma once

#include <algorithm>
#include <string>

namespace vexlo::bridge {

/// The connector's command line.
struct Opcoes {
  std::string user;
  bool mock = false;
  double interval = 1.5;
  bool quiz = false;
  int usuarios = 60;
  bool testar_importacao = false;
  bool espiar = false;
  double minutos = 0;
  int porta_ws = 8765;

  /// The user name without its leading at signs.
  std::string handle() const {
    return user.substr(std::min(user.find_first_not_of('@'), user.size()));
  }
};

}  // namespace vexlo::bridge
