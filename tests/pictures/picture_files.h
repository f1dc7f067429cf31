// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <array>

// The picture formats a puzzle may use, with the extension the game reads.
enum class PictureKind { Jpeg, Png, Bmp, Gif, Tiff };
inline constexpr std::array<PictureKind, 5> kPictureKinds{
    PictureKind::Jpeg, PictureKind::Png, PictureKind::Bmp, PictureKind::Gif, PictureKind::Tiff};
QString ExtensionOf(PictureKind kind);

// A complete, valid picture of one colour in that format (Qt writes no GIF,
// so GIF is encoded here).
QByteArray SolidPicture(PictureKind kind, int width, int height, const QColor& color);

// A file whose header claims width x height pixels but which carries almost
// no pixel data: what a broken or malicious puzzle might hold.
QByteArray ClaimedSizePicture(PictureKind kind, int width, int height);
