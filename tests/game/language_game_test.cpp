// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>

#include "base/language.h"
#include "game/texts.h"
#include "game_fixture.h"
#include "support/file_bytes.h"
#include "support/language.h"
#include "support/qstring_print.h"

namespace {

// What a game leaves on disk and what it showed along the way.
struct Played {
  QByteArray savedState;       // the state file Save As wrote
  QByteArray settings;         // tessarino.conf after Puzzle > Exit
  QByteArray stateAfterOpen;   // the state file, kept by "Never delete"
  std::vector<QString> shown;  // title, button captions, help lines and box texts
};

class LanguageGameTest : public GameTest {
 protected:
  // One whole game: options changed, Start, a swap, Show, Restore, Save As,
  // New, Open of the saved game, the last swaps to completion, and Exit.
  Played PlayIn(const QString& language) {
    const ScopedLanguage speaking(language);
    QFile::remove(WorkDir() + QStringLiteral("/tessarino.conf"));
    QDir(WorkDir() + QStringLiteral("/saves")).removeRecursively();
    QDir().mkpath(WorkDir() + QStringLiteral("/saves"));
    const QString saved = WorkDir() + QStringLiteral("/saves/game.tqs");
    toolkit.ClearRecords();
    Played played;
    const auto note = [&played, this] {
      played.shown.push_back(W().stPuzzle->text());
      played.shown.push_back(W().btAction->text());
      played.shown.push_back(W().edHelp->toPlainText());
    };

    TfPuzzle& w = CreateWindow();
    note();
    w.mOptionsOverrideAuto->trigger();
    w.mOptionsDeleteNo->trigger();
    QueueScramble(2, 2, {{1, 1, 2, 2}, {1, 2, 2, 1}});
    PushAction();
    note();
    ClickCell(1, 1);
    ClickCell(2, 2);
    PushAction();
    note();
    PushAction();
    note();
    toolkit.dialogAnswers.push_back(saved);
    w.mPuzzleSave->trigger();
    played.savedState = FileBytes(saved).value_or("none");

    toolkit.dialogAnswers.push_back(WorkDir() + QStringLiteral("/puzzles/other"));
    w.mPuzzleNew->trigger();
    note();
    toolkit.dialogAnswers.push_back(saved);
    w.mPuzzleOpen->trigger();
    note();
    ClickCell(2, 1);
    ClickCell(1, 2);
    note();
    toolkit.answers.push_back(MsgAnswer::No);
    w.mPuzzleExit->trigger();
    played.settings = FileBytes(WorkDir() + QStringLiteral("/tessarino.conf")).value_or("none");
    played.stateAfterOpen = FileBytes(saved).value_or("none");
    for (const QString& text : toolkit.BoxTexts()) played.shown.push_back(text);
    for (const MessageBoxRequest& box : toolkit.boxes) played.shown.push_back(box.caption);
    for (const ScriptedToolkit::ShownDialog& dialog : toolkit.dialogs)
      played.shown.push_back(dialog.request.settings.title);
    EXPECT_TRUE(toolkit.errors.empty());
    return played;
  }
};

// Nothing the game stores depends on its language: the state file of Save
// As, the settings file of Exit, and what Open leaves behind are the same
// bytes in English, German and Japanese, while every text the player read
// was in the game's language.
TEST_F(LanguageGameTest, WhatIsStoredIsTheSameInEveryLanguage) {
  FixtureOptions farm;
  farm.rows = 2;
  farm.cols = 2;
  farm.name = QStringLiteral("Farm");
  farm.extraIniLines =
      QStringLiteral("name[de]=Bauernhof\r\nname[ja]=\u307C\u304F\u3058\u3087\u3046\r\n");
  AddDefaultPuzzle(farm);
  FixtureOptions other;
  other.rows = 1;
  other.cols = 2;
  AddPuzzle(QStringLiteral("other"), other);

  const Played english = PlayIn(QString());
  ASSERT_EQ(english.savedState.size(), 856);
  EXPECT_EQ(english.settings, "0100011\r\n");
  EXPECT_EQ(english.stateAfterOpen, english.savedState);
  EXPECT_EQ(english.shown.front(), QStringLiteral("Puzzle: Farm (4 pieces)."));
  EXPECT_NE(std::find(english.shown.begin(), english.shown.end(),
                      QStringLiteral("Puzzle \"Farm\" successfully completed!")),
            english.shown.end());

  for (const QString& language : {QStringLiteral("de"), QStringLiteral("ja")}) {
    SCOPED_TRACE(language.toStdString());
    const Played translated = PlayIn(language);
    EXPECT_EQ(translated.savedState, english.savedState);
    EXPECT_EQ(translated.settings, english.settings);
    EXPECT_EQ(translated.stateAfterOpen, english.stateAfterOpen);
    ASSERT_EQ(translated.shown.size(), english.shown.size());
    // Every text differs from the English one except names and numbers
    // that are the same in both ("Start" in German, the game's name).
    int same = 0;
    for (std::size_t i = 0; i < english.shown.size(); ++i)
      same += translated.shown[i] == english.shown[i];
    EXPECT_LE(same, 4) << "texts left in English";
  }

  const ScopedLanguage german(QStringLiteral("de"));
  EXPECT_EQ(PuzzleTitleText(QStringLiteral("Bauernhof"), 4),
            QStringLiteral("Puzzle: Bauernhof (4 Teile)."));
}

// The German game from start to finish, as a German child reads it.
TEST_F(LanguageGameTest, AGermanChildReadsGerman) {
  FixtureOptions farm;
  farm.rows = 2;
  farm.cols = 2;
  farm.name = QStringLiteral("Farm");
  farm.extraIniLines = QStringLiteral("name[de]=Bauernhof\r\n");
  AddDefaultPuzzle(farm);
  const ScopedLanguage german(QStringLiteral("de"));
  TfPuzzle& w = CreateWindow();
  EXPECT_EQ(w.stPuzzle->text(), QStringLiteral("Puzzle: Bauernhof (4 Teile)."));
  EXPECT_EQ(w.btAction->text(), QStringLiteral("Start"));
  EXPECT_EQ(w.edHelp->toPlainText(), QStringLiteral("Drück auf START, dann geht es los ..."));
  EXPECT_EQ(w.mPuzzleNew->text(), QStringLiteral("Neues Puzzle ..."));
  EXPECT_EQ(w.mOptionsAskForSave->text(),
            QStringLiteral("Beim Beenden fragen, ob gespeichert wird"));
  QueueScramble(2, 2, {{1, 1, 2, 2}});
  PushAction();
  EXPECT_EQ(w.btAction->text(), QStringLiteral("Zeigen"));
  PushAction();
  EXPECT_EQ(w.btAction->text(), QStringLiteral("Weiter"));
  EXPECT_EQ(w.edHelp->toPlainText(),
            QStringLiteral("Drück auf WEITER, dann spielst du weiter, wo du warst ..."));
  PushAction();
  toolkit.ClearRecords();
  ClickCell(1, 1);
  ClickCell(2, 2);
  ASSERT_EQ(toolkit.boxes.size(), 1u);
  EXPECT_EQ(toolkit.boxes[0].caption, QStringLiteral("Tessarino"));
  EXPECT_EQ(toolkit.boxes[0].text, QStringLiteral("Super! Das Puzzle „Bauernhof“ ist fertig!"));
  // A puzzle without a German name keeps its own.
  FixtureOptions plain;
  plain.name = QStringLiteral("Sea Shells");
  toolkit.dialogAnswers.push_back(AddPuzzle(QStringLiteral("shells"), plain));
  w.mPuzzleNew->trigger();
  EXPECT_EQ(w.stPuzzle->text(), QStringLiteral("Puzzle: Sea Shells (12 Teile)."));
  EXPECT_EQ(toolkit.dialogs.back().request.settings.title, QStringLiteral("Puzzle-Ordner wählen"));
}

}  // namespace
