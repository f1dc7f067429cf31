// SPDX-License-Identifier: GPL-3.0-or-later
#include "opened_picture.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "maker_texts.h"
#include "puzzle_maker.h"

namespace {

// What the picture would take in memory against the limit readers keep to.
bool BeyondAllocationLimit(const QString& path) {
  const QSize size = QImageReader(path).size();
  const int limitMb = QImageReader::allocationLimit();
  if (!size.isValid() || limitMb <= 0) return false;
  return static_cast<qint64>(size.width()) * size.height() * 4 >
         static_cast<qint64>(limitMb) * 1024 * 1024;
}

// HEIC/HEIF photos begin with an ISO media "ftyp" box, which Qt does not
// know without a plugin.
bool LooksLikeHeif(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  return file.read(12).mid(4, 4) == "ftyp";
}

}  // namespace

OpenedPicture OpenPicture(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return {{}, PictureProblem::Missing};
  if (info.isDir()) return {{}, PictureProblem::Folder};
  // A pipe or a device is never opened: reading it could wait for ever.
  if (!info.isFile()) return {{}, PictureProblem::NotAPicture};
  try {
    return {ReadSourcePicture(path), PictureProblem::None};
  } catch (const MakerError&) {
    // Only the content counts: a renamed text file is no picture, whatever
    // its name says; a file that starts like a picture but breaks off is one.
    if (QImageReader::imageFormat(path).isEmpty() && !LooksLikeHeif(path)) {
      return {{}, PictureProblem::NotAPicture};
    }
    if (BeyondAllocationLimit(path)) return {{}, PictureProblem::TooLarge};
    return {{}, PictureProblem::Damaged};
  }
}

QString ProblemText(PictureProblem problem, const QString& path) {
  const QString name = QFileInfo(path).fileName();
  switch (problem) {
    case PictureProblem::Missing: return MakerText(MakerTexts::kMissing).arg(name);
    case PictureProblem::Folder: return MakerText(MakerTexts::kFolderGiven).arg(name);
    case PictureProblem::NotAPicture: return MakerText(MakerTexts::kNotAPicture).arg(name);
    case PictureProblem::Damaged: return MakerText(MakerTexts::kDamaged).arg(name);
    case PictureProblem::TooLarge: return MakerText(MakerTexts::kTooLarge).arg(name);
    case PictureProblem::None: break;
  }
  return {};
}
