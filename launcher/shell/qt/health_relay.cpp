#include "shell/qt/health_relay.hpp"

#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

#include "shell/qt/shell_script.hpp"

namespace vexlo::shell {
namespace {

/// Neither the channel nor its transport exist in the world where the game's own scripts run.
constexpr auto kRelayWorld = QWebEngineScript::ApplicationWorld;

}  // namespace

HealthRelay::HealthRelay(QWebEnginePage& page, Handler handler)
    : QObject(&page), handler_(std::move(handler)) {
  auto* channel = new QWebChannel(&page);
  channel->registerObject("saude", this);
  page.setWebChannel(channel, kRelayWorld);
  page.scripts().insert(
      shell_script({":/qtwebchannel/qwebchannel.js", ":/scripts/health.js"}, kRelayWorld));
}

void HealthRelay::report(const QString& json) {
  handler_(json.toStdString());
}

}  // namespace vexlo::shell
