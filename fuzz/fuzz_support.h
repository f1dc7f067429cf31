// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_files.h"
#include "game/tf_puzzle.h"
#include "toolkit/randomness.h"
#include "toolkit/toolkit.h"

// A toolkit for fuzzing: every box is answered at once (OK, or No), every
// dialog returns the path queued for it, nothing leaves the process.
class QuietToolkit : public Toolkit, public Randomness {
 public:
  MsgAnswer MessageBox(const MessageBoxRequest& request) override;
  std::optional<QString> SelectFolder(const DialogRequest&) override { return std::nullopt; }
  std::optional<QString> OpenFile(const DialogRequest&) override { return openAnswer; }
  std::optional<QString> SaveFile(const DialogRequest&) override { return std::nullopt; }
  void OpenDocument(const QString&, std::function<void()>) override {}
  bool ShowPage(const QString&) override { return true; }
  void ReportError(const QString& message) override { errors.push_back(message); }
  void SeedRandom(std::uint64_t) override {}
  std::uint32_t Random(std::uint32_t n) override { return n == 0 ? 0 : (draw_++ % n); }
  std::uint64_t TickCount() override { return 0; }

  std::vector<MessageBoxRequest> boxes;
  std::vector<QString> errors;
  std::optional<QString> openAnswer;

 private:
  std::uint32_t draw_ = 0;
};

// Reads the board state the fuzzers check.
struct TfPuzzleProbe {
  static PieceIdGrid& PieceIds(TfPuzzle& w) { return w.board_.PieceIds; }
  static TPuzzle& Puzzle(TfPuzzle& w) { return w.board_.Puzzle; }
};

// Installs the quiet toolkit and starts a widget application on the
// offscreen platform, once, with the allocation limit the game applies.
QuietToolkit& FuzzToolkit();
void EnsureApplication();
// The game's window, made once with the working folder as the current
// folder (so give the fuzzer absolute paths).
TfPuzzle& FuzzWindow();

// A hidden widget to hold controls made outside the window.
QWidget& FuzzControlParent();

// An 8 x 15 puzzle of tiny BMP pictures in WorkDir()/<folderName>.
void MakeTinyPuzzle(const QString& folderName);

// The picture fuzzer's first input byte picks the file's extension from here.
inline constexpr const char* kFuzzPictureExtensions[] = {
    "jpg", "png", "bmp", "gif", "tif", "jpeg", "tiff", "xpm", "ppm", "pgm", "pbm", "JPG", "txt"};
inline constexpr std::size_t kFuzzPictureExtensionCount =
    sizeof kFuzzPictureExtensions / sizeof kFuzzPictureExtensions[0];
