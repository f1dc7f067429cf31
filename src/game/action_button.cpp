#include <QPlainTextEdit>
#include <QPushButton>

#include "app/image_control.h"
#include "app/shape_control.h"
#include "game/game.h"
#include "puzzle/piece_id.h"

const QString kPlayInstructions = QStringLiteral(
    "Click a puzzle piece to select it for moving (to unselect it, click it again). "
    "Then click at the position, where you think, it fits correctly (the piece, that was there, "
    "being placed at its old position). You may view the completed puzzle with the SHOW button "
    "and restore it as it is now, later.");
const QString kRestoreHint =
    QStringLiteral("Push RESTORE to restore the puzzle at where you left...");
const QString kStartHint = QStringLiteral("Push the START button to begin...");

namespace {

// The memo shows about two lines, and Qt keeps an added entry scrolled to its
// end; the player must read the instructions from their first line.
void SetHelp(QPlainTextEdit& memo, const QString& text) {
  memo.clear();
  memo.appendPlainText(text);
  memo.moveCursor(QTextCursor::Start);
}

}  // namespace

void TfPuzzle::btActionClick(QObject*) {
  const QString caption = btAction->text();
  const bool isStart = caption == QLatin1String(kCaptionStart);
  const bool isShow = caption == QLatin1String(kCaptionShow);
  if (isStart) {
    ShufflePieces(Puzzle, PieceImages, PieceIds);
    NoPieceSelected = true;
    shSelect->hide();
  } else if (isShow) {
    for (int row = 1; row <= RowsOf(Puzzle); ++row) {
      for (int col = 1; col <= ColsOf(Puzzle); ++col) {
        PieceImages(row, col)->LoadFromFile(PiecePicturePath(Puzzle, PieceId(row, col)));
      }
    }
  } else {
    for (int row = 1; row <= RowsOf(Puzzle); ++row) {
      for (int col = 1; col <= ColsOf(Puzzle); ++col) {
        PieceImages(row, col)->LoadFromFile(PiecePicturePath(Puzzle, PieceIds(row, col)));
      }
    }
    NoPieceSelected = true;
    shSelect->hide();
  }
  if (isShow) {
    SetHelp(*edHelp, kRestoreHint);
    btAction->setText(QString::fromLatin1(kCaptionRestore));
  } else {
    SetHelp(*edHelp, kPlayInstructions);
    btAction->setText(QString::fromLatin1(kCaptionShow));
  }
}
