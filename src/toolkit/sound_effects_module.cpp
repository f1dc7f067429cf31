// SPDX-License-Identifier: GPL-3.0-or-later
// The sound-effects module: the game's sounds through Qt Multimedia, loaded
// by the game's sound player on a thread of its own.
#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <array>

#include "toolkit/sound_player.h"

namespace {

// Where there is no sound server, Qt Multimedia says so on the error output
// as it looks for one, and again whenever the server goes away. A game
// without sound is still a whole game: those lines are dropped, every other
// message goes where it went.
QtMessageHandler gEarlierHandler = nullptr;

void DropSoundServerMessages(QtMsgType type, const QMessageLogContext& context,
                             const QString& message) {
  if (message.startsWith(QLatin1String("PulseAudioService:")) ||
      message.startsWith(QLatin1String("\"PulseAudioService:")) ||
      message.startsWith(QLatin1String("QAudioSink:")) ||
      message.startsWith(QLatin1String("Stream error:"))) {
    return;
  }
  if (gEarlierHandler != nullptr) {
    gEarlierHandler(type, context, message);
  } else {
    qt_message_output(type, context, message);
  }
}

class SoundEffects : public QObject, public SoundOutput {
 public:
  SoundEffects(const QString& folder, const QAudioDevice& device) {
    for (std::size_t i = 0; i < kGameSoundCount; ++i) {
      effects_[i] = new QSoundEffect(device, this);
      effects_[i]->setSource(
          QUrl::fromLocalFile(folder + u'/' + QLatin1String(kGameSoundFiles[i])));
    }
  }

  // From the window's thread: the effect plays on its own.
  void Play(GameSound sound) override {
    QSoundEffect* effect = effects_[static_cast<std::size_t>(sound)];
    QMetaObject::invokeMethod(
        this,
        [effect] {
          effect->stop();
          effect->play();
        },
        Qt::QueuedConnection);
  }

 private:
  std::array<QSoundEffect*, kGameSoundCount> effects_{};
};

}  // namespace

extern "C" Q_DECL_EXPORT SoundOutput* TessarinoMakeSoundOutput(const QString& soundsFolder) {
  gEarlierHandler = qInstallMessageHandler(DropSoundServerMessages);
  for (const char* file : kGameSoundFiles) {
    if (!QFileInfo(soundsFolder + u'/' + QLatin1String(file)).isFile()) return nullptr;
  }
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return nullptr;
  return new SoundEffects(soundsFolder, device);
}
