// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include "base/counted_text.h"

// Every text the game's window shows, in the English the player reads. They
// are the sources of the translations: each is marked for the translation
// tools here and read through Text() where it is shown.

inline QString Text(const char* source) { return QCoreApplication::translate("Tessarino", source); }

// "Puzzle: <name> (<count> pieces)." above the board.
QString PuzzleTitleText(const QString& name, qint64 pieces);

// "<count> pieces" on a chooser's tile.
QString TilePiecesText(qint64 pieces);

// Window and action button.
inline constexpr char kWindowTitle[] = QT_TRANSLATE_NOOP("Tessarino", "Tessarino");
inline constexpr char kStoredPuzzleTitle[] =
    QT_TRANSLATE_NOOP("Tessarino", "Puzzle: Easter (12 pieces).");
//: The title above the board: the puzzle's name and its count of pieces.
//: Say the count with %n in the language's plural forms (%n stands for %2).
inline constexpr char kPuzzleTitle[] = QT_TRANSLATE_N_NOOP("Tessarino", "Puzzle: %1 (%2 pieces).");
inline constexpr char kCaptionStart[] = QT_TRANSLATE_NOOP("Tessarino", "Start");
inline constexpr char kCaptionShow[] = QT_TRANSLATE_NOOP("Tessarino", "Show");
inline constexpr char kCaptionRestore[] = QT_TRANSLATE_NOOP("Tessarino", "Restore");

// Help lines.
inline constexpr char kStartHint[] =
    QT_TRANSLATE_NOOP("Tessarino", "Push the START button to begin...");
// The compiler joins these literals without adding anything, so each part but the last ends in a
// space. The joined text is the key for the translation: changing even one character here detaches
// existing translations. SHOW should match the button's caption in the same language.
inline constexpr char kPlayInstructions[] = QT_TRANSLATE_NOOP(
    "Tessarino",
    "Click a puzzle piece to select it for moving (to unselect it, click it again). "
    "Then click at the position, where you think, it fits correctly (the piece, that was there, "
    "being placed at its old position). You may view the completed puzzle with the SHOW button "
    "and restore it as it is now, later.");
inline constexpr char kRestoreHint[] =
    QT_TRANSLATE_NOOP("Tessarino", "Push RESTORE to restore the puzzle at where you left...");

// Menus.
//: The first menu of the menu bar: starting, loading, saving a game and leaving.
inline constexpr char kMenuPuzzle[] = QT_TRANSLATE_NOOP("Tessarino", "Puzzle");
inline constexpr char kMenuPuzzleNew[] = QT_TRANSLATE_NOOP("Tessarino", "New ...");
inline constexpr char kMenuPuzzleOpen[] = QT_TRANSLATE_NOOP("Tessarino", "Open ...");
inline constexpr char kMenuPuzzleSave[] = QT_TRANSLATE_NOOP("Tessarino", "Save As ...");
inline constexpr char kMenuPuzzleExit[] = QT_TRANSLATE_NOOP("Tessarino", "Exit");
//: A menu of the menu bar whose one item shows where more puzzles come from (the help
//: page's "More puzzles" part); it updates nothing. Say it as "more" or "get more" reads.
inline constexpr char kMenuUpdate[] = QT_TRANSLATE_NOOP("Tessarino", "Update");
//: Opens the help page at its "More puzzles" part: how to make a puzzle from a photo and
//: share it. The game itself downloads nothing.
inline constexpr char kMenuUpdateDownload[] = QT_TRANSLATE_NOOP("Tessarino", "Puzzle download");
inline constexpr char kMenuOptions[] = QT_TRANSLATE_NOOP("Tessarino", "Options");
//: A submenu of Options: what Save As does when the chosen file (a saved game, a "state
//: file") already exists. Its three items say it: ask, replace, never replace.
inline constexpr char kMenuOverride[] = QT_TRANSLATE_NOOP("Tessarino", "State files override");
inline constexpr char kMenuOverrideAsk[] =
    QT_TRANSLATE_NOOP("Tessarino", "Ask before overriding a file");
inline constexpr char kMenuOverrideAuto[] =
    QT_TRANSLATE_NOOP("Tessarino", "Override files without asking");
inline constexpr char kMenuOverrideNo[] =
    QT_TRANSLATE_NOOP("Tessarino", "Never override state files");
//: A submenu of Options: what happens to a saved game's file once Open has put the game
//: back on the board: ask, delete it, never delete it.
inline constexpr char kMenuDelete[] = QT_TRANSLATE_NOOP("Tessarino", "State files deletion");
inline constexpr char kMenuDeleteAsk[] =
    QT_TRANSLATE_NOOP("Tessarino", "Ask before deleting a file");
inline constexpr char kMenuDeleteAuto[] =
    QT_TRANSLATE_NOOP("Tessarino", "Automatically delete files");
inline constexpr char kMenuDeleteNo[] = QT_TRANSLATE_NOOP("Tessarino", "Never delete state files");
//: A check item of Options: Exit (and the close box) offers to save an unfinished game.
inline constexpr char kMenuAskForSave[] =
    QT_TRANSLATE_NOOP("Tessarino", "Ask for state saving on exit");
// The sounds of play, on or off; added at the end of the Options menu.
inline constexpr char kMenuSound[] = QT_TRANSLATE_NOOP("Tessarino", "Sound");
inline constexpr char kMenuHelp[] = QT_TRANSLATE_NOOP("Tessarino", "Help");
inline constexpr char kMenuHelpHelp[] = QT_TRANSLATE_NOOP("Tessarino", "Help");
inline constexpr char kMenuHelpAbout[] = QT_TRANSLATE_NOOP("Tessarino", "About");

// Dialogs: titles, and filters as "Text|*.ext" pairs.
inline constexpr char kDialogSelectPuzzle[] =
    QT_TRANSLATE_NOOP("Tessarino", "Select puzzle directory");
//: A "state file" is a saved game (a .tqs file): the board as it stood, to go on with later.
inline constexpr char kDialogSaveState[] =
    QT_TRANSLATE_NOOP("Tessarino", "Save current puuzle state as");
// A translation has to keep the bar and the pattern behind it; only the text before the bar is for
// reading.
inline constexpr char kDialogSaveFilter[] =
    QT_TRANSLATE_NOOP("Tessarino", "Tessarino state file (.tqs)|*.tqs");
inline constexpr char kDialogOpenState[] =
    QT_TRANSLATE_NOOP("Tessarino", "Load puzzle state from file");
// Two pairs in one string: the state files first, then all files.
inline constexpr char kDialogOpenFilter[] =
    QT_TRANSLATE_NOOP("Tessarino", "Tessarino state file|*.tqs|All files|*.*");

// The way on from a finished picture.
inline constexpr char kCaptionPlayAgain[] = QT_TRANSLATE_NOOP("Tessarino", "Play again");
inline constexpr char kCaptionAnotherPuzzle[] = QT_TRANSLATE_NOOP("Tessarino", "Another puzzle");

// The tiles of Puzzle > New's chooser: the line below a puzzle's name.
//: Below a puzzle's name in the chooser: its count of pieces (%n stands for %1).
inline constexpr char kTilePieces[] = QT_TRANSLATE_N_NOOP("Tessarino", "%1 pieces");
inline constexpr char kTileOnePiece[] = QT_TRANSLATE_NOOP("Tessarino", "1 piece");

// Boxes.
inline constexpr char kCaptionGame[] = QT_TRANSLATE_NOOP("Tessarino", "Tessarino");
inline constexpr char kCaptionProgramError[] = QT_TRANSLATE_NOOP("Tessarino", "Program error");
inline constexpr char kPuzzleCompleted[] =
    QT_TRANSLATE_NOOP("Tessarino", "Puzzle \"%1\" successfully completed!");
inline constexpr char kAskDeleteState[] =
    QT_TRANSLATE_NOOP("Tessarino", "Puzzle state file no more needed. Do you want to delete it?");
inline constexpr char kPathTooLong[] = QT_TRANSLATE_NOOP(
    "Tessarino",
    "The folder of this puzzle has a path longer than 255 bytes, so its state cannot be saved. "
    "Please move the puzzle folder to a shorter path.");
inline constexpr char kAskOverride[] =
    QT_TRANSLATE_NOOP("Tessarino", "File already exists. Do you want to override it?");
inline constexpr char kNeverOverride[] =
    QT_TRANSLATE_NOOP("Tessarino", "File already exists. Please, choose another filename!");
inline constexpr char kAskSaveOnExit[] = QT_TRANSLATE_NOOP(
    "Tessarino", "Puzzle state not saved. Do you want to save it before exiting?");
inline constexpr char kAskSaveBeforeHandedPuzzle[] = QT_TRANSLATE_NOOP(
    "Tessarino",
    "A new puzzle has come from the Puzzle Maker. This game is not saved. Do you want to save it "
    "first?");
inline constexpr char kCaptionAbout[] = QT_TRANSLATE_NOOP("Tessarino", "About \"Tessarino\"");
inline constexpr char kAboutText[] = QT_TRANSLATE_NOOP(
    "Tessarino",
    "Classic puzzle game for kids.\r\n\r\nVersion %1, made with love by the Tessarino developers, "
    "2025-2026");
// The About box's last line, after the credit: %1 is the Help > Help menu item.
inline constexpr char kAboutLicence[] = QT_TRANSLATE_NOOP(
    "Tessarino", "Free software under the licence GPL-3.0-or-later. To learn more, choose %1.");
inline constexpr char kHelpPageNotShown[] = QT_TRANSLATE_NOOP(
    "Tessarino",
    "The help page cannot be shown: no program could open it, and the file %1 cannot be read.");
inline constexpr char kWebPageNotOpened[] = QT_TRANSLATE_NOOP(
    "Tessarino",
    "No web browser could open the page %1. Please open this address in a web browser yourself.");
inline constexpr char kCannotWriteSettings[] =
    QT_TRANSLATE_NOOP("Tessarino", "Cannot write the settings file %1: %2");
inline constexpr char kCannotReadSettings[] =
    QT_TRANSLATE_NOOP("Tessarino", "Cannot read the settings file %1: %2");
inline constexpr char kCannotWriteSoundSetting[] =
    QT_TRANSLATE_NOOP("Tessarino", "Cannot write the sound setting file %1: %2");

// Why the game cannot start, when the launcher could not make the player's
// folder ready; each says what to do.
inline constexpr char kStartNoHome[] = QT_TRANSLATE_NOOP(
    "Tessarino",
    "Tessarino cannot start: it cannot tell where your home folder is, because neither "
    "XDG_DATA_HOME nor HOME is set.\n\nPlease start it from the desktop's menu, or set HOME to "
    "your home folder.");
inline constexpr char kStartNoFolder[] = QT_TRANSLATE_NOOP(
    "Tessarino",
    "Tessarino cannot start: it cannot make the folder %1 ready, where it keeps your puzzles, "
    "settings and help page.\n\nPlease check that nothing else of that name is in the way (a "
    "file, or a link that leads nowhere), that you may write there, and that the disk is not "
    "full. Then start Tessarino again.");
inline constexpr char kStartNoLink[] = QT_TRANSLATE_NOOP(
    "Tessarino",
    "Tessarino cannot start: it cannot make the link %1 to its own files.\n\nPlease check that "
    "you may write in that folder and that the disk is not full. Then start Tessarino again.");
inline constexpr char kStartNoInstallation[] = QT_TRANSLATE_NOOP(
    "Tessarino",
    "Tessarino cannot start: its own files are missing from %1.\n\nPlease install Tessarino "
    "again.");
inline constexpr char kStartProblem[] = QT_TRANSLATE_NOOP(
    "Tessarino",
    "Tessarino cannot start: its folder cannot be made ready.\n\nPlease start it from a "
    "terminal with the command tessarino to read why.");

// Names and descriptions that assistive technology (screen readers, switch
// access) reads for the controls; the player never sees them on the window.
inline constexpr char kAccessiblePiece[] =
    QT_TRANSLATE_NOOP("Tessarino", "Piece, row %1, column %2");
inline constexpr char kAccessiblePiecePickedUp[] =
    QT_TRANSLATE_NOOP("Tessarino", "Piece, row %1, column %2, picked up");
inline constexpr char kAccessiblePreview[] = QT_TRANSLATE_NOOP("Tessarino", "Finished picture");
inline constexpr char kAccessibleHelp[] = QT_TRANSLATE_NOOP("Tessarino", "Help");
inline constexpr char kAccessibleMarker[] =
    QT_TRANSLATE_NOOP("Tessarino", "Marker of the picked-up piece");
inline constexpr char kAccessibleCursor[] = QT_TRANSLATE_NOOP("Tessarino", "Keyboard cursor");
inline constexpr char kAccessibleActionDescription[] = QT_TRANSLATE_NOOP(
    "Tessarino",
    "Start scrambles the pieces, Show shows the finished picture, Restore brings the game back");
inline constexpr char kAccessibleBoardDescription[] = QT_TRANSLATE_NOOP(
    "Tessarino",
    "Arrow keys move the keyboard cursor over the pieces, Enter picks up or puts down the piece "
    "under it, Escape puts a picked-up piece down");
inline constexpr char kAccessiblePlayAgainDescription[] =
    QT_TRANSLATE_NOOP("Tessarino", "The same puzzle once more, ready to start");
inline constexpr char kAccessibleAnotherPuzzleDescription[] =
    QT_TRANSLATE_NOOP("Tessarino", "Choose another puzzle by its picture");
