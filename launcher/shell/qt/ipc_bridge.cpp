#include "shell/qt/ipc_bridge.hpp"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace vexlo::shell {
namespace {

constexpr const char* kScriptFiles[] = {":/qtwebchannel/qwebchannel.js", ":/scripts/ipc.js",
                                        ":/scripts/speech.js", ":/scripts/stay.js"};

/// The shell's scripts in one function, so that the page sees only what they put on `window`.
QWebEngineScript shell_script() {
  QByteArray source;
  for (const char* name : kScriptFiles) {
    QFile file(name);
    if (file.open(QFile::ReadOnly)) source += file.readAll() + '\n';
  }
  QWebEngineScript script;
  script.setSourceCode("(() => {\n" + QString::fromUtf8(source) + "})();");
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  script.setWorldId(QWebEngineScript::MainWorld);
  return script;
}

}  // namespace

IpcBridge::IpcBridge(QWebEnginePage& page, std::string window, Handler handler, QObject& speech)
    : QObject(&page), window_(std::move(window)), handler_(std::move(handler)) {
  auto* channel = new QWebChannel(&page);
  channel->registerObject("ipc", this);
  channel->registerObject("speech", &speech);
  page.setWebChannel(channel);
  page.scripts().insert(shell_script());
}

void IpcBridge::invoke(int id, const QString& command, const QString& arguments) {
  handler_({.window = window_,
            .command = command.toStdString(),
            .arguments = arguments.toStdString(),
            .resolve = settler(id, true),
            .reject = settler(id, false)});
}

/// The answer may come from a worker, and after the page has gone.
std::function<void(const std::string&)> IpcBridge::settler(int id, bool succeeded) {
  return [bridge = QPointer(this), id, succeeded](const std::string& text) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), [=] {
      if (bridge) Q_EMIT bridge->settled(id, succeeded, QString::fromStdString(text));
    });
  };
}

}  // namespace vexlo::shell
