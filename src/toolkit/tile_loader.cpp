// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/tile_loader.h"

#include <QMetaObject>
#include <QObject>
#include <QRunnable>
#include <QThreadPool>
#include <atomic>
#include <mutex>
#include <utility>

#include "base/picture_file.h"

namespace {

// Two threads: the pictures of a folder of puzzles come in quickly, and the
// window's own pictures (a puzzle chosen meanwhile) keep the other cores.
QThreadPool& Workers() {
  static QThreadPool pool;
  static std::once_flag once;
  // The pool is shared by every loader of the process, so two loaders alive together still decode
  // on two threads in all.
  std::call_once(once, [] { pool.setMaxThreadCount(2); });
  return pool;
}

// Thrown by the gate in Load to leave a decode early; the catch there turns it into a null
// picture.
struct Abandoned {};

}  // namespace

// What the loader, its workers and the queued deliveries hold together through shared_ptr. It
// outlives the loader, so a worker still decoding after the loader has gone touches no freed
// memory.
struct TileLoader::Shared {
  QStringList folders;
  DescribeFolder describe;
  QSize pictureSize;
  std::function<void(LoadedTile)> onLoaded;

  std::mutex mutex;
  QObject* receiver = nullptr;  // null once abandoned
  int next = 0;
  // Atomic because the gate reads it in mid-decode, without the mutex.
  std::atomic<bool> abandoned{false};

  // Takes the next folder under the lock, so no folder is given to two workers; nothing once the
  // list is done or the loader has gone, which ends the worker's loop.
  std::optional<int> Claim() {
    const std::lock_guard lock(mutex);
    if (receiver == nullptr || next >= folders.size()) return std::nullopt;
    return next++;
  }

  LoadedTile Load(int index) const {
    LoadedTile loaded;
    loaded.index = index;
    try {
      loaded.tile = describe(folders[index]);
    } catch (...) {
      loaded.tile.reset();
    }
    if (!loaded.tile || loaded.tile->picturePath.isEmpty()) return loaded;
    const DecodeGate gate = [this](qint64 cost) {
      if (abandoned || cost > kTileDecodeBudget) throw Abandoned{};
    };
    try {
      loaded.picture =
          LoadPicture(loaded.tile->picturePath, pictureSize, Qt::KeepAspectRatio, gate);
    } catch (...) {
      loaded.picture = QImage();
    }
    return loaded;
  }

  // Handed to the receiver's thread while the receiver is there to take it;
  // dropped there when the loader has gone meanwhile.
  void Deliver(const std::shared_ptr<Shared>& self, LoadedTile loaded) {
    // Held until the call is queued: the destructor needs the same lock to clear the receiver, so
    // the pointer cannot be cleared between the check and its use.
    const std::lock_guard lock(mutex);
    if (receiver == nullptr) return;
    QMetaObject::invokeMethod(
        receiver,
        [self, loaded = std::move(loaded)]() mutable {
          if (!self->abandoned) self->onLoaded(std::move(loaded));
        },
        Qt::QueuedConnection);
  }
};

namespace {

class TileWorker : public QRunnable {
 public:
  explicit TileWorker(std::shared_ptr<TileLoader::Shared> shared) : shared_(std::move(shared)) {}
  void run() override {
    while (const auto index = shared_->Claim()) shared_->Deliver(shared_, shared_->Load(*index));
  }

 private:
  std::shared_ptr<TileLoader::Shared> shared_;
};

}  // namespace

TileLoader::TileLoader(QObject& receiver, const QStringList& folders, DescribeFolder describe,
                       const QSize& pictureSize, std::function<void(LoadedTile)> onLoaded)
    : shared_(std::make_shared<Shared>()) {
  shared_->folders = folders;
  shared_->describe = std::move(describe);
  shared_->pictureSize = pictureSize;
  shared_->onLoaded = std::move(onLoaded);
  shared_->receiver = &receiver;
  if (!shared_->describe) return;
  // One folder starts one worker, five start two, an empty list none.
  const int workers = std::min(static_cast<int>(folders.size()), Workers().maxThreadCount());
  for (int n = 0; n < workers; ++n) Workers().start(new TileWorker(shared_));
}

TileLoader::~TileLoader() {
  // Set before the lock is taken, so a decode under way gives up at its next gate call.
  shared_->abandoned = true;
  const std::lock_guard lock(shared_->mutex);
  shared_->receiver = nullptr;
}
