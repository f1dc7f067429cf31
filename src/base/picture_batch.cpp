// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/picture_batch.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <utility>

#include "base/errors.h"
#include "base/picture_file.h"

namespace {

// What tells one version of a file from another: a file rewritten in the
// same second still changes its change time, in nanoseconds.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  timespec changed{};
  bool regular = false;  // not a folder, pipe, socket or device

  static std::optional<FileStamp> Of(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return std::nullopt;
    return FileStamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim, S_ISREG(st.st_mode)};
  }

  bool operator==(const FileStamp& o) const {
    return device == o.device && inode == o.inode && size == o.size && regular == o.regular &&
           modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
           changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
  }
};

// The workers of every batch. The pictures of one board are independent, so
// one thread per core; at least two, so a slow picture never holds up the
// rest on a single-core machine, and at most four: beyond that the decoders
// wait on each other (Qt's plugin loader and the allocator), and 121 small
// pictures took half as long again on eight threads as on four.
QThreadPool& Workers() {
  static QThreadPool pool;
  static std::once_flag once;
  std::call_once(once,
                 [] { pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 2, 4)); });
  return pool;
}

// Thrown by the gate of a picture that will never be taken.
struct Abandoned {};

}  // namespace

struct PictureBatch::Shared {
  struct Slot {
    PictureRequest request;
    std::optional<qint64> cost;  // known once the file passed its checks
    bool finished = false;
    bool failed = false;
    bool declined = false;  // decoding ahead: left for the window to decode
    QImage image;
    std::exception_ptr error;
    std::optional<FileStamp> stamp;  // of the file as it was decoded
  };

  std::mutex mutex;
  std::condition_variable changed;
  std::vector<Slot> items;
  std::size_t next = 0;
  bool abandoned = false;
  // Decoding ahead: reads only plain files, decodes only everyday JPEGs (so
  // that it may start before the application exists), takes nothing over.
  bool early = false;

  // Waits until every picture before i has its cost or has failed; throws
  // the budget's error when picture i would go beyond it.
  void Gate(std::size_t i, qint64 cost) {
    std::unique_lock lock(mutex);
    items[i].cost = cost;
    changed.notify_all();
    qint64 total = cost;
    for (std::size_t before = 0; before < i; ++before) {
      changed.wait(lock, [&] {
        return abandoned || items[before].cost.has_value() || items[before].failed ||
               items[before].declined;
      });
      if (abandoned || items[before].failed) throw Abandoned{};
      total += items[before].cost.value_or(0);
    }
    if (total > kBoardDecodeBudget) {
      throw PictureError(
          QCoreApplication::translate("Tessarino",
                                      "The picture %1 would bring this puzzle's pictures beyond %2 "
                                      "megapixels to decode, more than a puzzle may use")
              .arg(items[i].request.path)
              .arg(kBoardDecodeBudget / 1'000'000));
    }
  }

  void Finish(std::size_t i, QImage image, std::exception_ptr error, std::optional<FileStamp> stamp,
              bool declined) {
    const std::lock_guard lock(mutex);
    Slot& slot = items[i];
    slot.finished = true;
    slot.failed = error != nullptr;
    slot.declined = declined;
    slot.image = std::move(image);
    slot.error = std::move(error);
    slot.stamp = stamp;
    changed.notify_all();
  }

  std::optional<std::size_t> Claim() {
    const std::lock_guard lock(mutex);
    if (abandoned || next >= items.size()) return std::nullopt;
    return next++;
  }

  void Decode(std::size_t i);
  void TakeOverReady();
  void Abandon() {
    const std::lock_guard lock(mutex);
    abandoned = true;
    changed.notify_all();
  }
};

namespace {

std::mutex gEarlyMutex;
std::shared_ptr<PictureBatch::Shared> gEarly;

std::shared_ptr<PictureBatch::Shared> Early() {
  const std::lock_guard lock(gEarlyMutex);
  return gEarly;
}

// The picture decoded ahead for this request, with its cost, when the file is
// still the one it was decoded from; waits for it while it is being decoded,
// unless told not to.
enum class WhileDecoding { Wait, GiveUp };
std::optional<std::pair<QImage, qint64>> TakeEarly(const PictureRequest& request,
                                                   WhileDecoding whileDecoding) {
  const std::shared_ptr<PictureBatch::Shared> early = Early();
  if (early == nullptr) return std::nullopt;
  std::unique_lock lock(early->mutex);
  const auto slot = std::find_if(early->items.begin(), early->items.end(),
                                 [&](const auto& s) { return s.request == request; });
  if (slot == early->items.end()) return std::nullopt;
  const std::size_t index = static_cast<std::size_t>(slot - early->items.begin());
  if (index >= early->next) return std::nullopt;  // not started: decoding it here is as quick
  if (whileDecoding == WhileDecoding::GiveUp && !early->items[index].finished) return std::nullopt;
  early->changed.wait(lock, [&] { return early->items[index].finished; });
  const auto& done = early->items[index];
  if (done.failed || done.declined || !done.stamp || !done.cost) return std::nullopt;
  const std::pair<QImage, qint64> result{done.image, *done.cost};
  const std::optional<FileStamp> stamp = *done.stamp;
  lock.unlock();
  if (FileStamp::Of(request.path) != stamp) return std::nullopt;
  return result;
}

class Worker : public QRunnable {
 public:
  explicit Worker(std::shared_ptr<PictureBatch::Shared> shared) : shared_(std::move(shared)) {}
  void run() override {
    while (const auto i = shared_->Claim()) shared_->Decode(*i);
  }

 private:
  std::shared_ptr<PictureBatch::Shared> shared_;
};

// Before any worker of the batch runs: one worker for each picture left to
// decode, up to the pool's size.
void StartWorkers(const std::shared_ptr<PictureBatch::Shared>& shared) {
  const auto count = std::min<std::size_t>(shared->items.size() - shared->next,
                                           static_cast<std::size_t>(Workers().maxThreadCount()));
  for (std::size_t n = 0; n < count; ++n) Workers().start(new Worker(shared));
}

}  // namespace

void PictureBatch::Shared::Decode(std::size_t i) {
  const PictureRequest& request = items[i].request;
  QImage image;
  std::exception_ptr error;
  std::optional<FileStamp> stamp;
  bool declined = false;
  const DecodeGate gate = [this, i](qint64 cost) { Gate(i, cost); };
  try {
    const auto ready = early ? std::nullopt : TakeEarly(request, WhileDecoding::Wait);
    if (ready) {
      Gate(i, ready->second);
      image = ready->first;
    } else if (early) {
      stamp = FileStamp::Of(request.path);
      // Opening anything but a regular file might block; the window meets it
      // itself.
      if (!stamp || !stamp->regular) throw Abandoned{};
      auto everyday = LoadEverydayJpeg(request.path, request.fitInto, request.mode, gate);
      declined = !everyday.has_value();
      if (everyday) image = *std::move(everyday);
    } else {
      stamp = FileStamp::Of(request.path);
      image = LoadPicture(request.path, request.fitInto, request.mode, gate);
    }
  } catch (const Abandoned&) {
    error = std::make_exception_ptr(Abandoned{});
  } catch (...) {
    error = std::current_exception();
  }
  Finish(i, std::move(image), std::move(error), stamp, declined);
}

// The pictures decoded ahead and ready, taken over on the routine's thread
// before the workers start, in the routine's order and while the board stays
// within its budget: handed over through a worker, each cost the routine a
// wait for another thread. The first that is not ready, or that would cross
// the budget, and every one after it go to the workers as before.
void PictureBatch::Shared::TakeOverReady() {
  qint64 total = 0;
  while (next < items.size()) {
    Slot& slot = items[next];
    auto ready = TakeEarly(slot.request, WhileDecoding::GiveUp);
    if (!ready || total + ready->second > kBoardDecodeBudget) return;
    total += ready->second;
    slot.image = std::move(ready->first);
    slot.cost = ready->second;
    slot.finished = true;
    ++next;
  }
}

PictureBatch::PictureBatch(std::vector<PictureRequest> requests)
    : shared_(std::make_shared<Shared>()) {
  shared_->items.resize(requests.size());
  for (std::size_t i = 0; i < requests.size(); ++i) {
    shared_->items[i].request = std::move(requests[i]);
  }
  shared_->TakeOverReady();
  StartWorkers(shared_);
}

PictureBatch::~PictureBatch() { shared_->Abandon(); }

QImage PictureBatch::Take(std::size_t i) {
  std::unique_lock lock(shared_->mutex);
  shared_->changed.wait(lock, [&] { return shared_->items[i].finished; });
  Shared::Slot& slot = shared_->items[i];
  if (slot.error) std::rethrow_exception(slot.error);
  return std::exchange(slot.image, QImage());
}

namespace early_pictures {

void Start(std::vector<PictureRequest> requests) {
  auto shared = std::make_shared<PictureBatch::Shared>();
  shared->early = true;
  shared->items.resize(requests.size());
  for (std::size_t i = 0; i < requests.size(); ++i) {
    shared->items[i].request = std::move(requests[i]);
  }
  {
    const std::lock_guard lock(gEarlyMutex);
    if (gEarly) gEarly->Abandon();
    gEarly = shared;
  }
  StartWorkers(shared);
}

void Done() {
  std::shared_ptr<PictureBatch::Shared> early;
  {
    const std::lock_guard lock(gEarlyMutex);
    early = std::exchange(gEarly, nullptr);
  }
  if (early) early->Abandon();
}

}  // namespace early_pictures
