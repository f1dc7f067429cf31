// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

// Reads a picture file with the decoder its extension names; throws
// PictureError naming the file on any failure, a claimed size beyond the
// allocation limit included. With fitInto, a larger picture is decoded
// scaled down to fit it (stretched, or in proportion with KeepAspectRatio);
// a stretch happens only when the picture is larger in both directions.
QImage LoadPicture(const QString& path);
QImage LoadPicture(const QString& path, const QSize& fitInto, Qt::AspectRatioMode mode);

// Called once the file has passed every check and before the decoder runs,
// with what decoding it costs in pixels (see kBoardDecodeBudget); it may throw
// to keep the decoder from running.
using DecodeGate = std::function<void(qint64 cost)>;
QImage LoadPicture(const QString& path, const QSize& fitInto, Qt::AspectRatioMode mode,
                   const DecodeGate& gate);

// The everyday JPEG (see PlainJpeg) exactly as LoadPicture gives it, with the
// same checks and the same gate; nothing for any other file, a missing one
// included, or for one that fails, all of which LoadPicture must read. It
// needs none of Qt's plugins, so it may run before the application exists.
std::optional<QImage> LoadEverydayJpeg(const QString& path, const QSize& fitInto,
                                       Qt::AspectRatioMode mode, const DecodeGate& gate);

// Largest picture a decoder may make, in megabytes of decoded pixels. A file
// claiming more is refused unless its decoder skips pixels on the way (JPEG
// shown smaller than it is); such a file may claim up to kLargestPhotoPixels,
// more than the 108 megapixels of the largest usual phone photo.
inline constexpr int kPictureAllocationLimitMb = 64;
inline constexpr qint64 kLargestPhotoPixels = 120'000'000;
void ApplyPictureAllocationLimit();
