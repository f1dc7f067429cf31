// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <optional>

class QWidget;

// The name filters of the picture dialog: every kind of picture this Qt can
// read (photos from phones included when their plugins are installed), in
// small and capital letters, then all files.
QStringList PictureNameFilters();

// The small picture the dialog shows for a file: upright, decoded by the
// maker's own reader (HEIC and WebP photos too); null for a file that is no
// picture. Safe to call on any thread.
QImage PicturePreview(const QString& path);

// Qt's own file dialog with a preview of the picture under the cursor, so a
// parent finds the photo by its look rather than by "IMG_4711.JPG".
std::optional<QString> ChoosePictureWithPreview(QWidget* parent, const QString& startFolder);
