// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include "base/counted_text.h"

// Every text of the puzzle maker's window, in words for a parent, not a
// programmer. Each is marked for the translation tools here and read through
// MakerText() where it is shown, once the translations are installed.
namespace MakerTexts {

// QT_TRANSLATE_NOOP only marks a text and leaves the English in the constant. Its context has to
// stay "MakerWindow", the one MakerText() looks up. This title also heads most of the message
// boxes.
inline constexpr char kTitle[] = QT_TRANSLATE_NOOP("MakerWindow", "Tessarino Puzzle Maker");

inline constexpr char kPictureGroup[] = QT_TRANSLATE_NOOP("MakerWindow", "1. Choose a picture");
inline constexpr char kOpenPicture[] = QT_TRANSLATE_NOOP("MakerWindow", "Open picture...");
inline constexpr char kDropHint[] = QT_TRANSLATE_NOOP("MakerWindow", "or drop one on this window");
// Quotes the label of kOpenPicture, so the two must change together, in each translation too.
inline constexpr char kEmptyView[] = QT_TRANSLATE_NOOP(
    "MakerWindow", "Drop a photo here, or push \"Open picture...\" to choose one.");

inline constexpr char kPiecesGroup[] = QT_TRANSLATE_NOOP("MakerWindow", "2. Choose the pieces");
inline constexpr char kRows[] = QT_TRANSLATE_NOOP("MakerWindow", "Rows:");
inline constexpr char kColumns[] = QT_TRANSLATE_NOOP("MakerWindow", "Columns:");
//: Under the rows and columns: "12 pieces: 3 rows of 4". Say the count of
//: pieces with %n (it stands for %1) in your plural forms, and the rows (%2)
//: and pieces per row (%3) so that they read right for any number, 1 too.
inline constexpr char kPlan[] = QT_TRANSLATE_N_NOOP("MakerWindow", "%1 pieces: %2 rows of %3");
// PlanText() takes this whole sentence for a 1 x 1 cut, where "rows of" would make no sense.
inline constexpr char kOnePiece[] = QT_TRANSLATE_NOOP("MakerWindow", "1 piece: the whole picture");
inline constexpr char kCutAwayNote[] =
    QT_TRANSLATE_NOOP("MakerWindow", "The shaded parts at the edges are left out.");

inline constexpr char kNameGroup[] = QT_TRANSLATE_NOOP("MakerWindow", "3. Give it a name");
// %1 is the folder's name alone, not its path.
inline constexpr char kFolder[] = QT_TRANSLATE_NOOP("MakerWindow", "Folder: %1");
// Stands in the place of kFolder while the typed text gives no usable name; the make button is off
// then.
inline constexpr char kNoName[] =
    QT_TRANSLATE_NOOP("MakerWindow", "Type a name with a letter or digit in it.");

inline constexpr char kMake[] = QT_TRANSLATE_NOOP("MakerWindow", "Make puzzle");
inline constexpr char kPlay[] = QT_TRANSLATE_NOOP("MakerWindow", "Play it now");
inline constexpr char kMaking[] = QT_TRANSLATE_NOOP("MakerWindow", "Making the puzzle...");
inline constexpr char kMade[] =
    QT_TRANSLATE_NOOP("MakerWindow", "\"%1\" is ready in your puzzles folder.");

inline constexpr char kChoosePictureTitle[] = QT_TRANSLATE_NOOP("MakerWindow", "Choose a picture");
// %1 becomes the patterns joined by spaces, such as "*.jpg *.JPG". Qt reads the patterns from
// between the parentheses, so a translation has to keep them.
inline constexpr char kPictureFilter[] = QT_TRANSLATE_NOOP("MakerWindow", "Pictures (%1)");
inline constexpr char kAllFilesFilter[] = QT_TRANSLATE_NOOP("MakerWindow", "All files (*)");

// From here to kTooLarge, each text answers one PictureProblem in ProblemText(), and %1 is the
// file's name without its folder.
inline constexpr char kMissing[] =
    QT_TRANSLATE_NOOP("MakerWindow", "\"%1\" cannot be found. It may have been moved or deleted.");
inline constexpr char kFolderGiven[] = QT_TRANSLATE_NOOP(
    "MakerWindow", "\"%1\" is a folder. Please choose one of the pictures inside it.");
// Also told for a pipe or a device, which is refused without being read.
inline constexpr char kNotAPicture[] = QT_TRANSLATE_NOOP(
    "MakerWindow",
    "\"%1\" is not a picture.\n\nPlease choose a photo or another picture, such as a JPEG or "
    "PNG file.");
// Told when the content starts like a known picture format but reading it fails, and its size is
// not the cause.
inline constexpr char kDamaged[] = QT_TRANSLATE_NOOP(
    "MakerWindow",
    "\"%1\" is a picture, but it is damaged and cannot be read.\n\nPlease choose another "
    "picture.");
// Told when reading failed and width x height x 4 bytes is above Qt's allocation limit for images.
inline constexpr char kTooLarge[] = QT_TRANSLATE_NOOP(
    "MakerWindow",
    "\"%1\" is too large to be made into a puzzle.\n\nPlease choose a smaller picture.");

inline constexpr char kReplaceTitle[] = QT_TRANSLATE_NOOP("MakerWindow", "Replace puzzle?");
// %1 is the title as the parent knows it; the refusals below name the folder instead.
inline constexpr char kReplace[] = QT_TRANSLATE_NOOP(
    "MakerWindow",
    "There is already a puzzle called \"%1\" in your puzzles folder.\n\nDo you want to replace "
    "it with the new one?");
inline constexpr char kNotAPuzzle[] = QT_TRANSLATE_NOOP(
    "MakerWindow",
    "There is already a folder called \"%1\" in your puzzles folder, and it is not a "
    "puzzle.\n\nPlease give the puzzle another name.");
inline constexpr char kShippedPuzzle[] = QT_TRANSLATE_NOOP(
    "MakerWindow",
    "There is already a puzzle called \"%1\" in your puzzles folder. It comes with the game (or "
    "is kept in another folder), so it cannot be replaced.\n\nPlease give the puzzle another "
    "name.");
// Told after the job has run and refused, while the two refusals above come before it starts.
inline constexpr char kNotReplaced[] = QT_TRANSLATE_NOOP(
    "MakerWindow",
    "The folder \"%1\" in your puzzles folder holds other files besides a puzzle, so it is "
    "left as it is.\n\nPlease give the puzzle another name.");
// Used both before the job, when the free space is too small, and after a job that failed for want
// of room. It quotes the label of kMake.
inline constexpr char kNoRoom[] = QT_TRANSLATE_NOOP(
    "MakerWindow",
    "There is not enough room on the disk for the puzzle.\n\nPlease make some room, for example "
    "by emptying the wastebasket, and push \"Make puzzle\" again.");
inline constexpr char kNoDataFolder[] = QT_TRANSLATE_NOOP(
    "MakerWindow",
    "Tessarino Puzzle Maker cannot tell where your puzzles folder is: neither XDG_DATA_HOME nor "
    "HOME is set, so it makes no puzzle.\n\nPlease start it from the desktop's menu, or set HOME "
    "to your home folder.");
inline constexpr char kNotMade[] =
    QT_TRANSLATE_NOOP("MakerWindow", "The puzzle could not be made.\n\n%1");
// %1 is the folder of the finished puzzle, which is there even though the game did not start.
inline constexpr char kGameNotStarted[] = QT_TRANSLATE_NOOP(
    "MakerWindow",
    "The game could not be started.\n\nStart Tessarino from the menu and choose the puzzle "
    "with Puzzle > New. It is in %1.");

}  // namespace MakerTexts

// The window's text in the language the program speaks.
inline QString MakerText(const char* source) {
  // Without an installed translation for the text, translate() gives back the English source, so
  // the result is never blank for a marked text.
  return QCoreApplication::translate("MakerWindow", source);
}

// What the chosen rows and columns make: "12 pieces: 3 rows of 4".
inline QString PlanText(int rows, int cols) {
  if (rows * cols == 1) return MakerText(MakerTexts::kOnePiece);
  // CountedText() has to deal with %1 first: each arg() fills the lowest marker left, so rows then
  // lands in %2 and cols in %3. With 2 and 3 the text reads "6 pieces: 2 rows of 3".
  return CountedText("MakerWindow", MakerTexts::kPlan, 1, rows * cols).arg(rows).arg(cols);
}
