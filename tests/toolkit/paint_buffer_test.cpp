// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/paint_buffer.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <cstdint>
#include <vector>

namespace {

// How many of the pages that hold the picture's pixels are in memory, of how many.
std::pair<int, int> ResidentPages(const QImage& image) {
  // mincore takes a start address on a page boundary, so the range is rounded outwards at both
  // ends. With 4096-byte pages, pixels from 10000 to 15000 give 8192 to 16384, which is two pages.
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto begin = reinterpret_cast<std::uintptr_t>(image.constBits()) / page * page;
  const auto end = (reinterpret_cast<std::uintptr_t>(image.constBits()) +
                    static_cast<std::uintptr_t>(image.sizeInBytes()) + page - 1) /
                   page * page;
  std::vector<unsigned char> marks((end - begin) / page);
  // The pair on failure is unequal on purpose: a caller comparing the two counts fails instead of
  // taking an unanswered question for a full buffer.
  if (mincore(reinterpret_cast<void*>(begin), end - begin, marks.data()) != 0) return {-1, 0};
  int resident = 0;
  // Only the lowest bit of each mark says whether the page is in memory; the others are reserved
  // and must be masked off.
  for (const unsigned char mark : marks) resident += mark & 1;
  return {resident, static_cast<int>(marks.size())};
}

class SolidWindow : public QWidget {
 public:
  SolidWindow() {
    setGeometry(20, 30, 1024, 600);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(12, 34, 56));
    setPalette(colours);
    setAutoFillBackground(true);
  }
};

bool OnX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

TEST(PaintBufferWarmUpTest, TheBufferIsInMemoryBeforeThePaintThatFillsIt) {
  if (!OnX11()) GTEST_SKIP() << "the buffer is made ahead on X11 only";
  SolidWindow window;
  { const PaintBufferWarmUp warmUp(window); }  // its end waits for the thread
  const QImage* buffer = PaintBufferPicture(window);
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(buffer->size(), QSize(1024, 600));
  const auto [resident, pages] = ResidentPages(*buffer);
  EXPECT_EQ(resident, pages);
  EXPECT_GT(pages, 500);
  EXPECT_FALSE(window.isVisible());

  const uchar* prepared = buffer->constBits();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const QImage* painted = PaintBufferPicture(window);
        return painted != nullptr && painted->pixelColor(1023, 599) == QColor(12, 34, 56);
      },
      30000))
      << "the window was never painted";
  // The first paint kept the buffer made for it, and painted it whole.
  buffer = PaintBufferPicture(window);
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(buffer->constBits(), prepared);
  for (const QPoint at : {QPoint(0, 0), QPoint(512, 300), QPoint(1023, 599)}) {
    EXPECT_EQ(buffer->pixelColor(at), QColor(12, 34, 56)) << at.x() << "," << at.y();
  }
}

// Off X11 (Wayland's buffer does not exist before the first paint) the window
// is neither made early nor asked for its buffer, and it paints as usual.
TEST(PaintBufferWarmUpTest, AWindowOffX11IsLeftAlone) {
  if (OnX11()) GTEST_SKIP() << "on X11 the buffer is made ahead";
  SolidWindow window;
  { const PaintBufferWarmUp warmUp(window); }
  EXPECT_FALSE(window.testAttribute(Qt::WA_WState_Created));
  EXPECT_EQ(PaintBufferPicture(window), nullptr);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(PaintBufferPicture(window), nullptr);
  EXPECT_EQ(window.grab().toImage().pixelColor(512, 300), QColor(12, 34, 56));
}

TEST(PaintBufferWarmUpTest, AControlInsideAWindowIsLeftAlone) {
  SolidWindow window;
  QWidget control(&window);
  // Locals go in reverse order, so the warm-up ends first and the control leaves its parent before
  // the window could delete it.
  const PaintBufferWarmUp warmUp(control);
  EXPECT_FALSE(window.testAttribute(Qt::WA_WState_Created));
  EXPECT_EQ(window.backingStore(), nullptr);
}

}  // namespace
