#include "shell/qt/speech.hpp"

#include <algorithm>
#include <utility>

#include <QTextToSpeech>

namespace vexlo::shell {
namespace {

/// The languages of a live. Listing every voice of every language would give thousands.
constexpr QLocale::Language kListedLanguages[] = {QLocale::Portuguese, QLocale::English};

}  // namespace

class Speech::Engine final : public QObject {
 public:
  explicit Engine(Speech& speech) : speech_(speech) {}

  void list_voices() {
    QVariantList voices;
    for (const auto& locale : synthesizer().availableLocales()) {
      if (std::ranges::count(kListedLanguages, locale.language()) == 0) continue;
      for (const auto& voice : voices_of(locale)) {
        voices.append(
            QVariantMap{{"name", voice.name()}, {"lang", locale.name().replace('_', '-')}});
      }
    }
    report(&Speech::voices_listed, voices);
  }

  void say(int id, const QString& text, const QString& language, const QString& voice_name,
           double volume, double rate) {
    if (synthesizer().state() == QTextToSpeech::Error || text.isEmpty()) {
      return report(&Speech::ended, id, false);
    }
    choose_voice(QLocale(language), voice_name);
    synthesizer().setVolume(std::clamp(volume, 0.0, 1.0));
    synthesizer().setRate(std::clamp(rate - 1, -1.0, 1.0));
    waiting_ = id;
    synthesizer().say(text);
  }

  void stop() {
    waiting_ = speaking_ = 0;
    synthesizer().stop();
  }

 private:
  QTextToSpeech& synthesizer() {
    if (!synthesizer_) {
      synthesizer_ = new QTextToSpeech(this);
      connect(synthesizer_, &QTextToSpeech::stateChanged, this, &Engine::on_state,
              Qt::QueuedConnection);
    }
    return *synthesizer_;
  }

  /// By name, which puts a plain voice before its variants.
  QList<QVoice> voices_of(const QLocale& locale) {
    synthesizer().setLocale(locale);
    auto voices = synthesizer().availableVoices();
    std::ranges::sort(voices, {}, &QVoice::name);
    return voices;
  }

  void choose_voice(const QLocale& locale, const QString& name) {
    if (!synthesizer().availableLocales().contains(locale)) return;
    const auto voices = voices_of(locale);
    const auto named = std::ranges::find(voices, name, &QVoice::name);
    if (!voices.empty()) synthesizer().setVoice(named == voices.end() ? voices.front() : *named);
  }

  /// A text ends only after it has started: an earlier "ready" belongs to a text that was stopped.
  void on_state(QTextToSpeech::State state) {
    if (state == QTextToSpeech::Speaking && waiting_) {
      speaking_ = std::exchange(waiting_, 0);
      report(&Speech::started, speaking_);
    } else if (state == QTextToSpeech::Ready && speaking_) {
      report(&Speech::ended, std::exchange(speaking_, 0), true);
    } else if (state == QTextToSpeech::Error) {
      report(&Speech::ended, std::max(std::exchange(waiting_, 0), std::exchange(speaking_, 0)),
             false);
    }
  }

  /// Emits a signal of the page's object on that object's own thread.
  template <typename Signal, typename... Values>
  void report(Signal signal, Values... values) {
    QMetaObject::invokeMethod(
        &speech_, [&speech = speech_, signal, values...] { (speech.*signal)(values...); });
  }

  Speech& speech_;
  QTextToSpeech* synthesizer_ = nullptr;
  int waiting_ = 0;
  int speaking_ = 0;
};

Speech::Speech() : engine_(new Engine(*this)) {
  engine_->moveToThread(&thread_);
  connect(&thread_, &QThread::finished, engine_, &QObject::deleteLater);
  thread_.start();
}

Speech::~Speech() {
  thread_.quit();
  thread_.wait();
}

void Speech::list_voices() {
  QMetaObject::invokeMethod(engine_, [this] { engine_->list_voices(); });
}

void Speech::say(int id, const QString& text, const QString& language, const QString& voice,
                 double volume, double rate) {
  QMetaObject::invokeMethod(engine_,
                            [=, this] { engine_->say(id, text, language, voice, volume, rate); });
}

void Speech::stop() {
  QMetaObject::invokeMethod(engine_, [this] { engine_->stop(); });
}

}  // namespace vexlo::shell
