#pragma once

#include <QObject>
#include <QTextToSpeech>
#include <QVariantList>

namespace vexlo::shell {

/// Speaks one text at a time. Any call may block for as long as the system's speech server likes.
class SpeechEngine final : public QObject {
  Q_OBJECT

 public:
  void list_voices();
  void say(int id, const QString& text, const QString& language, const QString& voice_name,
           double volume, double rate);
  void stop();

 Q_SIGNALS:
  void voices_listed(const QVariantList& voices);
  void started(int id);
  void ended(int id, bool spoken);

 private:
  QTextToSpeech& synthesizer();
  QList<QVoice> voices_of(const QLocale& locale);
  void choose_voice(const QLocale& locale, const QString& name);
  void on_state(QTextToSpeech::State state);

  QTextToSpeech* synthesizer_ = nullptr;
  int current_ = 0;  // The id of the text handed to the synthesizer, or 0.
  bool has_started_ = false;
};

}  // namespace vexlo::shell
