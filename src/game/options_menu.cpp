// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>

#include "game/tf_puzzle.h"

namespace {
// Sets the chosen item of a group and clears the other two, in menu order.
void Choose(QAction* chosen, QAction* first, QAction* second, QAction* third) {
  // Compares pointers, so exactly one mark is set as long as chosen is one of the other three
  // arguments.
  first->setChecked(first == chosen);
  second->setChecked(second == chosen);
  third->setChecked(third == chosen);
}
}  // namespace

// A click on the item already marked leaves it marked: bindOption undoes Qt's flip, then this sets
// the whole group.
void TfPuzzle::mOptionsOverrideAskClick(QObject*) {
  Choose(mOptionsOverrideAsk, mOptionsOverrideAsk, mOptionsOverrideAuto, mOptionsOverrideNo);
}
void TfPuzzle::mOptionsOverrideAutoClick(QObject*) {
  Choose(mOptionsOverrideAuto, mOptionsOverrideAsk, mOptionsOverrideAuto, mOptionsOverrideNo);
}
void TfPuzzle::mOptionsOverrideNoClick(QObject*) {
  Choose(mOptionsOverrideNo, mOptionsOverrideAsk, mOptionsOverrideAuto, mOptionsOverrideNo);
}
void TfPuzzle::mOptionsDeleteAskClick(QObject*) {
  Choose(mOptionsDeleteAsk, mOptionsDeleteAsk, mOptionsDeleteAuto, mOptionsDeleteNo);
}
void TfPuzzle::mOptionsDeleteAutoClick(QObject*) {
  Choose(mOptionsDeleteAuto, mOptionsDeleteAsk, mOptionsDeleteAuto, mOptionsDeleteNo);
}
void TfPuzzle::mOptionsDeleteNoClick(QObject*) {
  Choose(mOptionsDeleteNo, mOptionsDeleteAsk, mOptionsDeleteAuto, mOptionsDeleteNo);
}
// Stands alone, so it flips its own mark: Qt clears a set mark on the click, bindOption sets it
// again, and this clears it.
void TfPuzzle::mOptionsAskForSaveClick(QObject*) {
  mOptionsAskForSave->setChecked(!mOptionsAskForSave->isChecked());
}
