// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt_toolkit.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QUrl>

#include "base/dialog_history.h"
#include "base/regular_file.h"
#include "toolkit/dialog_file_types.h"
#include "toolkit/error_guard.h"
#include "toolkit/page_window.h"
#include "toolkit/puzzle_chooser.h"

namespace {

QWidget* DialogParent() { return QApplication::activeWindow(); }

QMessageBox::Icon IconOf(MsgKind kind) {
  switch (kind) {
    case MsgKind::Warning: return QMessageBox::Warning;
    case MsgKind::Error: return QMessageBox::Critical;
    case MsgKind::Confirmation: return QMessageBox::Question;
    case MsgKind::Information: break;
  }
  return QMessageBox::Information;
}

std::optional<QString> RunFileDialog(const DialogRequest& request, QFileDialog::AcceptMode mode,
                                     QFileDialog::FileMode fileMode) {
  DialogFileTypes types;  // outlives the dialog that asks it
  QFileDialog dialog(DialogParent(), request.settings.title, request.initialDir);
  dialog.setIconProvider(&types);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(fileMode);
  // The game's own policies decide about existing files.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (fileMode == QFileDialog::Directory) dialog.setOption(QFileDialog::ShowDirsOnly, true);
  if (!request.settings.filter.isEmpty()) {
    dialog.setNameFilter(QtFilterFromPairs(request.settings.filter));
  }
  QString suffix = request.settings.defaultExt;
  if (suffix.startsWith(u'.')) suffix.remove(0, 1);
  if (!suffix.isEmpty()) dialog.setDefaultSuffix(suffix);
  dialog.selectFile(QString());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

// On X11 and Wayland, Qt hands documents to xdg-open, which reports success
// as soon as it has started, starts whatever program the desktop has for
// HTML files (an editor in a terminal, as often as not, where no browser is
// set up) and drops the "#part" of a local page. There the game asks the
// desktop for its web browser itself. Elsewhere Qt's answer is all there is.
bool OnLinuxDesktop() {
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

}  // namespace

QUrl DocumentUrl(const QString& nameOrAddress) {
  const QUrl asUrl(nameOrAddress, QUrl::StrictMode);
  if (asUrl.isValid() && !asUrl.scheme().isEmpty() && asUrl.scheme().size() > 1) return asUrl;
  // A plain name is a file in the working folder.
  const qsizetype hash = nameOrAddress.indexOf(u'#');
  QUrl file = QUrl::fromLocalFile(QDir::current().absoluteFilePath(nameOrAddress.left(hash)));
  if (hash >= 0) file.setFragment(nameOrAddress.mid(hash + 1));
  return file;
}

QtToolkit::QtToolkit() { KeepDialogHistoryIn(QDir::currentPath()); }

QtToolkit::~QtToolkit() {
  // Questions to the desktop still running end with the game, with nobody
  // left to report to; a browser already started stays open.
  for (QProcess* query : browser_.findChildren<QProcess*>()) query->disconnect();
  // Normally the game window has taken its page window with it already.
  delete pageWindow_.data();
}

QString QtFilterFromPairs(const QString& pairs) {
  const QStringList parts = pairs.split(u'|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(u';', u' ');
    filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
  }
  return filters.join(QStringLiteral(";;"));
}

MsgAnswer QtToolkit::MessageBox(const MessageBoxRequest& request) {
  QMessageBox box(IconOf(request.kind), request.caption, request.text, QMessageBox::NoButton,
                  DialogParent());
  // Names and paths in the text come from files: shown as written.
  box.setTextFormat(Qt::PlainText);
  if (request.buttons == MsgButtons::Ok) {
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
  } else {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(request.defaultButton == MsgAnswer::No ? QMessageBox::No
                                                                : QMessageBox::Yes);
  }
  // Left to itself Qt makes No (or OK) the escape button, so Escape and the
  // close box would answer with it; an invisible Cancel button takes that role.
  QPushButton* cancel = box.addButton(QMessageBox::Cancel);
  box.setEscapeButton(cancel);
  cancel->hide();
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  if (clicked == nullptr) return MsgAnswer::Cancel;
  switch (box.standardButton(clicked)) {
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Ok: return MsgAnswer::Ok;
    default: return MsgAnswer::Cancel;
  }
}

std::optional<QString> QtToolkit::SelectFolder(const DialogRequest& request) {
  if (request.describe) return ChoosePuzzleFolder(request, DialogParent());
  return RunFileDialog(request, QFileDialog::AcceptOpen, QFileDialog::Directory);
}

std::optional<QString> QtToolkit::OpenFile(const DialogRequest& request) {
  return RunFileDialog(request, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
}

std::optional<QString> QtToolkit::SaveFile(const DialogRequest& request) {
  return RunFileDialog(request, QFileDialog::AcceptSave, QFileDialog::AnyFile);
}

void QtToolkit::OpenDocument(const QString& nameOrAddress, std::function<void()> whenNotOpened) {
  const QUrl url = DocumentUrl(nameOrAddress);
  if (!OnLinuxDesktop()) {
    if (!QDesktopServices::openUrl(url)) whenNotOpened();
    return;
  }
  browser_.Open(url, [report = std::move(whenNotOpened)] { Guarded(report); });
}

bool QtToolkit::ShowPage(const QString& nameOrFile) {
  const QUrl page = DocumentUrl(nameOrFile);
  if (!page.isLocalFile()) return false;
  const QString path = page.toLocalFile();
  const ReadResult read = ReadWholeFile(path, kMaxPageBytes);
  if (read.outcome == ReadOutcome::TooLarge) {
    // The player asked for the page and sees why it is not shown.
    constexpr double kMb = 1024.0 * 1024.0;
    MessageBox({QApplication::applicationName(),
                QCoreApplication::translate("Tessarino", kPageTooLarge)
                    .arg(QDir::toNativeSeparators(path))
                    .arg(QString::number(static_cast<double>(QFileInfo(path).size()) / kMb, 'f', 1))
                    .arg(QString::number(static_cast<double>(kMaxPageBytes) / kMb)),
                MsgKind::Warning, MsgButtons::Ok, MsgAnswer::Ok});
    return true;
  }
  if (read.outcome != ReadOutcome::Read) return false;
  if (pageWindow_.isNull()) pageWindow_ = new PageWindow(DialogParent());
  pageWindow_->ShowPage(page);
  return true;
}

void QtToolkit::ReportError(const QString& message) {
  QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), message, QMessageBox::Ok,
                  DialogParent());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}
