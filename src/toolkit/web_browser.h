// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

// The program and arguments that start a web browser's desktop entry on an
// address: nothing when the entry is not a web browser (an editor, a
// terminal program, anything without Categories=WebBrowser), is hidden, or
// has a command that cannot be started without a shell. The address is
// always one argument of its own, whole, fragment included.
struct BrowserCommand {
  QString program;
  QStringList arguments;
  QString workingFolder;  // empty for the game's own
};
std::optional<BrowserCommand> BrowserCommandFor(const QByteArray& desktopEntry,
                                                const QString& entryPath, const QUrl& address);

// Where a desktop entry of that id lies (the user's own applications first,
// then the system's); empty when there is none or the id is not a plain
// file name ending in ".desktop".
QString DesktopEntryPath(const QString& id);

// Opens web pages and local pages in the desktop's web browser, and only
// there. The desktop is asked (xdg-mime) which program it has for web
// addresses, then for HTML pages; the first that is a web browser is
// started on the address itself, so a "#part" of a local page is kept.
// With no browser, or when the desktop does not answer within a few
// seconds, the caller hears so and shows the page another way.
class WebBrowser : public QObject {
  Q_OBJECT

 public:
  explicit WebBrowser(QObject* parent = nullptr) : QObject(parent) {}

  // whenNotOpened runs, once, from the event loop, when no browser was
  // started.
  void Open(const QUrl& address, std::function<void()> whenNotOpened);

  // Whether a question to the desktop is still under way.
  bool Asking() const;

  // How long the desktop may take to name its browser.
  static constexpr int kAnswerMs = 5000;

 private:
  void Ask(const QUrl& address, QStringList kinds, std::function<void()> whenNotOpened);
};
