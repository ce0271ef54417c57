/*
 * Links a page's scripts to the launcher's command handler over a web channel. Each invoke carries
 * an id and becomes a Call, whose two callbacks both lead back to the settled signal with that
 * same id, so that the page can match an answer to its request.
 */
#include "shell/qt/ipc_bridge.hpp"

#include <QCoreApplication>
#include <QPointer>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineScriptCollection>

#include "shell/qt/shell_script.hpp"

namespace vexlo::shell {

IpcBridge::IpcBridge(QWebEnginePage& page, std::string window, Handler handler, QObject& speech)
    : QObject(&page), window_(std::move(window)), handler_(std::move(handler)) {
  auto* channel = new QWebChannel(&page);
  channel->registerObject("ipc", this);
  channel->registerObject("speech", &speech);
  page.setWebChannel(channel);
  page.scripts().insert(shell_script({":/qtwebchannel/qwebchannel.js", ":/scripts/ipc.js",
                                      ":/scripts/speech.js", ":/scripts/stay.js"},
                                     QWebEngineScript::MainWorld));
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
  // The QPointer turns null once the bridge has gone with its page. It is tested on the
  // application's thread, where the signal is emitted too, so a late answer is simply dropped.
  return [bridge = QPointer(this), id, succeeded](const std::string& text) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), [=] {
      if (bridge) Q_EMIT bridge->settled(id, succeeded, QString::fromStdString(text));
    });
  };
}

}  // namespace vexlo::shell
