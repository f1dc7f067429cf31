// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>

class GameHandover;
class QWidget;

enum class BoxKind { Information, Warning, Error };

// Everything the maker window does that waits for a person or leaves the
// process, so that tests answer it and never wait on a real modal box.
class MakerServices {
 public:
  virtual ~MakerServices() = default;

  // A box with an OK button.
  virtual void Tell(QWidget* parent, BoxKind kind, const QString& title, const QString& text) = 0;
  // A Yes/No question; No is the default, and Escape or the close box mean No.
  virtual bool Ask(QWidget* parent, const QString& title, const QString& text) = 0;
  // The picture the person chose, or nothing when they cancelled.
  virtual std::optional<QString> ChoosePicture(QWidget* parent, const QString& startFolder) = 0;
  // Shows the puzzle in the game: the game already running takes it, else a
  // game is started on it. whenNotPlayed runs, once, when neither works: at
  // once, or later from the event loop.
  virtual void PlayPuzzle(const QString& puzzleFolder, std::function<void()> whenNotPlayed) = 0;
  // Bytes free for us on the disk that holds the folder; nothing when unknown.
  virtual std::optional<qint64> FreeBytes(const QString& folder) = 0;
};

// The real thing: Qt's boxes, a file dialog with picture previews, the game
// on the session bus or the game beside the maker.
class QtMakerServices : public MakerServices {
 public:
  QtMakerServices();
  ~QtMakerServices() override;
  void Tell(QWidget* parent, BoxKind kind, const QString& title, const QString& text) override;
  bool Ask(QWidget* parent, const QString& title, const QString& text) override;
  std::optional<QString> ChoosePicture(QWidget* parent, const QString& startFolder) override;
  void PlayPuzzle(const QString& puzzleFolder, std::function<void()> whenNotPlayed) override;
  std::optional<qint64> FreeBytes(const QString& folder) override;

 private:
  std::unique_ptr<GameHandover> handover_;  // made at the first "Play it now"
};

// Starts the game found by FindGame on a puzzle folder, without waiting for
// it; false when there is none or it could not be started.
bool StartGameOn(const QString& puzzleFolder);

// The game's program for a maker living in makerFolder: "tessarino" beside
// it (the launcher, in an installed game; the game itself, in a build), else
// the first "tessarino" on the PATH. Empty when there is none.
QString FindGame(const QString& makerFolder);
