#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Reads a picture file with the decoder its extension names; throws
// PictureError naming the file on any failure, a claimed size beyond the
// allocation limit included. With fitInto, a larger picture is decoded
// scaled down to fit it (stretched, or in proportion with KeepAspectRatio);
// a stretch happens only when the picture is larger in both directions.
QImage LoadPicture(const QString& path);
QImage LoadPicture(const QString& path, const QSize& fitInto, Qt::AspectRatioMode mode);

// Largest picture a file may claim, in megabytes of decoded pixels.
inline constexpr int kPictureAllocationLimitMb = 64;
void ApplyPictureAllocationLimit();
