#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>

#include "board_plan.h"
#include "puzzle_names.h"

// What the maker refuses or fails at, with the sentence the user reads.
class MakerError : public std::runtime_error {
 public:
  explicit MakerError(const QString& message)
      : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& Message() const { return message_; }

 private:
  QString message_;
};

struct MakeRequest {
  QString picturePath;
  std::optional<int> rows;
  std::optional<int> cols;
  std::optional<int> pieces;  // used when neither rows nor cols are given
  PuzzleNames names;
  QString format = QStringLiteral("jpg");
  QString outputDir;          // the puzzle folder is made inside it
  bool replace = false;
  QString update;
};

struct MadePuzzle {
  QString folder;
  BoardPlan plan;
  std::int32_t selcolor = 0;
};

inline constexpr int kDefaultPieces = 12;

// Throws unless the path names a file.
void CheckPictureFile(const QString& path);

// Reads a picture of any kind Qt knows (the content decides, not the file
// name), turned upright as the camera recorded it.
QImage ReadSourcePicture(const QString& path);

// The grid for a picture from the counts the user gave; throws for counts
// outside the board.
BoardPlan PlanForRequest(QSize picture, const MakeRequest& request);

// The picture scaled and cropped to the board, on white where it was
// transparent.
QImage BoardPicture(const QImage& source, const BoardPlan& plan);

// Makes outputDir/<folder> and returns what it made. The folder is built
// beside its final place and only moved there once the game's own reader has
// opened it, so a failure never leaves half a puzzle behind, and --replace
// never loses the old puzzle to a failed new one.
MadePuzzle MakePuzzle(const MakeRequest& request, const std::function<void(const QString&)>& progress);

// $XDG_DATA_HOME/tessarino/puzzles, ~/.local/share/tessarino/puzzles when unset.
QString DefaultOutputDir();
