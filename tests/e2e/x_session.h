#pragma once

#include <QImage>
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

  // Starts Xvfb on a free display; false (with the reason) when none starts.
  bool Start(QString& whyNot);
  QString Display() const { return display_; }

  struct Window {
    QString id;
    QRect geometry;
  };
  // Every mapped window of the program (by its WM_CLASS instance name, the
  // program file's name): main window, open menus and boxes.
  std::vector<Window> WindowsOf(const QString& programName) const;

  QImage Screenshot() const;
  void Click(QPoint screenPos) const;
  void Key(const QString& key) const;

  // Polls until the condition holds; false after the timeout.
  static bool WaitFor(const std::function<bool()>& condition, int timeoutMs);

 private:
  QByteArray Run(const QString& program, const QStringList& args) const;

  QProcess server_;
  QString display_;
};

// The colour a screenshot shows at the point, with its distance to another.
int ColourDistance(QRgb a, QRgb b);

// Columns [left, right] of the dark marks (text, icons) inside the band,
// merged where less than minGap pixels apart.
std::vector<std::pair<int, int>> DarkColumnGroups(const QImage& shot, const QRect& band,
                                                  int minGap);
