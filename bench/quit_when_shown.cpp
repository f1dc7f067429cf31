// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <QEvent>
#include <QFile>
#include <QGenericPlugin>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "near_colour.h"

namespace {

long PeakResidentKb() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) return -1;
  char line[256];
  long kb = -1;
  while (std::fgets(line, sizeof line, status) != nullptr) {
    if (std::strncmp(line, "VmHWM:", 6) == 0) std::sscanf(line + 6, "%ld", &kb);
  }
  std::fclose(status);
  return kb;
}

long long MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// A point of the window and the colour the player must see there, within a
// tolerance for JPEG.
struct Probe {
  int x;
  int y;
  QColor color;
};

// QUIT_WHEN_SHOWN_PROBES: "x,y,rrggbb;x,y,rrggbb;...", window coordinates.
std::vector<Probe> ProbesFromEnvironment() {
  std::vector<Probe> probes;
  const QByteArray text = qgetenv("QUIT_WHEN_SHOWN_PROBES");
  for (const QByteArray& entry : text.split(';')) {
    const QList<QByteArray> parts = entry.split(',');
    if (parts.size() != 3) continue;
    probes.push_back({parts[0].toInt(), parts[1].toInt(),
                      QColor::fromRgb(static_cast<QRgb>(parts[2].toUInt(nullptr, 16)))});
  }
  return probes;
}

// Watches the application's events. After every paint of the first window
// shown (its exposure, and each repaint after it), one turn of the event loop
// later, it reads the probes' pixels back from the X server: once every
// probe shows its colour, it prints "shown <monotonic ns> <peak RSS kB>" and
// ends the process on the spot. A program that paints its pictures after the
// first paint is timed to the paint that shows them.
class QuitWhenShown : public QObject {
 public:
  QuitWhenShown() : probes_(ProbesFromEnvironment()) {
    QGuiApplication::instance()->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<QWindow*>(watched);
    if (window == nullptr) return false;
    const bool painted = (event->type() == QEvent::Expose && window->isExposed()) ||
                         event->type() == QEvent::UpdateRequest;
    if (painted && (window_ == nullptr || window_ == window) && !checkDue_) {
      window_ = window;
      checkDue_ = true;
      QTimer::singleShot(0, this, &QuitWhenShown::Check);
    }
    return false;
  }

 private:
  // Reads back only the lines of the window that hold probes, from the
  // leftmost probe to the rightmost: the peak memory reported is the
  // program's own, not that of a grab of the whole window.
  void Check() {
    checkDue_ = false;
    const long long paintedNs = MonotonicNs();
    for (const Line& line : lines_) {
      const QImage shown =
          window_->screen()
              ->grabWindow(window_->winId(), line.left, line.y, line.right - line.left + 1, 1)
              .toImage();  // a round trip: all flushed
      for (const Probe& probe : probes_) {
        if (probe.y != line.y) continue;
        const int x = probe.x - line.left;
        if (!shown.valid(x, 0) || !bench::NearColour(shown.pixelColor(x, 0), probe.color)) return;
      }
    }
    const long peakKb = PeakResidentKb();
    // For a look at where the memory goes: QUIT_WHEN_SHOWN_SMAPS=file.
    const QByteArray smaps = qgetenv("QUIT_WHEN_SHOWN_SMAPS");
    if (!smaps.isEmpty()) {
      QFile from(QStringLiteral("/proc/self/smaps"));
      QFile to(QString::fromLocal8Bit(smaps));
      if (from.open(QIODevice::ReadOnly) && to.open(QIODevice::WriteOnly)) to.write(from.readAll());
    }
    std::printf("shown %lld %ld\n", paintedNs, peakKb);
    std::fflush(stdout);
    _exit(0);
  }

  struct Line {
    int y;
    int left;
    int right;
  };
  static std::vector<Line> LinesOf(const std::vector<Probe>& probes) {
    std::vector<Line> lines;
    for (const Probe& probe : probes) {
      auto line =
          std::find_if(lines.begin(), lines.end(), [&](const Line& l) { return l.y == probe.y; });
      if (line == lines.end()) {
        lines.push_back({probe.y, probe.x, probe.x});
      } else {
        line->left = std::min(line->left, probe.x);
        line->right = std::max(line->right, probe.x);
      }
    }
    return lines;
  }

  std::vector<Probe> probes_;
  std::vector<Line> lines_ = LinesOf(probes_);
  QWindow* window_ = nullptr;
  bool checkDue_ = false;
};

}  // namespace

class QuitWhenShownPlugin : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "quit_when_shown.json")

 public:
  QObject* create(const QString& key, const QString&) override {
    return key.compare(QLatin1String("quitwhenshown"), Qt::CaseInsensitive) == 0 ? new QuitWhenShown
                                                                                 : nullptr;
  }
};

#include "quit_when_shown.moc"
