// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QMargins>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// A private X server (Xvfb) and the tools that act on it like a player:
// xdotool moves the pointer and clicks, ImageMagick's import takes
// screenshots of the whole screen.
class XSession {
 public:
  ~XSession();

  // Starts Xvfb on a free display with a screen of that size ("WxH"); false
  // (with the reason) when none starts.
  bool Start(QString& whyNot, const QString& screenSize = QStringLiteral("1600x1000"));
  // Starts a real window manager (openbox) on the display: frames, focus,
  // placement as on a desktop. False when it cannot run.
  bool StartWindowManager(QString& whyNot);
  QString Display() const { return display_; }

  struct Window {
    QString id;
    QRect geometry;
  };
  // Every mapped window of the program (by its WM_CLASS instance name, the
  // program file's name): main window, open menus and boxes.
  std::vector<Window> WindowsOf(const QString& programName) const;

  // The window's client area on the screen and its frame's extents, as the
  // window manager reports them.
  QRect ClientRect(const QString& id) const;
  QMargins FrameExtents(const QString& id) const;
  void Activate(const QString& id) const;
  // The window that has the keyboard, as xdotool reports it; empty for none.
  QString ActiveWindow() const;
  // A window property as xprop prints it.
  QByteArray Property(const QString& id, const QString& name) const;

  QImage Screenshot() const;
  void Click(QPoint screenPos) const;
  void MovePointer(QPoint screenPos) const;
  void Key(const QString& key) const;
  // Types the text into the focused window, one key at a time.
  void Type(const QString& text) const;
  // What a window manager sends when the window's close button is clicked:
  // the WM_DELETE_WINDOW request of the window's WM_PROTOCOLS.
  void RequestClose(const QString& windowId) const;

  // Polls until the condition holds; false after the timeout.
  static bool WaitFor(const std::function<bool()>& condition, int timeoutMs);

 private:
  QByteArray Run(const QString& program, const QStringList& args) const;

  QProcess server_;
  QProcess windowManager_;
  QString display_;
};

// The colour a screenshot shows at the point, with its distance to another.
int ColourDistance(QRgb a, QRgb b);

// Columns [left, right] of the dark marks (text, icons) inside the band,
// merged where less than minGap pixels apart.
std::vector<std::pair<int, int>> DarkColumnGroups(const QImage& shot, const QRect& band,
                                                  int minGap);
