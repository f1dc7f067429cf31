// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/celebration.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>
#include <random>

#include "files/tpuzzle.h"
#include "game/board_model.h"
#include "game/layout.h"

namespace {

// Plays a two-second shower of confetti and sparkles on a see-through widget laid over the board.
// CelebrateCompletions ties the board's signals to PlayOver and Stop; PlayOver hands the board's
// rectangle to Start, which fills bits_ and starts the clock and the timer. Each Tick only
// refreshes seconds_ and asks for a repaint. paintEvent works out every position afresh from that
// time and the unchanging bits_, so a late or lost frame makes the motion coarser but never
// slower.
constexpr int kFrameMs = 16;
constexpr int kMargin = 12;  // sparkles may spill a little over the board's edge
constexpr int kConfettiPer10000Px = 8;
constexpr int kMinConfetti = 80;
constexpr int kMaxConfetti = 500;
constexpr double kGravity = 420;  // pixels per second squared
constexpr double kFadeSeconds = 0.35;
constexpr double kSparkleLife = 0.7;

const QColor kColours[] = {
    QColor(0xff, 0x4d, 0x6d), QColor(0xff, 0xb3, 0x1a), QColor(0xff, 0xe1, 0x4d),
    QColor(0x3d, 0xd6, 0x8c), QColor(0x2f, 0xa8, 0xff), QColor(0x9b, 0x6b, 0xff),
    QColor(0xff, 0x7a, 0xd9), QColor(0xff, 0xff, 0xff),
};

// Eight points 45 degrees apart, alternately at the full radius and at 0.28 of it, make a
// four-pointed star. The sine and negated cosine start it at the top, since y grows downwards:
// with radius 10 the first point is (0, -10) and the second about (2, -2).
void DrawStar(QPainter& painter, QPointF centre, double radius, const QColor& colour) {
  QPainterPath star;
  const double inner = radius * 0.28;
  for (int i = 0; i < 8; ++i) {
    const double angle = i * std::numbers::pi / 4;
    const double r = i % 2 == 0 ? radius : inner;
    const QPointF p = centre + QPointF(std::sin(angle) * r, -std::cos(angle) * r);
    if (i == 0)
      star.moveTo(p);
    else
      star.lineTo(p);
  }
  star.closeSubpath();
  painter.fillPath(star, colour);
}

}  // namespace

Celebration::Celebration(QWidget* client) : QWidget(client) {
  setObjectName(QStringLiteral("celebration"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  hide();
  // Qt's default coarse timer may be off by some 5 percent; the precise one keeps the frames even.
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(kFrameMs);
  connect(&timer_, &QTimer::timeout, this, &Celebration::Tick);
}

void Celebration::Stop() {
  timer_.stop();
  hide();
}

Celebration* Celebration::PlayOver(QWidget* client, const QRect& board) {
  // The empty name matches by type alone, so a later finish restarts the overlay the client
  // already owns instead of stacking another on it.
  auto* celebration = client->findChild<Celebration*>(QString(), Qt::FindDirectChildrenOnly);
  if (celebration == nullptr) celebration = new Celebration(client);
  celebration->Start(board);
  return celebration;
}

void Celebration::Start(const QRect& board) {
  const QRect area =
      board.adjusted(-kMargin, -kMargin, kMargin, kMargin).intersected(parentWidget()->rect());
  setGeometry(area);
  // The board in the widget's own coordinates: a board at (16, 64) gives a widget at (4, 52), so
  // board_ starts at (12, 12). Where the client's edge cuts the margin off, the offset shrinks
  // with it.
  board_ = board.translated(-area.topLeft());

  // The same shower every time: nothing here draws from the game's random
  // numbers, whose sequence the scramble relies on.
  std::mt19937 random(20260101);
  const auto uniform = [&random](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  const double w = board_.width();
  const double h = board_.height();
  // An 800 x 600 board gets 384 scraps; one of 300 x 300 would get 72 and is raised to 80.
  const int confetti =
      std::clamp(static_cast<int>(w * h / 10000 * kConfettiPer10000Px), kMinConfetti, kMaxConfetti);
  bits_.clear();
  for (int i = 0; i < confetti; ++i) {
    // Spread over the board and above it, so the first scraps are in view at
    // once and the last ones still fall as the celebration fades.
    bits_.push_back({QPointF(uniform(0, w), uniform(-0.6 * h, 0.5 * h)),
                     QPointF(uniform(-60, 60), uniform(40, 160)), uniform(-2.5, 2.5), 0.0,
                     kColours[random() % std::size(kColours)], uniform(9, 16), false});
  }
  for (int i = 0; i < confetti / 3; ++i) {
    // The delay ends at 2.0 - 0.7 = 1.3 seconds, so even the last sparkle lives its whole life
    // before the shower stops.
    bits_.push_back({QPointF(uniform(0, w), uniform(0, h)), QPointF(), 0.0,
                     uniform(0, kDurationMs / 1000.0 - kSparkleLife), QColor(0xff, 0xf6, 0xb0),
                     uniform(12, 26), true});
  }

  // Reset here because a paint can come before the first Tick; a reused overlay would otherwise
  // draw with the time its last shower ended on.
  seconds_ = 0;
  clock_.start();
  timer_.start();
  raise();
  show();
  update();
}

void Celebration::Tick() {
  seconds_ = clock_.elapsed() / 1000.0;
  if (clock_.elapsed() >= kDurationMs) {
    timer_.stop();
    hide();
    return;
  }
  update();
}

void Celebration::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const double total = kDurationMs / 1000.0;
  // Full strength until 1.65 seconds, then down evenly: 0.5 at 1.825 and 0 at the end.
  const double fade = std::clamp((total - seconds_) / kFadeSeconds, 0.0, 1.0);
  painter.setOpacity(fade);
  painter.setClipRect(rect());
  const QPointF origin = board_.topLeft();

  for (const Bit& bit : bits_) {
    if (bit.sparkle) {
      // Age runs from 0 to 1 over the sparkle's life, and the sine swells it and shrinks it again:
      // with a delay of 0.5 it is largest at 0.85 seconds.
      const double age = (seconds_ - bit.delay) / kSparkleLife;
      if (age <= 0 || age >= 1) continue;
      const double radius = bit.size * std::sin(age * std::numbers::pi);
      DrawStar(painter, origin + bit.start, radius, bit.colour);
      continue;
    }
    const double t = seconds_;
    const QPointF at = origin + bit.start + bit.velocity * t + QPointF(0, kGravity * t * t / 2);
    // Skipped for this frame only: a scrap that starts above the board falls into view later.
    if (at.y() < origin.y() - bit.size || at.y() > origin.y() + board_.height() + bit.size)
      continue;
    painter.save();
    // Moved before it is turned, so the scrap spins about its own centre and not about the
    // widget's corner.
    painter.translate(at);
    painter.rotate(360 * bit.spin * t);
    // A scrap turning over in the air: its width swings as it flutters.
    const double flutter = std::abs(std::cos(3 * bit.spin * t + bit.start.x()));
    const double width = bit.size * (0.25 + 0.75 * flutter);
    painter.fillRect(QRectF(-width / 2, -bit.size / 4, width, bit.size / 2), bit.colour);
    painter.restore();
  }
}

void CelebrateCompletions(const BoardModel& board, QWidget* client) {
  // With client as the context, the connection ends when the client is destroyed, so the captured
  // pointer is not used after that.
  QObject::connect(&board, &BoardModel::Completed, client, [&board, client] {
    const TPuzzle& puzzle = board.Puzzle;
    const QRect area(kBoardLeft, kBoardTop, ColsOf(puzzle) * puzzle.piece_width,
                     RowsOf(puzzle) * puzzle.piece_height);
    Celebration::PlayOver(client, area);
  });
  // A puzzle shown before the shower is over (the way on is quick) comes on
  // a clean board.
  QObject::connect(&board, &BoardModel::PuzzleShown, client, [client] {
    if (auto* shower = client->findChild<Celebration*>(QString(), Qt::FindDirectChildrenOnly)) {
      shower->Stop();
    }
  });
}
