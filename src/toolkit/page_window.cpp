// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/page_window.h"

#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

PageWindow::PageWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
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
  resize(760, 640);
}

void PageWindow::ShowPage(const QUrl& page) {
  browser_->setSearchPaths({QFileInfo(page.toLocalFile()).absolutePath()});
  browser_->setSource(page);
  // Asked again for the page it shows, the browser stays where the reader is.
  if (page.hasFragment()) browser_->scrollToAnchor(page.fragment());
  show();
  raise();
  activateWindow();
}
