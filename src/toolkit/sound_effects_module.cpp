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

// Qt 6.4's sound effects on PulseAudio fall short in two ways, and each
// sound is played around them:
//  - An effect played once is stopped the moment its last sample has been
//    handed to the sound server, and the server drops what it has not
//    played yet: a short sound was heard only at times. So the sound plays
//    in a loop, and a timer stops it half-way through the silence its file
//    ends in, when the server has played the sound whole.
//  - An effect played again asks the server for the buffer its last play
//    was given, and gets a smaller one each time, until the buffer is too
//    small to start: after a few dozen picks a pick was silent. So each play
//    is an effect of its own, made new; one more effect, never played, keeps
//    the decoded sound ready, so a new one is ready at once.
class Sound : public QObject {
 public:
  Sound(const QString& file, const QAudioDevice& device, QObject* parent)
      : QObject(parent), device_(device), url_(QUrl::fromLocalFile(file)), keeper_(device, this) {
    keeper_.setSource(url_);
    constexpr qint64 kHeaderBytes = 44;
    constexpr qint64 kBytesPerMs = 44100 * 2 / 1000;
    const qint64 fileMs = (QFileInfo(file).size() - kHeaderBytes) / kBytesPerMs;
    playMs_ = static_cast<int>(fileMs - kGameSoundSilenceMs / 2);
  }

  void Play() {
    delete playing_;
    playing_ = new QSoundEffect(device_, this);
    playing_->setLoopCount(QSoundEffect::Infinite);
    playing_->setSource(url_);
    playing_->play();
    QSoundEffect* const effect = playing_;
    QTimer::singleShot(playMs_, effect, [this, effect] {
      effect->stop();
      if (playing_ == effect) playing_ = nullptr;
      effect->deleteLater();
    });
  }

 private:
  const QAudioDevice device_;
  const QUrl url_;
  QSoundEffect keeper_;
  QSoundEffect* playing_ = nullptr;
  int playMs_ = 0;
};

class SoundEffects : public QObject, public SoundOutput {
 public:
  SoundEffects(const QString& folder, const QAudioDevice& device) {
    for (std::size_t i = 0; i < kGameSoundCount; ++i) {
      sounds_[i] = new Sound(folder + u'/' + QLatin1String(kGameSoundFiles[i]), device, this);
    }
  }

  // From the window's thread: the sound plays on this one.
  void Play(GameSound sound) override {
    Sound* played = sounds_[static_cast<std::size_t>(sound)];
    QMetaObject::invokeMethod(
        played, [played] { played->Play(); }, Qt::QueuedConnection);
  }

 private:
  std::array<Sound*, kGameSoundCount> sounds_{};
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
