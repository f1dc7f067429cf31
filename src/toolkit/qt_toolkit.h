// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>

#include "toolkit/page_window.h"
#include "toolkit/toolkit.h"
#include "toolkit/web_browser.h"

class QWidget;

// The toolkit on Qt: real message boxes and dialogs, the desktop's handler
// for documents and web addresses, a window of its own for pages.
class QtToolkit : public Toolkit {
 public:
  // Qt's file dialog keeps its history beside the game's settings file, in
  // the working folder, and nowhere else in the player's home.
  QtToolkit();
  QtToolkit(const QtToolkit&) = delete;
  QtToolkit& operator=(const QtToolkit&) = delete;
  ~QtToolkit() override;

  MsgAnswer MessageBox(const MessageBoxRequest& request) override;
  std::optional<QString> SelectFolder(const DialogRequest& request) override;
  std::optional<QString> OpenFile(const DialogRequest& request) override;
  std::optional<QString> SaveFile(const DialogRequest& request) override;
  void OpenDocument(const QString& nameOrAddress, std::function<void()> whenNotOpened) override;
  bool ShowPage(const QString& nameOrFile) override;
  void ReportError(const QString& message) override;

  // The window ShowPage uses, while it is open.
  PageWindow* OpenPageWindow() const { return pageWindow_; }
  // True while OpenDocument is still asking the desktop for its browser, or
  // its answer has not been dealt with yet.
  bool OpenersRunning() const { return browser_.Asking(); }

 private:
  // The desktop's web browser, if it has one.
  WebBrowser browser_;
  QPointer<PageWindow> pageWindow_;
};

// What a name or address given to OpenDocument stands for: a web address as
// it is, a plain name as a file in the working folder, "#part" as a fragment.
QUrl DocumentUrl(const QString& nameOrAddress);

// "Text|*.a|Other|*.*" -> "Text (*.a);;Other (*.*)"
QString QtFilterFromPairs(const QString& pairs);
