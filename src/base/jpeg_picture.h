// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <memory>
#include <optional>

// The everyday JPEG, decoded by libjpeg straight into the pixel format the
// window draws: colour (three channels), with nothing beside the pixels that
// Qt's reader would keep (no colour profile, no Exif, no comment). Such a
// picture comes out pixel for pixel, and with the same resolution, as from
// Qt's reader, in about two thirds of the time: Qt's reader decodes into
// 24-bit rows, converts each, and looks its plugin up under a lock that the
// picture workers share.
//
// Anything else (grey, CMYK, metadata, a damaged file, a warning from
// libjpeg) is left to Qt's reader, which then says what it always said.
// Nothing here needs Qt's plugins, so it also works before the application
// exists.
class PlainJpeg {
 public:
  // Reads the header of the file's bytes, kept for Decode.
  explicit PlainJpeg(QByteArray data);
  ~PlainJpeg();
  PlainJpeg(const PlainJpeg&) = delete;
  PlainJpeg& operator=(const PlainJpeg&) = delete;

  // The size the file claims, as Qt's reader reports it; invalid when the
  // header is unreadable or the picture is not of the everyday kind.
  QSize Size() const { return size_; }
  // The picture, at its full size or scaled to scaledSize the way Qt's
  // reader scales it (libjpeg skips pixels down to the nearest eighth that
  // still covers the size, a smooth scaling does the rest); nothing where
  // libjpeg meets an error or warns of damage.
  std::optional<QImage> Decode(const QSize& scaledSize = {});

 private:
  struct Decoder;
  QByteArray data_;
  std::unique_ptr<Decoder> decoder_;
  QSize size_;
};
