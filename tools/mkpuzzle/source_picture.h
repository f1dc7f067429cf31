// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>

// The photo a puzzle is made from, opened once. Only a regular file (a link
// to one is followed) is ever opened, so a named pipe, a socket or a device
// is refused before anything could block. JPEG, PNG, BMP, GIF and WebP are
// read through Qt, HEIC/HEIF through libheif; the content decides, not the
// file name. Every picture comes out upright, as the camera held it: EXIF
// orientation for JPEG and WebP; for HEIF its own rotation and mirroring, or
// its EXIF orientation when it has none.
class SourcePicture {
 public:
  // Reads the header only. Throws MakerError naming the file when it is
  // missing, not a regular file, unreadable or not a picture.
  explicit SourcePicture(const QString& path);
  ~SourcePicture();
  SourcePicture(const SourcePicture&) = delete;
  SourcePicture& operator=(const SourcePicture&) = delete;

  // The upright size, from the header.
  QSize Size() const;

  // Decodes the picture, upright. A JPEG much larger than `atLeast` (upright
  // pixels) is decoded at a reduced scale, 1/2, 1/4 or 1/8, that still gives
  // at least that much; an empty `atLeast` asks for the full size. Throws
  // MakerError naming the file when the decoder reports it damaged or
  // incomplete; such a picture is never handed on.
  QImage Read(QSize atLeast = {});

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

// Throws MakerError unless the path names a regular file (or a link to one);
// never opens it.
void CheckRegularFile(const QString& path);
