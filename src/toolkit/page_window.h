// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;

// A window that shows an HTML page from a file, for when the desktop has no
// browser for it: links inside the page are followed in the window, pictures
// and pages are looked for in the page's folder.
class PageWindow : public QWidget {
  Q_OBJECT

 public:
  explicit PageWindow(QWidget* parent = nullptr);

  // Shows the page (scrolled to its fragment, if any) and brings the window
  // to the front.
  void ShowPage(const QUrl& page);
  QTextBrowser* Browser() const { return browser_; }

 private:
  QTextBrowser* browser_;
};
