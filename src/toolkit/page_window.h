// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QSize>
#include <QUrl>
#include <QWidget>

class QTextBrowser;

// What the window reads at most: a page (the help page is some 20 KB), one
// picture or style sheet it names, and all of them together for one page.
// Nothing larger is read, so no file can keep the window busy laying it out
// or fill the memory; pipes, sockets and devices are never opened.
inline constexpr qint64 kMaxPageBytes = 1024 * 1024;
inline constexpr qint64 kMaxPagePartBytes = 4 * 1024 * 1024;
inline constexpr qint64 kMaxPageTotalBytes = 16 * 1024 * 1024;

// The box for a page beyond kMaxPageBytes: %1 the file, %2 its size and %3
// the bound, both in MB.
inline constexpr char kPageTooLarge[] = QT_TRANSLATE_NOOP(
    "Tessarino",
    "The help page %1 is too large to be shown: it holds %2 MB, and a help page needs less than "
    "%3 MB.\n\nPlease put the help page that came with Tessarino back in its place.");

// A window that shows an HTML page from a file, for when the desktop has no
// browser for it: links inside the page are followed in the window, pictures
// and pages are looked for in the page's folder. It reads only regular files
// within the bounds above; anything else shows as missing.
class PageWindow : public QWidget {
  Q_OBJECT

 public:
  explicit PageWindow(QWidget* parent = nullptr);

  // Shows the page (scrolled to its fragment, if any) and brings the window
  // to the front.
  void ShowPage(const QUrl& page);
  QTextBrowser* Browser() const { return browser_; }
  // Its size and place inside the free area of the screen the game is on.
  void PlaceOnScreen();

  static constexpr QSize kPageWindowSize{760, 640};

 private:
  QTextBrowser* browser_;
};
