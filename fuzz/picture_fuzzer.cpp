// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a picture file; the first byte picks its extension.
// Loading either fails with a PictureError naming the file or gives a picture
// within the allocation limit, which both kinds of image control can draw.
#include <QImage>
#include <QPainter>

#include "base/errors.h"
#include "base/picture_file.h"
#include "fuzz_support.h"
#include "toolkit/image_control.h"

namespace {
ImageControl* gCell = nullptr;
ImageControl* gPreview = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzWorkDir();
  EnsureApplication();
  gCell = new ImageControl(&FuzzControlParent());
  gCell->resize(38, 28);
  gPreview = new ImageControl(&FuzzControlParent(), ImageControl::Fit::Proportional);
  gPreview->resize(60, 30);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const QString extension =
      QString::fromLatin1(kFuzzPictureExtensions[data[0] % kFuzzPictureExtensionCount]);
  const QString path = FuzzWorkDir() + QStringLiteral("/picture.") + extension;
  WriteBytes(path, AsBytes(data + 1, size - 1));

  try {
    gCell->LoadFromFile(path);
  } catch (const PictureError& error) {
    FUZZ_CHECK(error.Message().contains(path), error.Message());
    return 0;
  }
  const QImage& picture = gCell->Picture();
  FUZZ_CHECK(!picture.isNull(), path);
  FUZZ_CHECK(picture.sizeInBytes() <= qsizetype{kPictureAllocationLimitMb} * 1024 * 1024, path);
  FUZZ_CHECK(extension != QStringLiteral("txt"), path);

  gPreview->CopyFrom(*gCell);
  QImage canvas(64, 32, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  gCell->render(&canvas);
  gPreview->render(&canvas);
  return 0;
}
