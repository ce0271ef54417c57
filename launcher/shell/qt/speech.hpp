#pragma once

#include <memory>

#include <QObject>
#include <QThread>
#include <QVariantList>

namespace vexlo::shell {

class SpeechEngine;

/// The system's voices for scripts/speech.js. Starting the speech engine and listing its voices
/// can take seconds, so the engine lives on a thread of its own. Without one, each text ends at
/// once, unspoken.
class Speech final : public QObject {
  Q_OBJECT

 public:
  Speech();
  ~Speech() override;

 public Q_SLOTS:
  void list_voices();
  /// `volume` runs from 0 to 1, and `rate` is a factor of the normal speed.
  void say(int id, const QString& text, const QString& language, const QString& voice,
           double volume, double rate);
  void stop();

 Q_SIGNALS:
  void voices_listed(const QVariantList& voices);
  void started(int id);
  void ended(int id, bool spoken);

 private:
  std::unique_ptr<QThread> thread_;
  SpeechEngine* engine_;  // Deleted by its thread when that ends.
};

}  // namespace vexlo::shell
