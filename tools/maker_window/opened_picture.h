// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

// Why a file the parent chose cannot become a puzzle.
enum class PictureProblem { None, Missing, Folder, NotAPicture, Damaged, TooLarge };

struct OpenedPicture {
  QImage image;  // upright, as the maker will read it
  PictureProblem problem = PictureProblem::None;
};

// Reads the picture the way the maker does, and when that fails, tells a
// file that is no picture at all from a picture that is damaged.
OpenedPicture OpenPicture(const QString& path);

// The sentence a parent reads about the problem, naming the file.
QString ProblemText(PictureProblem problem, const QString& path);
