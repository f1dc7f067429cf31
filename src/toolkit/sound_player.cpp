// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/sound_player.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLibrary>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace {

class SilentPlayer : public SoundPlayer {
 public:
  void Play(GameSound) override {}
};

SilentPlayer gSilentPlayer;
SoundPlayer* gSoundPlayer = nullptr;

// A window that is never painted (started minimised, say) still gets its
// sounds after this long.
constexpr int kLatestPreparationMs = 3000;

}  // namespace

SoundPlayer& TheSoundPlayer() { return gSoundPlayer != nullptr ? *gSoundPlayer : gSilentPlayer; }
void SetSoundPlayer(SoundPlayer* player) { gSoundPlayer = player; }

// Loads the module, makes the output and keeps an event loop for it: the
// sound effects live on this thread and are told to play through it.
class ModuleSoundPlayer::Thread : public QThread {
 public:
  explicit Thread(ModuleSoundPlayer& player) : player_(player) {}

 protected:
  void run() override {
    std::unique_ptr<SoundOutput> output;
    QLibrary module(player_.modulePath_);
    if (module.load()) {
      const auto make =
          reinterpret_cast<MakeSoundOutputFunction>(module.resolve(kMakeSoundOutputName));
      if (make != nullptr) output.reset(make(player_.soundsFolder_));
    }
    {
      const std::lock_guard lock(player_.early_);
      player_.output_.store(output.get());
      player_.prepared_.store(true);
      if (output && player_.earlySound_) output->Play(*player_.earlySound_);
      player_.earlySound_.reset();
    }
    if (output) exec();
    player_.output_.store(nullptr);
    // Here, on the thread its effects belong to. The module stays loaded:
    // the toolkit may still hold things of Qt Multimedia's until the end.
    output.reset();
  }

 private:
  ModuleSoundPlayer& player_;
};

// Waits for the window's first exposure, which paints it before the event
// loop turns again: the preparation starts on that next turn.
class ModuleSoundPlayer::FirstPaint : public QObject {
 public:
  FirstPaint(ModuleSoundPlayer& player, QWidget& window) : QObject(&window), player_(player) {
    window.windowHandle()->installEventFilter(this);
    QTimer::singleShot(kLatestPreparationMs, this, [this] { Due(); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose) {
      watched->removeEventFilter(this);
      QMetaObject::invokeMethod(
          this, [this] { Due(); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void Due() {
    player_.Prepare();
    deleteLater();
  }
  ModuleSoundPlayer& player_;
};

ModuleSoundPlayer::ModuleSoundPlayer(QString modulePath, QString soundsFolder)
    : modulePath_(std::move(modulePath)), soundsFolder_(std::move(soundsFolder)) {}

ModuleSoundPlayer::~ModuleSoundPlayer() {
  if (thread_) {
    thread_->quit();
    thread_->wait();
  }
}

std::unique_ptr<ModuleSoundPlayer> ModuleSoundPlayer::BesideProgram(
    const QStringList& soundsFolders) {
  const QDir programFolder(QCoreApplication::applicationDirPath());
  QString sounds;
  for (const QString& folder : soundsFolders) {
    sounds = QDir::cleanPath(programFolder.absoluteFilePath(folder));
    if (QFileInfo(sounds).isDir()) break;
  }
  return std::make_unique<ModuleSoundPlayer>(
      programFolder.absoluteFilePath(QStringLiteral("tessarino-sound-effects.so")), sounds);
}

void ModuleSoundPlayer::PrepareAfterFirstPaint(QWidget& window) {
  if (window.windowHandle() == nullptr) {
    Prepare();
    return;
  }
  new FirstPaint(*this, window);
}

void ModuleSoundPlayer::Prepare() {
  if (thread_) return;
  thread_ = std::make_unique<Thread>(*this);
  thread_->setObjectName(QStringLiteral("sounds"));
  thread_->start(QThread::LowPriority);
}

void ModuleSoundPlayer::Play(GameSound sound) {
  if (!prepared_.load()) {
    const std::lock_guard lock(early_);
    if (!prepared_.load()) {
      earlySound_ = sound;
      return;
    }
  }
  if (SoundOutput* output = output_.load()) output->Play(sound);
}
