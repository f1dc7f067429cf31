// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/start_up.h"

#include <dlfcn.h>

#include <cstdlib>
#include <string_view>

#include "game/board_pictures.h"
#include "toolkit/paint_buffer.h"

namespace start_up {

const char* NameOf(Part part) {
  switch (part) {
    case Part::FontConfiguration: return "font-configuration";
    case Part::EarlyPictures: return "early-pictures";
    case Part::PaintBuffer: return "paint-buffer";
  }
  return "";
}

bool On(Part part) {
  // Read with getenv: the first parts start before Qt exists.
  const char* off = std::getenv("TESSARINO_WARM_UPS_OFF");
  if (off == nullptr) return true;
  const std::string_view name = NameOf(part);
  std::string_view rest = off;
  while (!rest.empty()) {
    const std::size_t comma = rest.find(',');
    const std::string_view item = rest.substr(0, comma);
    if (item == "all" || item == name) return false;
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return true;
}

std::unique_ptr<PaintBufferWarmUp> PaintBufferFor(QWidget& window) {
  if (!On(Part::PaintBuffer)) return nullptr;
  return std::make_unique<PaintBufferWarmUp>(window);
}

Sequence::Sequence(bool defaultPuzzle) {
  if (On(Part::FontConfiguration)) {
    // Qt's font database uses fontconfig, loaded with Qt; where it is not
    // there, Qt finds its fonts some other way and there is nothing to read.
    using Init = int (*)();
    const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (init != nullptr) fontConfiguration_ = std::jthread([init] { init(); });
  }
  if (defaultPuzzle) DefaultPuzzleOpens();
}

Sequence::~Sequence() { WindowBuilt(); }

void Sequence::DefaultPuzzleOpens() {
  if (picturesStarted_ || !On(Part::EarlyPictures)) return;
  StartDefaultPuzzlePictures();
  picturesStarted_ = true;
}

void Sequence::WindowBuilt() {
  if (!picturesStarted_) return;
  picturesStarted_ = false;
  EndDefaultPuzzlePictures();
}

}  // namespace start_up
