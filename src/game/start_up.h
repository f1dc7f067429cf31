// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <thread>

class PaintBufferWarmUp;
class QWidget;

// What the program's start does beyond making its window, so that the window
// and its pictures reach the screen sooner. Nothing here changes what the
// window shows, only the moment each piece of work is done. Each part earns
// its place by a bench row of its own (scripts/bench: the start-up with that
// part off against all of them on: on all cores, on two, and on two with the
// game's files cold), and each can be switched off:
//
//   TESSARINO_WARM_UPS_OFF=paint-buffer,early-pictures   those parts off
//   TESSARINO_WARM_UPS_OFF=all                           every part off
//
// The parts, in the order they start:
//  - font-configuration: fontconfig reads its files on a thread from the first
//    line of main, while Qt connects to the display (fontconfig keeps one
//    configuration per process, made by whichever thread asks first);
//  - early-pictures: the default puzzle's pictures are decoded from the first
//    lines of main, at the size the board draws them (board_pictures.h);
//  - paint-buffer: the window's paint buffer is made as soon as the window's
//    place and size are final, and a thread has the kernel map its memory in
//    while the controls are built; on X11 only (paint_buffer.h).
// Filling Qt's font list on a thread, opening the session bus on a thread,
// and making the cells the board does not use after the first paint showed
// no gain in the bench, and went.
namespace start_up {

enum class Part {
  FontConfiguration,
  EarlyPictures,
  PaintBuffer,
};

// The switch's name of a part ("paint-buffer").
const char* NameOf(Part part);
// False when TESSARINO_WARM_UPS_OFF names the part, or says "all".
bool On(Part part);

// The paint buffer's warm-up for a window whose place and size are now
// final, or null when that part is off. Must end before the window does.
std::unique_ptr<PaintBufferWarmUp> PaintBufferFor(QWidget& window);

// The program's start, as main goes through it. Waits for its thread when it
// ends.
class Sequence {
 public:
  // On the first line of main; defaultPuzzle: the program was given no
  // arguments, so it opens the default puzzle.
  explicit Sequence(bool defaultPuzzle);
  ~Sequence();
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;

  // The window opens the default puzzle after all (the arguments were Qt's
  // own): its pictures start now, if they have not.
  void DefaultPuzzleOpens();
  // The window is built: the default puzzle's early pictures that it did not
  // take are dropped.
  void WindowBuilt();

 private:
  std::jthread fontConfiguration_;
  bool picturesStarted_ = false;
};

}  // namespace start_up
