// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/puzzle_handover.h"

#include <QDBusConnection>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include "game/game.h"
#include "game/puzzle_menu.h"
#include "game/settings.h"
#include "game/texts.h"
#include "game/tf_puzzle.h"
#include "toolkit/error_guard.h"
#include "toolkit/toolkit.h"

void TakeHandedPuzzle(BoardModel& board, BoardScreen& screen, const QString& folder,
                      QString& PuzzlesDir, const DialogSettings& saveDialog, QString& DocumentsDir,
                      const OptionItems& options) {
  // The same question as at Exit, with the same option: a game in play is
  // never lost without being offered for saving.
  if (Marked(options, kAskForSave) && !PuzzleDone(board.Puzzle, board.PieceIds) &&
      !board.StateSaved) {
    const MsgAnswer answer = ShowMessage(Text(kCaptionGame), Text(kAskSaveBeforeHandedPuzzle),
                                         MsgKind::Warning, MsgButtons::YesNo, MsgAnswer::Yes);
    if (answer == MsgAnswer::Cancel) return;
    if (answer == MsgAnswer::Yes) {
      SaveGame(board, saveDialog, DocumentsDir, options);
      // A save the player cancelled or refused keeps the game on the board.
      if (!board.StateSaved) return;
    }
  }
  ShowPuzzleFolder(board, screen, folder, PuzzlesDir);
}

void TfPuzzle::OpenHandedPuzzle(const QString& folder) {
  // The parent pushed "Play it now" in the maker: this is the window to look at.
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
  TakeHandedPuzzle(board_, *this, folder, PuzzlesDir, dlgPuzzleSave, DocumentsDir, Options());
}

QString TfPuzzle::ShownPuzzleFolder() const { return board_.Puzzle.dir; }

namespace {

// Opens the inbox on the bus on the event loop's turn after the window's
// first exposure, which paints it: the bus costs the first paint nothing.
class OpenAfterFirstExposure : public QObject {
 public:
  OpenAfterFirstExposure(PuzzleInbox* inbox, QWindow* window) : QObject(inbox), inbox_(inbox) {
    if (window != nullptr) {
      window->installEventFilter(this);
    } else {
      Open();
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose) {
      watched->removeEventFilter(this);
      Open();
    }
    return false;
  }

 private:
  void Open() {
    QTimer::singleShot(0, inbox_, [inbox = inbox_] {
      QDBusConnection bus = QDBusConnection::sessionBus();
      inbox->Open(bus);
    });
  }

  PuzzleInbox* inbox_;
};

}  // namespace

std::unique_ptr<PuzzleInbox> ListenForHandedPuzzles(TfPuzzle& window) {
  auto inbox = std::make_unique<PuzzleInbox>([&window] { return window.ShownPuzzleFolder(); });
  QObject::connect(inbox.get(), &PuzzleInbox::PuzzleArrived, &window,
                   [&window](const QString& folder) {
                     Guarded([&window, &folder] { window.OpenHandedPuzzle(folder); });
                   });
  new OpenAfterFirstExposure(inbox.get(), window.windowHandle());
  return inbox;
}
