// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Every text of the puzzle maker's window, in words for a parent, not a
// programmer.
namespace MakerTexts {

inline const QString kTitle = QStringLiteral("Tessarino Puzzle Maker");

inline const QString kPictureGroup = QStringLiteral("1. Choose a picture");
inline const QString kOpenPicture = QStringLiteral("Open picture...");
inline const QString kDropHint = QStringLiteral("or drop one on this window");
inline const QString kEmptyView =
    QStringLiteral("Drop a photo here, or push \"Open picture...\" to choose one.");

inline const QString kPiecesGroup = QStringLiteral("2. Choose the pieces");
inline const QString kRows = QStringLiteral("Rows:");
inline const QString kColumns = QStringLiteral("Columns:");
// "12 pieces: 3 rows of 4"
inline const QString kPlan = QStringLiteral("%1 pieces: %2 rows of %3");
inline const QString kOnePiece = QStringLiteral("1 piece: the whole picture");
inline const QString kCutAwayNote = QStringLiteral("The shaded parts at the edges are left out.");

inline const QString kNameGroup = QStringLiteral("3. Give it a name");
inline const QString kFolder = QStringLiteral("Folder: %1");
inline const QString kNoName = QStringLiteral("Type a name with a letter or digit in it.");

inline const QString kMake = QStringLiteral("Make puzzle");
inline const QString kPlay = QStringLiteral("Play it now");
inline const QString kMaking = QStringLiteral("Making the puzzle...");
inline const QString kMade = QStringLiteral("\"%1\" is ready in your puzzles folder.");

inline const QString kChoosePictureTitle = QStringLiteral("Choose a picture");
inline const QString kPictureFilter = QStringLiteral("Pictures (%1)");
inline const QString kAllFilesFilter = QStringLiteral("All files (*)");

inline const QString kMissing =
    QStringLiteral("\"%1\" cannot be found. It may have been moved or deleted.");
inline const QString kFolderGiven =
    QStringLiteral("\"%1\" is a folder. Please choose one of the pictures inside it.");
inline const QString kNotAPicture = QStringLiteral(
    "\"%1\" is not a picture.\n\nPlease choose a photo or another picture, such as a JPEG or "
    "PNG file.");
inline const QString kDamaged = QStringLiteral(
    "\"%1\" is a picture, but it is damaged and cannot be read.\n\nPlease choose another "
    "picture.");
inline const QString kTooLarge = QStringLiteral(
    "\"%1\" is too large to be made into a puzzle.\n\nPlease choose a smaller picture.");

inline const QString kReplaceTitle = QStringLiteral("Replace puzzle?");
inline const QString kReplace = QStringLiteral(
    "There is already a puzzle called \"%1\" in your puzzles folder.\n\nDo you want to replace "
    "it with the new one?");
inline const QString kNotAPuzzle = QStringLiteral(
    "There is already a folder called \"%1\" in your puzzles folder, and it is not a "
    "puzzle.\n\nPlease give the puzzle another name.");
inline const QString kNotReplaced = QStringLiteral(
    "The folder \"%1\" in your puzzles folder holds other files besides a puzzle, so it is "
    "left as it is.\n\nPlease give the puzzle another name.");
inline const QString kNoRoom = QStringLiteral(
    "There is not enough room on the disk for the puzzle.\n\nPlease make some room, for example "
    "by emptying the wastebasket, and push \"Make puzzle\" again.");
inline const QString kNotMade = QStringLiteral("The puzzle could not be made.\n\n%1");
inline const QString kGameNotStarted = QStringLiteral(
    "The game could not be started.\n\nStart Tessarino from the menu and choose the puzzle "
    "with Puzzle > New. It is in %1.");

}  // namespace MakerTexts
