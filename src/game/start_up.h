// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <thread>

#include "game/tf_puzzle.h"

class PaintBufferWarmUp;
class QWidget;

// What the program's start does beyond making its window, so that the window
// and its pictures reach the screen sooner. Nothing here changes what the
// window shows, only the moment each piece of work is done. Each part earns
// its place by a bench row of its own (scripts/bench: the start-up with that
// part off against all of them on), and each can be switched off:
//
//   TESSARINO_WARM_UPS_OFF=paint-buffer,spare-cells   those parts off
//   TESSARINO_WARM_UPS_OFF=all                        every part off
//
// The parts, in the order they start:
//  - font-configuration: fontconfig reads its files on a thread from the first
//    line of main, while Qt connects to the display (fontconfig keeps one
//    configuration per process, made by whichever thread asks first);
//  - early-pictures: the default puzzle's pictures are decoded from the first
//    lines of main, at the size the board draws them (board_pictures.h);
//  - font-database: Qt's list of fonts is filled on a thread as soon as the
//    application exists;
//  - session-bus: on X11, where Qt's accessibility bridge opens the session
//    bus and waits for it when the first control reports a change, that
//    connection is opened on a thread as soon as the application exists;
//  - paint-buffer: the window's paint buffer is made as soon as the window's
//    place and size are final, and a thread has the kernel map its memory in
//    while the controls are built (paint_buffer.h);
//  - spare-cells: only the cells the start puzzle shows are made with the
//    window; the others are made, hidden, just after the first paint.
namespace start_up {

enum class Part {
  FontConfiguration,
  EarlyPictures,
  FontDatabase,
  SessionBus,
  PaintBuffer,
  SpareCells,
};

// The switch's name of a part ("paint-buffer").
const char* NameOf(Part part);
// False when TESSARINO_WARM_UPS_OFF names the part, or says "all".
bool On(Part part);

// The paint buffer's warm-up for a window whose place and size are now
// final, or null when that part is off. Must end before the window does.
std::unique_ptr<PaintBufferWarmUp> PaintBufferFor(QWidget& window);

// The program's start, as main goes through it. Waits for its threads when it
// ends, so it must end before the application does.
class Sequence {
 public:
  // On the first line of main; defaultPuzzle: the program was given no
  // arguments, so it opens the default puzzle.
  explicit Sequence(bool defaultPuzzle);
  ~Sequence();
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;

  // The application exists.
  void ApplicationMade();
  // The window opens the default puzzle after all (the arguments were Qt's
  // own): its pictures start now, if they have not.
  void DefaultPuzzleOpens();
  // How the window is to make its cells.
  TfPuzzle::SpareCells Cells() const;
  // The window is built: the default puzzle's early pictures that it did not
  // take are dropped.
  void WindowBuilt();

 private:
  std::jthread fontConfiguration_;
  std::jthread fontDatabase_;
  std::jthread sessionBus_;
  bool picturesStarted_ = false;
};

}  // namespace start_up
