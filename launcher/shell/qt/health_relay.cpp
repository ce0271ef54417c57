#include "shell/qt/health_relay.hpp"

#include <QFile>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace vexlo::shell {
namespace {

constexpr const char* kScriptFiles[] = {":/qtwebchannel/qwebchannel.js", ":/scripts/health.js"};

/// Neither the channel nor its transport exist in the world where the game's own scripts run.
constexpr auto kRelayWorld = QWebEngineScript::ApplicationWorld;

QWebEngineScript relay_script() {
  QByteArray source;
  for (const char* name : kScriptFiles) {
    QFile file(name);
    if (file.open(QFile::ReadOnly)) source += file.readAll() + '\n';
  }
  QWebEngineScript script;
  script.setSourceCode(QString::fromUtf8(source));
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  script.setWorldId(kRelayWorld);
  return script;
}

}  // namespace

HealthRelay::HealthRelay(QWebEnginePage& page, Handler handler)
    : QObject(&page), handler_(std::move(handler)) {
  auto* channel = new QWebChannel(&page);
  channel->registerObject("saude", this);
  page.setWebChannel(channel, kRelayWorld);
  page.scripts().insert(relay_script());
}

void HealthRelay::report(const QString& json) {
  handler_(json.toStdString());
}

}  // namespace vexlo::shell
