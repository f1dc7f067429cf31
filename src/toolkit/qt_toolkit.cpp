#include "toolkit/qt_toolkit.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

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
  QFileDialog dialog(DialogParent(), request.settings.title, request.initialDir);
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

}  // namespace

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
  return RunFileDialog(request, QFileDialog::AcceptOpen, QFileDialog::Directory);
}

std::optional<QString> QtToolkit::OpenFile(const DialogRequest& request) {
  return RunFileDialog(request, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
}

std::optional<QString> QtToolkit::SaveFile(const DialogRequest& request) {
  return RunFileDialog(request, QFileDialog::AcceptSave, QFileDialog::AnyFile);
}

void QtToolkit::OpenDocument(const QString& nameOrAddress) {
  const QUrl asUrl(nameOrAddress, QUrl::StrictMode);
  if (asUrl.isValid() && !asUrl.scheme().isEmpty() && asUrl.scheme().size() > 1) {
    QDesktopServices::openUrl(asUrl);
  } else {
    // A plain name is a file in the working folder.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::current().absoluteFilePath(nameOrAddress)));
  }
}

void QtToolkit::ReportError(const QString& message) {
  QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), message, QMessageBox::Ok,
                  DialogParent());
  box.exec();
}
