// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <cstddef>
#include <memory>
#include <vector>

// One picture a routine is about to show: the file, and the size and fit it
// is drawn at, as LoadPicture takes them.
struct PictureRequest {
  QString path;
  QSize fitInto;
  Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio;

  bool operator==(const PictureRequest&) const = default;
};

// What the pictures of one board may cost together, in the pixels their
// decoders work through (a JPEG shown smaller than it is counts an eighth of
// its pixels plus the ones it decodes): three 4000 x 4000 PNG pieces, six
// 50-megapixel photos, or about two seconds of decoding on two cores. A board
// of pieces cut to their size uses a few hundredths of it.
inline constexpr qint64 kBoardDecodeBudget = 48'000'000;

// Decodes the pictures of one board on worker threads while the routine that
// shows them goes on, and hands them over in the routine's order. Take(i)
// gives what LoadPicture would give for request i at that point: its picture,
// or the same error. A picture that would bring the board beyond
// kBoardDecodeBudget is refused with an error naming it, before it is decoded.
// Pictures after the first failure are never decoded.
class PictureBatch {
 public:
  explicit PictureBatch(std::vector<PictureRequest> requests);
  ~PictureBatch();  // abandons what is not taken; nothing waits for it
  PictureBatch(const PictureBatch&) = delete;
  PictureBatch& operator=(const PictureBatch&) = delete;

  // Waits for picture i; throws its error.
  QImage Take(std::size_t i);

  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
};

// Decodes requests ahead of time, before the routine that shows them has
// started (the default puzzle, while Qt sets itself up and the window is
// built). Only everyday JPEGs are decoded ahead (LoadEverydayJpeg), so this
// may start before the application exists. A batch made later takes a ready
// picture over when its request is the same and the file has not changed
// since; everything else is decoded anew. Done() drops what was never taken.
namespace early_pictures {
void Start(std::vector<PictureRequest> requests);
void Done();
}  // namespace early_pictures
