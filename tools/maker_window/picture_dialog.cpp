// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <exception>

#include "base/screen_place.h"
#include "maker_texts.h"
#include "source_picture.h"

namespace {

constexpr QSize kPreviewSize{240, 180};

// Shows the preview of the file the dialog points at. Each picture is
// decoded on a thread of its own, so the dialog answers at once even for a
// large phone photo; a picture pointed at earlier never replaces a later one.
class PreviewLoader : public QObject {
 public:
  explicit PreviewLoader(QLabel* label) : QObject(label), label_(label) {}

  void Show(const QString& path) {
    const int asked = ++asked_;
    label_->clear();
    if (path.isEmpty() || !QFileInfo(path).isFile()) return;
    auto* decoding = new QFutureWatcher<QImage>(this);
    connect(decoding, &QFutureWatcherBase::finished, this, [this, decoding, asked] {
      decoding->deleteLater();
      if (asked != asked_) return;
      const QImage preview = decoding->result();
      if (!preview.isNull()) label_->setPixmap(QPixmap::fromImage(preview));
    });
    decoding->setFuture(QtConcurrent::run(PicturePreview, path));
  }

 private:
  QLabel* label_;
  int asked_ = 0;
};

}  // namespace

QImage PicturePreview(const QString& path) {
  try {
    // The maker's own reader: every kind of photo it makes puzzles from,
    // upright, and a large JPEG read only at about the size shown.
    SourcePicture picture(path);
    const QImage image = picture.Read(2 * kPreviewSize);
    if (image.isNull()) return {};
    return image.scaled(kPreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  } catch (const std::exception&) {
    // No picture, a damaged one, or too large to decode: no preview.
    return {};
  }
}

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
  auto* loader = new PreviewLoader(preview);
  QObject::connect(&dialog, &QFileDialog::currentChanged, loader,
                   [loader](const QString& path) { loader->Show(path); });

  // As large as it was designed where the screen has room, smaller where not.
  const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  const QSize designed(960, 560);
  dialog.resize(
      screen ? PlaceInside(screen->availableGeometry(), kWindowFrameAllowance, designed).size()
             : designed);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}
