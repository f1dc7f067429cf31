// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

// Qt reads GIF but cannot write it, so the maker's GIF input is made here: a
// plain GIF87a of up to 256 colours whose LZW stream holds only literal codes
// (a clear code every 254 of them keeps the code width at 9 bits).
QByteArray GifOf(const QImage& image);
