// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/screen_place.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QUrl>

#include "toolkit/page_window.h"

namespace {

// A window goes where the whole of it, frame included, is on the screen's
// free area: at its own size where that fits, smaller where not.
TEST(ScreenPlace, KeepsTheWindowInsideTheFreeArea) {
  // Left, top, right, bottom: the frame takes 16 pixels of width and 48 of height.
  const QMargins frame(8, 40, 8, 8);
  struct Case {
    QRect available;
    QSize wanted;
    QRect place;
  };
  // The framed window is centred. In the first row it is 776 by 688, which leaves 572 at the left
  // and 196 above; adding the frame's 8 and 40 gives 580, 236. In the fourth row only 568 - 48 =
  // 520 of the 640 wanted fits, so the height shrinks and the top sits right under the frame.
  const Case cases[] = {
      {{0, 0, 1920, 1080}, {760, 640}, {580, 236, 760, 640}},
      {{0, 0, 1366, 740}, {760, 640}, {303, 66, 760, 640}},
      {{0, 28, 1366, 740}, {760, 640}, {303, 94, 760, 640}},
      {{0, 0, 1024, 568}, {760, 640}, {132, 40, 760, 520}},
      {{1366, 0, 1024, 600}, {760, 640}, {1498, 40, 760, 552}},
      {{0, 0, 320, 240}, {760, 640}, {8, 40, 304, 192}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.available.x() << "," << c.available.y() << " "
                                    << c.available.width() << "x" << c.available.height());
    const QRect place = PlaceInside(c.available, frame, c.wanted);
    EXPECT_EQ(place, c.place);
    EXPECT_TRUE(c.available.contains(place.marginsAdded(frame)));
  }
}

TEST(PageWindow, OpensInsideTheScreensFreeArea) {
  QTemporaryDir dir;
  QFile page(dir.filePath(QStringLiteral("help.html")));
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.write("<html><head><title>Help</title></head><body><p>Hello.</p></body></html>");
  page.close();
  PageWindow window;
  window.ShowPage(QUrl::fromLocalFile(page.fileName()));
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  // geometry() leaves the frame out, and the expected place is worked out from the screen at hand,
  // so the test does not depend on its size.
  EXPECT_EQ(window.geometry(),
            PlaceInside(available, kWindowFrameAllowance, PageWindow::kPageWindowSize));
  EXPECT_TRUE(available.contains(window.geometry().marginsAdded(kWindowFrameAllowance)));
}

}  // namespace
