/*
 * Checks that a main window created without its puzzles folder reports one error box and still
 * shows its stored puzzle line and Start button.
 */
#include <QLabel>
#include <QPushButton>

#include "app/image_control.h"
#include "support/window_fixture.h"

namespace {

using MainWindowTest = WindowTest;

TEST_F(MainWindowTest, MissingPuzzlesFolderShowsProgramErrorAndKeepsStoredLook) {
  TfPuzzle& w = CreateWindow();
  // Has to stop the test on failure, since the next lines read boxes[0].
  ASSERT_EQ(toolkit.boxes.size(), 1u);
  EXPECT_EQ(toolkit.boxes[0].caption, "Program error");
  EXPECT_EQ(toolkit.boxes[0].text, "Default puzzle configuration file not found!");
  EXPECT_EQ(toolkit.boxes[0].kind, MsgKind::Error);
  EXPECT_EQ(w.stPuzzle->text(), "Puzzle: Easter (12 pieces).");
  EXPECT_EQ(w.btAction->text(), "Start");
  EXPECT_TRUE(TfPuzzleProbe::StateSaved(w));
  EXPECT_FALSE(TfPuzzleProbe::NoPieceSelected(w));
}

}  // namespace
