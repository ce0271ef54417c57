#pragma once

#include <initializer_list>

#include <QWebEngineScript>

namespace vexlo::shell {

/// The shell's script files, from its resources, as one script that runs in `world` when a page's
/// document is created. They run in one function, so that the page sees only what they put on
/// `window`.
QWebEngineScript shell_script(std::initializer_list<const char*> files, quint32 world);

}  // namespace vexlo::shell
