#pragma once

#include <functional>
#include <string>

#include <QObject>

#include "shell/shell.hpp"

class QWebEnginePage;

namespace vexlo::shell {

/// The native end of one page's `VexloShell` (scripts/ipc.js). It belongs to that page, which is
/// how a call's window is known.
class IpcBridge final : public QObject {
  Q_OBJECT

 public:
  using Handler = std::function<void(const Call&)>;

  /// Gives the page its commands, its events and its speech synthesis.
  IpcBridge(QWebEnginePage& page, std::string window, Handler handler, QObject& speech);

 public Q_SLOTS:
  void invoke(int id, const QString& command, const QString& arguments);

 Q_SIGNALS:
  void settled(int id, bool succeeded, const QString& text);
  void emitted(const QString& name, const QString& json);

 private:
  std::function<void(const std::string&)> settler(int id, bool succeeded);

  std::string window_;
  Handler handler_;
};

}  // namespace vexlo::shell
