// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <algorithm>

#include "maker_texts.h"

namespace {

constexpr QSize kPreviewSize{240, 180};

// Reads only as much of a large photo as the preview shows.
QPixmap PreviewOf(const QString& path) {
  QImageReader reader(path);
  reader.setAutoTransform(true);
  const QSize full = reader.size();
  if (full.isValid() &&
      (full.width() > 2 * kPreviewSize.width() || full.height() > 2 * kPreviewSize.height())) {
    reader.setScaledSize(full.scaled(2 * kPreviewSize, Qt::KeepAspectRatio));
  }
  const QImage image = reader.read();
  if (image.isNull()) return {};
  return QPixmap::fromImage(
      image.scaled(kPreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace

QStringList PictureNameFilters() {
  QStringList patterns;
  // The maker reads phones' HEIC photos itself, not through a Qt plugin.
  QList<QByteArray> formats = QImageReader::supportedImageFormats();
  formats << "heic"
          << "heif";
  std::sort(formats.begin(), formats.end());
  for (const QByteArray& format : formats) {
    const QString ext = QString::fromLatin1(format).toLower();
    // Icons, cursors and vector drawings are not photos.
    if (ext == u"ico" || ext == u"cur" || ext == u"icns" || ext == u"svg" || ext == u"svgz")
      continue;
    patterns << QStringLiteral("*.") + ext << QStringLiteral("*.") + ext.toUpper();
  }
  patterns.removeDuplicates();
  return {MakerText(MakerTexts::kPictureFilter).arg(patterns.join(u' ')),
          MakerText(MakerTexts::kAllFilesFilter)};
}

std::optional<QString> ChoosePictureWithPreview(QWidget* parent, const QString& startFolder) {
  // A folder that is not there (no Pictures folder yet) would be taken for a
  // file name; its nearest existing parent is shown instead.
  QString folder = QDir::cleanPath(QDir(startFolder).absolutePath());
  while (!QFileInfo(folder).isDir() && QFileInfo(folder).absolutePath() != folder) {
    folder = QFileInfo(folder).absolutePath();
  }
  QFileDialog dialog(parent, MakerText(MakerTexts::kChoosePictureTitle), folder);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setNameFilters(PictureNameFilters());

  auto* preview = new QLabel(&dialog);
  preview->setObjectName(QStringLiteral("lbPicturePreview"));
  preview->setFixedSize(kPreviewSize);
  preview->setAlignment(Qt::AlignCenter);
  preview->setFrameShape(QFrame::StyledPanel);
  // Qt's own dialog lays itself out in a grid; the preview takes a column of
  // its own to the right of the file list.
  if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
    grid->addWidget(preview, 1, grid->columnCount(), 1, 1, Qt::AlignTop);
  }
  QObject::connect(&dialog, &QFileDialog::currentChanged, preview,
                   [preview](const QString& path) { preview->setPixmap(PreviewOf(path)); });

  dialog.resize(960, 560);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}
