// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/page_window.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

#include "base/regular_file.h"

namespace {

// Qt's browser reads whatever a page names, whole and on the window's thread:
// a named pipe would hold it for good, a huge file for minutes. This one
// reads within the bounds, and a page together with everything it names
// within the total.
class BoundedBrowser : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;

  // Whatever is refused comes back as nothing at all: an empty answer, not
  // none, which would have the document read the file itself.
  QVariant loadResource(int type, const QUrl& name) override {
    // A picture written into the page itself is part of the page's bytes.
    if (name.scheme() == u"data") return {};
    const QUrl url = Resolved(name);
    if (!url.isLocalFile()) return QByteArray();
    if (type == QTextDocument::HtmlResource) left_ = kMaxPageTotalBytes;
    const qint64 bound =
        std::min(type == QTextDocument::HtmlResource ? kMaxPageBytes : kMaxPagePartBytes, left_);
    const ReadResult read = ReadWholeFile(url.toLocalFile(), bound);
    if (read.outcome != ReadOutcome::Read) return QByteArray();
    left_ -= read.bytes.size();
    return read.bytes;
  }

 private:
  // A name in the page is relative to the page, as Qt's own browser takes it.
  QUrl Resolved(const QUrl& name) const {
    if (!name.isRelative()) return name;
    if (source().isLocalFile()) return source().resolved(name);
    const QStringList folders = searchPaths();
    if (folders.isEmpty()) return name;
    return QUrl::fromLocalFile(QDir(folders.constFirst()).absoluteFilePath(name.path()));
  }

  qint64 left_ = kMaxPageTotalBytes;
};

}  // namespace

#include "base/screen_place.h"

PageWindow::PageWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), browser_(new BoundedBrowser(this)) {
  setObjectName(QStringLiteral("PageWindow"));
  setAttribute(Qt::WA_DeleteOnClose);
  browser_->setObjectName(QStringLiteral("PageBrowser"));
  browser_->setOpenLinks(true);
  // A web address in the page goes to the desktop's browser, if there is one.
  browser_->setOpenExternalLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? QFileInfo(browser_->source().toLocalFile()).fileName()
                                   : title);
  });
  resize(kPageWindowSize);
}

void PageWindow::PlaceOnScreen() {
  const QWidget* beside = parentWidget() ? parentWidget()->window() : nullptr;
  const QScreen* on = beside ? beside->screen() : QGuiApplication::primaryScreen();
  if (on == nullptr) return;
  setGeometry(PlaceInside(on->availableGeometry(), kWindowFrameAllowance, kPageWindowSize));
}

void PageWindow::ShowPage(const QUrl& page) {
  browser_->setSearchPaths({QFileInfo(page.toLocalFile()).absolutePath()});
  browser_->setSource(page);
  // Asked again for the page it shows, the browser stays where the reader is.
  if (page.hasFragment()) browser_->scrollToAnchor(page.fragment());
  // Placed once, as it opens: where the player moves it afterwards, it stays.
  if (!isVisible()) PlaceOnScreen();
  show();
  raise();
  activateWindow();
}
