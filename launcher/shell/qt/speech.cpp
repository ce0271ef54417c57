/*
 * Passes speech requests to an engine on another thread and relays its signals back. Requests are
 * queued there in order, so callers never wait, and a stop takes effect after a say that was
 * queued before it.
 */
#include "shell/qt/speech.hpp"

#include <chrono>
#include <tuple>

#include "shell/qt/speech_engine.hpp"

namespace vexlo::shell {
namespace {

constexpr std::chrono::seconds kExitPatience{2};

}  // namespace

Speech::Speech() : thread_(std::make_unique<QThread>()), engine_(new SpeechEngine) {
  engine_->moveToThread(thread_.get());
  connect(engine_, &SpeechEngine::voices_listed, this, &Speech::voices_listed);
  connect(engine_, &SpeechEngine::started, this, &Speech::started);
  connect(engine_, &SpeechEngine::ended, this, &Speech::ended);
  // Qt still carries out deferred deletions as the thread finishes, so the engine dies on its own
  // thread.
  connect(thread_.get(), &QThread::finished, engine_, &QObject::deleteLater);
  thread_->start();
}

Speech::~Speech() {
  thread_->quit();
  // A speech server that hangs must not keep the launcher alive: its thread ends with the process.
  if (!thread_->wait(kExitPatience)) std::ignore = thread_.release();
}

void Speech::list_voices() {
  QMetaObject::invokeMethod(engine_, &SpeechEngine::list_voices);
}

void Speech::say(int id, const QString& text, const QString& language, const QString& voice,
                 double volume, double rate) {
  QMetaObject::invokeMethod(
      engine_, [=, engine = engine_] { engine->say(id, text, language, voice, volume, rate); });
}

void Speech::stop() {
  QMetaObject::invokeMethod(engine_, &SpeechEngine::stop);
}

}  // namespace vexlo::shell
