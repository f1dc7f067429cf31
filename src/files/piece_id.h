// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "files/tpuzzle.h"

// The id of the piece whose home is row R, column C: four digits RRCC.
QString PieceId(int row, int col);

// folder/file_base.file_ext
QString CompletePicturePath(const TPuzzle& puzzle);

// folder/file_base + id + .file_ext, with the platform's separators. An id
// that is not four ASCII digits never becomes part of a path: it throws a
// PictureError naming the id (ids read from a state file are not trusted).
QString PiecePicturePath(const TPuzzle& puzzle, const QString& id);
