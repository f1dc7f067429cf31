// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/picture_files.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>
#include <cstdlib>

namespace {

// Low byte first, so 300 (0x012C) becomes 2C 01. Bits above the sixteenth are dropped.
void AppendLe16(QByteArray& bytes, quint32 value) {
  bytes.append(static_cast<char>(value & 0xFF));
  bytes.append(static_cast<char>((value >> 8) & 0xFF));
}

void AppendLe32(QByteArray& bytes, quint32 value) {
  AppendLe16(bytes, value & 0xFFFF);
  AppendLe16(bytes, value >> 16);
}

// PNG stores its numbers high byte first, unlike the GIF, BMP and TIFF built here.
void AppendBe32(QByteArray& bytes, quint32 value) {
  char raw[4];
  qToBigEndian(value, raw);
  bytes.append(raw, 4);
}

QByteArray Encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // save() also returns false when Qt has no writer for the format. Aborting stops the run there
  // instead of passing an empty file on to a test.
  if (!image.save(&buffer, format)) std::abort();
  return bytes;
}

QImage SolidImage(int width, int height, const QColor& color) {
  QImage image(width, height, QImage::Format_RGB32);
  // A new QImage holds uninitialised pixels until it is filled.
  image.fill(color);
  return image;
}

// GIF with a two-colour table, every pixel index 0, as uncompressed LZW: a
// clear code after every second pixel keeps the codes three bits wide.
QByteArray SolidGif(int width, int height, const QColor& color) {
  QByteArray gif("GIF89a");
  AppendLe16(gif, static_cast<quint32>(width));
  AppendLe16(gif, static_cast<quint32>(height));
  // 0x80 announces a global colour table of two entries; the zeros are the background index and
  // the aspect ratio. The table follows: the wanted colour, then black.
  gif.append('\x80').append('\0').append('\0');
  gif.append(static_cast<char>(color.red())).append(static_cast<char>(color.green()));
  gif.append(static_cast<char>(color.blue())).append(3, '\0');
  gif.append(',');
  AppendLe16(gif, 0);
  AppendLe16(gif, 0);
  AppendLe16(gif, static_cast<quint32>(width));
  AppendLe16(gif, static_cast<quint32>(height));
  gif.append('\0');
  gif.append('\x02');  // minimum code size: codes 0-3 colours, 4 clear, 5 end

  QByteArray data;
  quint32 bitBuffer = 0;
  int bitCount = 0;
  // Packs three-bit codes from the lowest bit up. The first three codes 4, 0, 0 make nine bits:
  // the byte 0x04 goes out and one bit waits for the next code.
  const auto emitCode = [&](quint32 code) {
    bitBuffer |= code << bitCount;
    bitCount += 3;
    while (bitCount >= 8) {
      data.append(static_cast<char>(bitBuffer & 0xFF));
      bitBuffer >>= 8;
      bitCount -= 8;
    }
  };
  const qint64 pixels = qint64{width} * height;
  for (qint64 i = 0; i < pixels; ++i) {
    // New table entries start at 6. The second pixel after a clear adds entry 6; a third would add
    // 7, the last number three bits can hold, and the codes after it would have to be wider.
    if (i % 2 == 0) emitCode(4);
    emitCode(0);
  }
  emitCode(5);
  // Writes the leftover bits, padded with zeros. A 2 x 2 picture has 4 pixels, 2 clears and an end
  // code: 21 bits, so 3 bytes.
  if (bitCount > 0) data.append(static_cast<char>(bitBuffer & 0xFF));
  // Each data block starts with a one-byte length, hence at most 255 bytes. The zero length after
  // the loop ends the picture data.
  for (qsizetype pos = 0; pos < data.size(); pos += 255) {
    const QByteArray block = data.mid(pos, 255);
    gif.append(static_cast<char>(block.size())).append(block);
  }
  gif.append('\0').append(';');
  return gif;
}

// The CRC-32 of PNG chunks (ISO 3309), bit by bit: only a few small chunks
// are ever made here.
quint32 Crc32(const QByteArray& bytes) {
  quint32 crc = 0xFFFFFFFFu;
  for (const char byte : bytes) {
    crc ^= static_cast<quint8>(byte);
    // 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial is
    // applied just for set bits, without a branch.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

QByteArray PngChunk(const char* type, const QByteArray& payload) {
  QByteArray typed(type, 4);
  typed += payload;
  QByteArray chunk;
  // The length counts the payload alone, while the checksum covers type and payload. IEND
  // therefore has length 0 but still a checksum.
  AppendBe32(chunk, static_cast<quint32>(payload.size()));
  chunk += typed;
  AppendBe32(chunk, Crc32(typed));
  return chunk;
}

QByteArray ClaimedPng(int width, int height) {
  QByteArray header;
  AppendBe32(header, static_cast<quint32>(width));
  AppendBe32(header, static_cast<quint32>(height));
  header.append('\x08').append('\x06').append(3, '\0');  // 8-bit RGBA, no interlace
  // One row's worth of compressed zeros (a zlib stream, once qCompress's
  // length prefix is dropped); the rest is missing.
  const QByteArray packed = qCompress(QByteArray(1 + 4 * 64, '\0')).mid(4);
  return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) + PngChunk("IDAT", packed) +
         PngChunk("IEND", {});
}

QByteArray ClaimedBmp(int width, int height) {
  const QByteArray pixels(64, '\x7f');
  QByteArray bmp("BM");
  // 54 is the 14-byte file header plus the 40-byte info header, and also the offset of the pixels.
  // The file size is the real one, 54 + 64 = 118; just width and height are inflated.
  AppendLe32(bmp, static_cast<quint32>(54 + pixels.size()));
  AppendLe32(bmp, 0);
  AppendLe32(bmp, 54);
  AppendLe32(bmp, 40);
  AppendLe32(bmp, static_cast<quint32>(width));
  AppendLe32(bmp, static_cast<quint32>(height));
  AppendLe16(bmp, 1);
  AppendLe16(bmp, 24);
  // Fields 2 and 3 are the resolution, 2835 pixels per metre or about 72 dots per inch. The others
  // stay 0, including the compression, which means none.
  for (int field = 0; field < 6; ++field) AppendLe32(bmp, field == 2 || field == 3 ? 2835 : 0);
  return bmp + pixels;
}

QByteArray ClaimedGif(int width, int height) {
  QByteArray gif = SolidGif(2, 2, Qt::red);
  // Logical screen and the image descriptor both claim the size.
  const auto patch = [&](qsizetype at) {
    gif[at] = static_cast<char>(width & 0xFF);
    gif[at + 1] = static_cast<char>((width >> 8) & 0xFF);
    gif[at + 2] = static_cast<char>(height & 0xFF);
    gif[at + 3] = static_cast<char>((height >> 8) & 0xFF);
  };
  // The logical screen size follows the six signature bytes. The image descriptor is a comma, left
  // and top of two bytes each, then width and height, hence the 5.
  patch(6);
  patch(gif.indexOf(',') + 5);
  return gif;
}

QByteArray ClaimedJpeg(int width, int height) {
  QByteArray jpeg = Encoded(SolidImage(16, 16, Qt::red), "jpeg");
  // Finds the frame header, baseline or else progressive. After the marker come two length bytes
  // and one precision byte, so height starts at 5 and width at 7, high byte first. The compressed
  // data still describes 16 x 16 pixels.
  qsizetype frame = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
  if (frame < 0) frame = jpeg.indexOf(QByteArray("\xFF\xC2", 2));
  if (frame < 0) std::abort();
  jpeg[frame + 5] = static_cast<char>((height >> 8) & 0xFF);
  jpeg[frame + 6] = static_cast<char>(height & 0xFF);
  jpeg[frame + 7] = static_cast<char>((width >> 8) & 0xFF);
  jpeg[frame + 8] = static_cast<char>(width & 0xFF);
  return jpeg;
}

// Little-endian baseline TIFF: one uncompressed grey strip of the claimed size.
QByteArray ClaimedTiff(int width, int height) {
  QByteArray tiff("II");
  AppendLe16(tiff, 42);
  AppendLe32(tiff, 8);
  // Writes one 12-byte directory entry with a count of 1. A short value fills the first two bytes
  // of the four-byte value field and zeros fill the rest.
  const auto entry = [&](quint32 tag, quint32 type, quint32 value) {
    AppendLe16(tiff, tag);
    AppendLe16(tiff, type);
    AppendLe32(tiff, 1);
    if (type == 3) {
      AppendLe16(tiff, value);
      AppendLe16(tiff, 0);
    } else {
      AppendLe32(tiff, value);
    }
  };
  constexpr quint32 kShort = 3;
  constexpr quint32 kLong = 4;
  // Header, entry count, ten entries and the next-directory offset: 8 + 2 + 120 + 4 = 134, where
  // the pixel bytes begin. Adding an entry means changing the 10 here and in the count below, and
  // keeping the tags in ascending order.
  constexpr quint32 kDataOffset = 8 + 2 + 10 * 12 + 4;
  AppendLe16(tiff, 10);
  entry(256, kLong, static_cast<quint32>(width));
  entry(257, kLong, static_cast<quint32>(height));
  entry(258, kShort, 8);
  entry(259, kShort, 1);
  entry(262, kShort, 1);
  entry(273, kLong, kDataOffset);
  entry(277, kShort, 1);
  entry(278, kLong, static_cast<quint32>(height));
  // Multiplied in 64 bits, then cut to the 32 the field holds; 30000 x 30000 is 900000000 and
  // fits.
  entry(279, kLong,
        static_cast<quint32>(quint64{static_cast<quint32>(width)} * static_cast<quint32>(height)));
  entry(284, kShort, 1);
  AppendLe32(tiff, 0);
  tiff.append(64, '\x55');
  return tiff;
}

}  // namespace

QString ExtensionOf(PictureKind kind) {
  switch (kind) {
    case PictureKind::Jpeg: return QStringLiteral("jpg");
    case PictureKind::Png: return QStringLiteral("png");
    case PictureKind::Bmp: return QStringLiteral("bmp");
    case PictureKind::Gif: return QStringLiteral("gif");
    case PictureKind::Tiff: return QStringLiteral("tif");
  }
  // Reached just for a value outside the enum. With no default label, compilers can warn when a
  // new kind lacks a case.
  std::abort();
}

QByteArray SolidPicture(PictureKind kind, int width, int height, const QColor& color) {
  switch (kind) {
    case PictureKind::Jpeg: return Encoded(SolidImage(width, height, color), "jpeg");
    case PictureKind::Png: return Encoded(SolidImage(width, height, color), "png");
    case PictureKind::Bmp: return Encoded(SolidImage(width, height, color), "bmp");
    case PictureKind::Gif: return SolidGif(width, height, color);
    case PictureKind::Tiff: return Encoded(SolidImage(width, height, color), "tiff");
  }
  std::abort();
}

// GIF and JPEG keep 16 bits per side, so a claim above 65535 would be cut there, whereas the other
// three write 32 bits.
QByteArray ClaimedSizePicture(PictureKind kind, int width, int height) {
  switch (kind) {
    case PictureKind::Jpeg: return ClaimedJpeg(width, height);
    case PictureKind::Png: return ClaimedPng(width, height);
    case PictureKind::Bmp: return ClaimedBmp(width, height);
    case PictureKind::Gif: return ClaimedGif(width, height);
    case PictureKind::Tiff: return ClaimedTiff(width, height);
  }
  std::abort();
}
