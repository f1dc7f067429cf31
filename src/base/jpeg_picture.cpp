// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/jpeg_picture.h"

#include <QtMath>
#include <csetjmp>
#include <cstdio>
#include <utility>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

// libjpeg reports errors through a function that must not return; it jumps
// back into ReadHeader or ReadPixels. Those two hold nothing a jump could
// skip the destruction of.
struct PlainJpeg::Decoder {
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  std::jmp_buf failed{};
  bool created = false;

  static void Fail(j_common_ptr common) {
    std::longjmp(reinterpret_cast<Decoder*>(common->client_data)->failed, 1);
  }
  static void Quiet(j_common_ptr) {}

  Decoder() {
    info.err = jpeg_std_error(&errors);
    errors.error_exit = &Decoder::Fail;
    errors.output_message = &Decoder::Quiet;
    info.client_data = this;
  }
  ~Decoder() {
    if (created) jpeg_destroy_decompress(&info);
  }

  bool ReadHeader(const QByteArray& data) {
    if (setjmp(failed) != 0) return false;
    jpeg_create_decompress(&info);
    created = true;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    // Recorded with a byte of their contents: only whether there are any
    // counts. APP0 (JFIF, with the resolution) and APP14 (Adobe's) are left
    // to libjpeg, which reads them itself and would miss what is cut off.
    jpeg_save_markers(&info, JPEG_COM, 1);
    for (int app = 1; app < 16; ++app) {
      if (app != 14) jpeg_save_markers(&info, JPEG_APP0 + app, 1);
    }
    return jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK && errors.num_warnings == 0;
  }

  // The size libjpeg decodes at, skipping pixels as Qt's reader has it
  // skip for a picture shown at scaledSize.
  bool Plan(const QSize& scaledSize) {
    if (setjmp(failed) != 0) return false;
    if (scaledSize.isValid()) {
      const double factor = qMin(double(info.image_width) / scaledSize.width(),
                                 double(info.image_height) / scaledSize.height());
      info.scale_num = static_cast<unsigned>(qBound(1, qCeil(8 / factor), 8));
      info.scale_denom = 8;
    }
    info.out_color_space = JCS_EXT_BGRX;
    jpeg_calc_output_dimensions(&info);
    return true;
  }

  bool ReadPixels(uchar* pixels, qsizetype bytesPerLine) {
    if (setjmp(failed) != 0) return false;
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
      JSAMPROW row = pixels + bytesPerLine * info.output_scanline;
      jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return errors.num_warnings == 0;
  }

  // Qt's reader keeps what these markers carry (Exif, colour profiles,
  // comments) beside the pixels.
  bool OnlyPixels() const { return info.marker_list == nullptr; }
};

PlainJpeg::PlainJpeg(QByteArray data) : data_(std::move(data)), decoder_(new Decoder) {
  if (!decoder_->ReadHeader(data_) || !decoder_->OnlyPixels()) return;
  const jpeg_decompress_struct& info = decoder_->info;
  const bool colour = info.num_components == 3 &&
                      (info.jpeg_color_space == JCS_YCbCr || info.jpeg_color_space == JCS_RGB);
  if (!colour || info.image_width == 0 || info.image_height == 0) return;
  size_ = QSize(static_cast<int>(info.image_width), static_cast<int>(info.image_height));
}

PlainJpeg::~PlainJpeg() = default;

std::optional<QImage> PlainJpeg::Decode(const QSize& scaledSize) {
  if (!size_.isValid() || !decoder_->Plan(scaledSize)) return std::nullopt;
  const jpeg_decompress_struct& info = decoder_->info;
  QImage image(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
               QImage::Format_RGB32);
  if (image.isNull()) return std::nullopt;
  if (!decoder_->ReadPixels(image.bits(), image.bytesPerLine())) return std::nullopt;
  // The resolution as Qt's reader sets it.
  if (info.density_unit == 1) {
    image.setDotsPerMeterX(int(100. * info.X_density / 2.54));
    image.setDotsPerMeterY(int(100. * info.Y_density / 2.54));
  } else if (info.density_unit == 2) {
    image.setDotsPerMeterX(int(100. * info.X_density));
    image.setDotsPerMeterY(int(100. * info.Y_density));
  }
  if (scaledSize.isValid() && scaledSize != image.size()) {
    image = image.scaled(scaledSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  return image;
}
