// SPDX-License-Identifier: GPL-3.0-or-later
#include "gif_writer.h"

#include <QHash>
#include <QList>
#include <cstdlib>

namespace {

class BitWriter {
 public:
  // GIF packs codes from the lowest bit up. The clear code 256 in 9 bits fills one byte with zeros
  // and sets the lowest bit of the next.
  void Put(int code, int width) {
    for (int i = 0; i < width; ++i) {
      if ((code >> i) & 1) current_ |= static_cast<char>(1 << bits_);
      if (++bits_ == 8) Flush();
    }
  }
  QByteArray Finish() {
    // A last byte that is partly filled goes out with zeros in its upper bits.
    if (bits_ > 0) Flush();
    return bytes_;
  }

 private:
  void Flush() {
    bytes_.append(current_);
    current_ = 0;
    bits_ = 0;
  }
  QByteArray bytes_;
  char current_ = 0;
  int bits_ = 0;
};

void PutWord(QByteArray& out, int value) {
  out.append(static_cast<char>(value & 0xFF));
  out.append(static_cast<char>((value >> 8) & 0xFF));
}

}  // namespace

QByteArray GifOf(const QImage& source) {
  const QImage image = source.convertToFormat(QImage::Format_RGB32);
  QList<QRgb> palette;
  QHash<QRgb, int> index;
  QList<int> pixels;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // The alpha byte is masked off, so the key holds the colour alone.
      const QRgb rgb = image.pixel(x, y) & 0xFFFFFF;
      if (!index.contains(rgb)) {
        // An index above 255 would collide with the clear and end codes.
        if (palette.size() == 256) std::abort();
        index.insert(rgb, static_cast<int>(palette.size()));
        palette.append(rgb);
      }
      pixels.append(index.value(rgb));
    }
  }
  while (palette.size() < 256) palette.append(0);

  QByteArray out("GIF87a");
  PutWord(out, image.width());
  PutWord(out, image.height());
  out.append(static_cast<char>(0xF7));  // global table of 256 colours
  out.append('\0');
  out.append('\0');
  for (const QRgb rgb : palette) {
    out.append(static_cast<char>(qRed(rgb)));
    out.append(static_cast<char>(qGreen(rgb)));
    out.append(static_cast<char>(qBlue(rgb)));
  }
  out.append(',');
  PutWord(out, 0);
  PutWord(out, 0);
  PutWord(out, image.width());
  PutWord(out, image.height());
  out.append('\0');
  // With 8 here, codes 0 to 255 stand for colours, 256 clears, 257 ends, and reading starts at 9
  // bits.
  out.append('\x08');  // minimum code size

  constexpr int kClear = 256;
  constexpr int kEnd = 257;
  BitWriter bits;
  bits.Put(kClear, 9);
  int sinceClear = 0;
  for (const int pixel : pixels) {
    // A decoder adds an entry for each code after the first. From 258 on, 254 codes fill up to
    // 510, short of the 512 that would widen the codes to 10 bits.
    if (sinceClear == 254) {
      bits.Put(kClear, 9);
      sinceClear = 0;
    }
    bits.Put(pixel, 9);
    ++sinceClear;
  }
  bits.Put(kEnd, 9);
  const QByteArray data = bits.Finish();
  // The data goes out in blocks led by a length byte: 600 bytes become 255, 255 and 90. The zero
  // after the loop ends the chain.
  for (qsizetype at = 0; at < data.size(); at += 255) {
    const QByteArray block = data.mid(at, 255);
    out.append(static_cast<char>(block.size()));
    out.append(block);
  }
  out.append('\0');
  out.append(';');
  return out;
}
