#pragma once

#include <functional>
#include <string>

#include <QObject>

class QWebEnginePage;

namespace vexlo::shell {

/// Carries a game page's health reports to the launcher. The game's own origin keeps them from
/// reaching the main page, so a script in a world of its own, which the game cannot reach, hears
/// them on the page's channel and hands them over here.
class HealthRelay final : public QObject {
  Q_OBJECT

 public:
  using Handler = std::function<void(const std::string& json)>;

  HealthRelay(QWebEnginePage& page, Handler handler);

 public Q_SLOTS:
  void report(const QString& json);

 private:
  Handler handler_;
};

}  // namespace vexlo::shell
