// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QPointF>
#include <QTimer>
#include <QWidget>
#include <vector>

class BoardModel;

// A short shower of confetti and sparkles over the finished board, drawn by
// our own code. It lets every click through, and while it is not playing it
// is hidden, so the window's pixels are exactly what they would be without it.
class Celebration : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kDurationMs = 2000;

  // Plays over `board` (client-area coordinates), made on first use as a
  // child of the client area. It runs on a timer, so it goes on while a modal
  // box is up.
  static Celebration* PlayOver(QWidget* client, const QRect& board);
  bool Playing() const { return timer_.isActive(); }
  // Ends the shower at once.
  void Stop();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  explicit Celebration(QWidget* client);
  void Start(const QRect& board);
  void Tick();

  struct Bit {
    QPointF start;     // where it is at time 0, relative to the board
    QPointF velocity;  // pixels per second
    double spin;       // turns per second
    double delay;      // seconds before it shows
    QColor colour;
    double size;
    bool sparkle;  // a twinkling star rather than a falling scrap
  };
  std::vector<Bit> bits_;
  QRect board_;
  QElapsedTimer clock_;
  QTimer timer_;
  double seconds_ = 0;
};

// From now on, each puzzle the board completes is celebrated over its board
// in the client area.
void CelebrateCompletions(const BoardModel& board, QWidget* client);
