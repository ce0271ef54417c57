#include "net/error.hpp"

#include <typeinfo>

#include <boost/core/demangle.hpp>

namespace vexlo::net {

std::string error_name(const std::exception& error) {
  if (const auto* named = dynamic_cast<const NamedError*>(&error)) {
    return std::string(named->class_name());
  }
  // The last name is also the right one for a wrapper such as `nested<std::invalid_argument>`.
  std::string name = boost::core::demangle(typeid(error).name());
  name.erase(name.find_last_not_of("> ") + 1);
  return name.substr(name.find_last_of(":< ") + 1);
}

}  // namespace vexlo::net
