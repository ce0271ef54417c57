#pragma once

#include <filesystem>
#include <memory>

class QWebEngineProfile;

namespace vexlo::shell {

/// Sets the web engine's switches and registers the built-in store's scheme.
/// Must run before the application object exists.
void prepare_web_engine();

/// The profile that every window shares. It serves the built-in store and keeps the pages' storage
/// in the folder; what is still unwritten there is written when it is destroyed.
std::unique_ptr<QWebEngineProfile> open_web_profile(const std::filesystem::path& folder);

}  // namespace vexlo::shell
