// SPDX-License-Identifier: GPL-3.0-or-later
// The maker's baseline: a program that only decodes a photo at the size the
// pieces need (libjpeg's reduced-scale decoding, through QImageReader), as
// the maker's own process would with nothing else to do.
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: decode_reduced PHOTO WIDTH HEIGHT\n");
    return 2;
  }
  QImageReader reader(QString::fromLocal8Bit(argv[1]));
  reader.setScaledSize(QSize(std::atoi(argv[2]), std::atoi(argv[3])));
  const QImage image = reader.read();
  return image.isNull() ? 1 : 0;
}
