// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/way_on.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

#include "game/board_model.h"
#include "game/display_puzzle.h"
#include "game/layout.h"
#include "game/texts.h"
#include "game/tf_puzzle.h"
#include "toolkit/error_guard.h"

namespace {

constexpr int kButtonWidth = 280;
constexpr int kButtonHeight = 76;
constexpr int kButtonFontPixels = 26;
constexpr int kPanelPadding = 18;

// A soft card behind the two buttons, so they read on any picture.
class OfferPanel : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 251, 240, 225));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
  }
};

QPushButton* BigButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(Text(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  QFont font = button->font();
  font.setPixelSize(kButtonFontPixels);
  font.setBold(true);
  button->setFont(font);
  button->setMinimumSize(kButtonWidth, kButtonHeight);
  button->setFocusPolicy(Qt::StrongFocus);
  // Enter pushes the button with the focus, as Space does.
  button->setAutoDefault(true);
  return button;
}

}  // namespace

WayOn::WayOn(const BoardModel& board, TfPuzzle& window)
    : QObject(&window), board_(board), window_(window) {
  connect(&board, &BoardModel::PhaseChanged, this, &WayOn::FollowPhase);
  connect(&board, &BoardModel::PuzzleShown, this, &WayOn::Withdraw);
}

bool WayOn::Offered() const { return panel_ != nullptr && !panel_->isHidden(); }

void WayOn::FollowPhase(Phase phase) {
  if (phase == Phase::Completed) {
    Offer();
  } else {
    Withdraw();
  }
}

void WayOn::Make() {
  panel_ = new OfferPanel(window_.ClientArea());
  panel_->setObjectName(QStringLiteral("wayOn"));
  playAgain_ = BigButton(panel_, "btPlayAgain", kCaptionPlayAgain);
  anotherPuzzle_ = BigButton(panel_, "btAnotherPuzzle", kCaptionAnotherPuzzle);
  playAgain_->setAccessibleDescription(Text(kAccessiblePlayAgainDescription));
  anotherPuzzle_->setAccessibleDescription(Text(kAccessibleAnotherPuzzleDescription));
  auto* layout = new QHBoxLayout(panel_);
  layout->setContentsMargins(kPanelPadding, kPanelPadding, kPanelPadding, kPanelPadding);
  layout->setSpacing(kPanelPadding);
  layout->addWidget(playAgain_);
  layout->addWidget(anotherPuzzle_);
  panel_->hide();
  connect(playAgain_, &QPushButton::clicked, this, [this] {
    Guarded([this] { window_.btPlayAgainClick(playAgain_); });
    RefocusIfStill(playAgain_);
  });
  connect(anotherPuzzle_, &QPushButton::clicked, this, [this] {
    Guarded([this] { window_.btAnotherPuzzleClick(anotherPuzzle_); });
    RefocusIfStill(anotherPuzzle_);
  });
  // After the keyboard cursor's: this filter sees the arrow keys first.
  qApp->installEventFilter(this);
}

// Over the middle of the board; a board smaller than the offer has it
// centred on the board all the same.
void WayOn::Offer() {
  if (panel_ == nullptr) Make();
  const int width = window_.BoardCols() * board_.Puzzle.piece_width;
  const int height = window_.BoardRows() * board_.Puzzle.piece_height;
  panel_->adjustSize();
  const QPoint centre(kBoardLeft + width / 2, kBoardTop + height / 2);
  panel_->move(std::max(0, centre.x() - panel_->width() / 2),
               std::max(0, centre.y() - panel_->height() / 2));
  panel_->raise();
  panel_->show();
  playAgain_->setFocus(Qt::OtherFocusReason);
}

void WayOn::Withdraw() {
  if (panel_ != nullptr) panel_->hide();
}

void WayOn::RefocusIfStill(QPushButton* button) {
  if (Offered()) button->setFocus(Qt::OtherFocusReason);
}

// Left and Up go to "Play again", Right and Down to "Another puzzle". Seen
// first where the keys arrive (on a window drawn smaller, its view), before
// the keyboard cursor, which takes the arrows in every phase.
bool WayOn::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !Offered()) return false;
  // An open menu takes its own keys.
  if (QApplication::activePopupWidget() != nullptr || !watched->isWidgetType()) return false;
  // Keys for the window (on a window drawn smaller, for its view or its
  // stage), not for a dialog over it such as the chooser.
  const QWidget* target = static_cast<QWidget*>(watched)->window();
  if (target != &window_ && target != panel_->window()) return false;
  // The window's own focus (the stage's, on a window drawn smaller), which it
  // keeps also in the moment it does not count as active.
  QWidget* focus = panel_->window()->focusWidget();
  if (focus != playAgain_ && focus != anotherPuzzle_) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: playAgain_->setFocus(Qt::OtherFocusReason); return true;
    case Qt::Key_Right:
    case Qt::Key_Down: anotherPuzzle_->setFocus(Qt::OtherFocusReason); return true;
    default: return false;
  }
}

void TfPuzzle::btPlayAgainClick(QObject*) {
  DisplayPuzzle(board_, *this);
  board_.StateSaved = true;
}

void TfPuzzle::btAnotherPuzzleClick(QObject* sender) { mPuzzleNewClick(sender); }
