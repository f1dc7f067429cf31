// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/paint_buffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QBackingStore>
#include <QGuiApplication>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace {

// Only X11's backing store is a picture from the moment it is made; Wayland's,
// for one, has no buffer until its first paint and must not be asked for one.
bool OnX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

#ifdef MADV_POPULATE_WRITE
// Maps the pages that hold [begin, begin + size) in, writable, without
// writing to them (those pages lie in the mappings that hold the bytes). A
// slice at a time: each call holds the process's memory map for reading, and
// the window's thread may want to change the map meanwhile.
void MapIn(std::uintptr_t begin, std::uintptr_t size) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  constexpr std::uintptr_t kSlice = 256 * 1024;
  std::uintptr_t start = begin / page * page;
  const std::uintptr_t end = (begin + size + page - 1) / page * page;
  for (; start < end; start += kSlice) {
    const std::uintptr_t length = std::min(kSlice, end - start);
    // EINVAL: a kernel older than the advice; then the first paint does it.
    if (madvise(reinterpret_cast<void*>(start), length, MADV_POPULATE_WRITE) != 0 &&
        errno == EINVAL) {
      return;
    }
  }
}
#endif

}  // namespace

const QImage* PaintBufferPicture(const QWidget& window) {
  if (!OnX11()) return nullptr;
  QBackingStore* store = window.backingStore();
  if (store == nullptr) return nullptr;
  QPaintDevice* device = store->paintDevice();
  if (device == nullptr || device->devType() != QInternal::Image) return nullptr;
  return static_cast<const QImage*>(device);
}

PaintBufferWarmUp::PaintBufferWarmUp([[maybe_unused]] QWidget& window) {
#ifdef MADV_POPULATE_WRITE
  if (!window.isWindow() || !OnX11()) return;
  window.winId();  // the native window, and with it the backing store
  QBackingStore* store = window.backingStore();
  if (store == nullptr) return;
  // The size the first paint asks for, so that it keeps this buffer.
  store->resize(window.size());
  const QImage* image = PaintBufferPicture(window);
  if (image == nullptr) return;
  const auto begin = reinterpret_cast<std::uintptr_t>(image->constBits());
  const auto size = static_cast<std::uintptr_t>(image->sizeInBytes());
  if (begin == 0 || size == 0) return;
  thread_ = std::jthread([begin, size] { MapIn(begin, size); });
#endif
}
