/*
 * Speaks through QTextToSpeech and reports the start and end of a text by its id. say records the
 * id and clears has_started_ before it hands the text over; later state changes reach on_state,
 * which emits the signals for that id. The synthesizer is created on first use, and so on the
 * thread that runs these methods.
 */
#include "shell/qt/speech_engine.hpp"

#include <algorithm>
#include <utility>

namespace vexlo::shell {
namespace {

/// The languages of a live. Listing every voice of every language would give thousands.
constexpr QLocale::Language kListedLanguages[] = {QLocale::Portuguese, QLocale::English};

}  // namespace

void SpeechEngine::list_voices() {
  QVariantList voices;
  for (const auto& locale : synthesizer().availableLocales()) {
    if (std::ranges::count(kListedLanguages, locale.language()) == 0) continue;
    // Qt writes pt_BR where web pages use pt-BR.
    const auto language = locale.name().replace('_', '-');
    for (const auto& voice : voices_of(locale)) {
      voices.append(QVariantMap{{"name", voice.name()}, {"lang", language}});
    }
  }
  Q_EMIT voices_listed(voices);
}

void SpeechEngine::say(int id, const QString& text, const QString& language,
                       const QString& voice_name, double volume, double rate) {
  if (synthesizer().state() == QTextToSpeech::Error || text.isEmpty()) {
    Q_EMIT ended(id, false);
    return;
  }
  choose_voice(QLocale(language), voice_name);
  synthesizer().setVolume(std::clamp(volume, 0.0, 1.0));
  // Here 1 is the normal speed, but for Qt it is 0: 1.5 becomes 0.5, 0.25 becomes -0.75, and 3 is
  // cut from 2 to 1.
  synthesizer().setRate(std::clamp(rate - 1, -1.0, 1.0));
  current_ = id;
  has_started_ = false;
  synthesizer().say(text);
}

void SpeechEngine::stop() {
  // Cleared first, so that on_state ignores the change that stopping causes; a stopped text gets
  // no ended signal.
  current_ = 0;
  synthesizer().stop();
}

QTextToSpeech& SpeechEngine::synthesizer() {
  if (!synthesizer_) {
    synthesizer_ = new QTextToSpeech(this);
    // Queued, so that a change raised inside say or stop is handled only after that call has
    // returned.
    connect(synthesizer_, &QTextToSpeech::stateChanged, this, &SpeechEngine::on_state,
            Qt::QueuedConnection);
  }
  return *synthesizer_;
}

/// By name, which puts a plain voice before its variants.
QList<QVoice> SpeechEngine::voices_of(const QLocale& locale) {
  synthesizer().setLocale(locale);
  auto voices = synthesizer().availableVoices();
  std::ranges::sort(voices, {}, &QVoice::name);
  return voices;
}

void SpeechEngine::choose_voice(const QLocale& locale, const QString& name) {
  if (!synthesizer().availableLocales().contains(locale)) return;
  const auto voices = voices_of(locale);
  const auto named = std::ranges::find(voices, name, &QVoice::name);
  // An unknown or empty name falls back to the first voice in name order.
  if (!voices.empty()) synthesizer().setVoice(named == voices.end() ? voices.front() : *named);
}

/// A text ends only after it has started: an earlier "ready" belongs to a text that was stopped.
void SpeechEngine::on_state(QTextToSpeech::State state) {
  if (current_ == 0) return;
  if (state == QTextToSpeech::Speaking && !has_started_) {
    has_started_ = true;
    Q_EMIT started(current_);
  } else if (state == QTextToSpeech::Error || (state == QTextToSpeech::Ready && has_started_)) {
    Q_EMIT ended(std::exchange(current_, 0), state == QTextToSpeech::Ready);
  }
}

}  // namespace vexlo::shell
