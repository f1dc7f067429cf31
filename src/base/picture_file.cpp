// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/picture_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <optional>

#include "base/errors.h"
#include "base/jpeg_picture.h"
#include "base/regular_file.h"

namespace {

// Formats are chosen by the extension alone, never guessed from the content.
QByteArray FormatForExtension(const QString& extension) {
  const QString ext = extension.toLower();
  if (ext == u"jpg" || ext == u"jpeg" || ext == u"jpe" || ext == u"jfif") return "jpeg";
  if (ext == u"png") return "png";
  if (ext == u"bmp") return "bmp";
  if (ext == u"gif") return "gif";
  if (ext == u"tif" || ext == u"tiff") return "tiff";
  if (ext == u"xpm" || ext == u"ppm" || ext == u"pgm" || ext == u"pbm") return ext.toLatin1();
  return {};
}

// Opens the picture for its decoder; a pipe, socket or device is refused
// unopened, so a picture never blocks the window.
void OpenPictureFile(const QString& path, QFile& file) {
  const OpenResult opened = OpenRegularFile(path, file);
  if (opened.outcome == OpenOutcome::Missing || opened.outcome == OpenOutcome::Folder) {
    throw PictureError(
        QCoreApplication::translate("Tessarino", "Picture file not found: %1").arg(path));
  }
  if (opened.outcome != OpenOutcome::Opened) {
    throw PictureError(QCoreApplication::translate("Tessarino", "Cannot read the picture %1 (%2)")
                           .arg(path, opened.systemError));
  }
}

constexpr qint64 kLimitBytes = qint64{kPictureAllocationLimitMb} * 1024 * 1024;

struct DecodePlan {
  QSize scaledSize;      // invalid: decoded at the size it has
  qint64 decodedPixels;  // the largest frame the decoder allocates
  qint64 claimedPixels;
  bool scaledByDecoder;  // the decoder itself skips pixels (JPEG)
  qint64 cost;

  bool WithinLimits() const {
    if (decodedPixels * 4 > kLimitBytes) return false;
    return !scaledByDecoder || claimedPixels <= kLargestPhotoPixels;
  }
};

// libjpeg decodes at n/8 of the size, n from 1 to 8, the smallest that still
// covers the size asked for; the reader then scales the rest of the way.
qint64 JpegDecodedPixels(const QSize& claimed, const QSize& scaled) {
  const double factor = std::min(double(claimed.width()) / scaled.width(),
                                 double(claimed.height()) / scaled.height());
  const qint64 eighths = std::clamp<qint64>(qint64(std::ceil(8 / factor)), 1, 8);
  const auto part = [eighths](int extent) { return (qint64{extent} * eighths + 7) / 8; };
  return part(claimed.width()) * part(claimed.height());
}

DecodePlan PlanDecode(const QByteArray& format, const QSize& claimed, const QSize& fitInto,
                      Qt::AspectRatioMode mode) {
  // A file that tells no size may still decode up to the allocation limit.
  DecodePlan plan{{}, 0, 0, false, kLimitBytes / 4};
  if (!claimed.isValid()) return plan;
  plan.claimedPixels = qint64{claimed.width()} * claimed.height();
  plan.decodedPixels = plan.claimedPixels;
  if (!fitInto.isEmpty() &&
      (claimed.width() > fitInto.width() || claimed.height() > fitInto.height()) &&
      (mode == Qt::KeepAspectRatio ||
       (claimed.width() >= fitInto.width() && claimed.height() >= fitInto.height()))) {
    plan.scaledSize = claimed.scaled(fitInto, mode).expandedTo(QSize(1, 1));
    if (format == "jpeg") {
      plan.scaledByDecoder = true;
      plan.decodedPixels = JpegDecodedPixels(claimed, plan.scaledSize);
    }
  }
  // Reading a JPEG's coded data costs about an eighth of decoding its pixels.
  plan.cost =
      plan.scaledByDecoder ? plan.claimedPixels / 8 + plan.decodedPixels : plan.claimedPixels;
  return plan;
}

// A JPEG small enough to decode in one piece, for PlainJpeg; a larger file
// is left to Qt's reader, which reads as it decodes.
constexpr qint64 kWholeJpegBytes = qint64{16} * 1024 * 1024;

// The everyday JPEG goes past Qt's reader; it passes the same checks, at
// the same point, with the same cost. Nothing when Qt's reader is to read
// the file; gatePassed tells whether the gate has been passed already.
std::optional<QImage> DecodeEverydayJpeg(QFile& file, const QSize& fitInto,
                                         Qt::AspectRatioMode mode, const DecodeGate& gate,
                                         bool& gatePassed) {
  ReadResult data = ReadOpenedFile(file, kWholeJpegBytes);
  if (data.outcome != ReadOutcome::Read) return std::nullopt;
  PlainJpeg jpeg(std::move(data.bytes));
  const QSize claimed = jpeg.Size();
  const DecodePlan plan = PlanDecode("jpeg", claimed, fitInto, mode);
  if (!claimed.isValid() || !plan.WithinLimits()) return std::nullopt;
  if (gate) gate(plan.cost);
  gatePassed = true;
  return jpeg.Decode(plan.scaledSize);
}

}  // namespace

std::optional<QImage> LoadEverydayJpeg(const QString& path, const QSize& fitInto,
                                       Qt::AspectRatioMode mode, const DecodeGate& gate) {
  if (FormatForExtension(QFileInfo(path).suffix()) != "jpeg") return std::nullopt;
  QFile file(path);
  if (OpenRegularFile(path, file).outcome != OpenOutcome::Opened) return std::nullopt;
  bool gatePassed = false;
  return DecodeEverydayJpeg(file, fitInto, mode, gate, gatePassed);
}

void ApplyPictureAllocationLimit() { QImageReader::setAllocationLimit(kPictureAllocationLimitMb); }

QImage LoadPicture(const QString& path) { return LoadPicture(path, {}, Qt::IgnoreAspectRatio); }

QImage LoadPicture(const QString& path, const QSize& fitInto, Qt::AspectRatioMode mode) {
  return LoadPicture(path, fitInto, mode, {});
}

QImage LoadPicture(const QString& path, const QSize& fitInto, Qt::AspectRatioMode mode,
                   const DecodeGate& gate) {
  const QFileInfo info(path);
  const QByteArray format = FormatForExtension(info.suffix());
  if (format.isEmpty()) {
    throw PictureError(
        QCoreApplication::translate("Tessarino", "Unknown picture file extension \"%1\": %2")
            .arg(info.suffix(), path));
  }
  QFile file(path);
  OpenPictureFile(path, file);
  bool gatePassed = false;
  if (format == "jpeg") {
    if (auto image = DecodeEverydayJpeg(file, fitInto, mode, gate, gatePassed)) {
      return *std::move(image);
    }
    // Whatever the shortcut declined, Qt's reader reads from the start.
    if (!file.seek(0)) {
      throw PictureError(QCoreApplication::translate("Tessarino", "Cannot read the picture %1 (%2)")
                             .arg(path, file.errorString()));
    }
  }
  QImageReader reader(&file, format);
  reader.setAutoDetectImageFormat(false);
  reader.setDecideFormatFromContent(false);
  // The size the file claims is checked before any decoder sees it, so a
  // decoder asked for a smaller picture cannot be led into decoding it. What
  // counts is what will be decoded: a JPEG larger than its place is decoded
  // at an eighth of its size or more, so an ordinary photo fits.
  const QSize claimed = reader.size();
  const DecodePlan plan = PlanDecode(format, claimed, fitInto, mode);
  if (claimed.isValid() && !plan.WithinLimits()) {
    throw PictureError(
        QCoreApplication::translate(
            "Tessarino", "The picture %1 claims %2 x %3 pixels, more than a puzzle may use")
            .arg(path)
            .arg(claimed.width())
            .arg(claimed.height()));
  }
  // A picture larger than its place is decoded at the size it is shown:
  // JPEG decodes a fraction of its pixels, and no full-size copy is kept.
  if (plan.scaledSize.isValid()) {
    reader.setScaledSize(plan.scaledSize);
    reader.setQuality(100);  // smooth scaling
  }
  if (gate && !gatePassed) gate(plan.cost);
  QImage image;
  if (!reader.read(&image) || image.isNull()) {
    throw PictureError(QCoreApplication::translate("Tessarino", "Cannot read the picture %1 (%2)")
                           .arg(path, reader.errorString()));
  }
  return image;
}
