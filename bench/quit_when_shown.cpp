// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <QEvent>
#include <QGenericPlugin>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>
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
// later, it reads the window's pixels back from the X server: once every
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
  void Check() {
    checkDue_ = false;
    const long long paintedNs = MonotonicNs();
    const QImage shown =
        window_->screen()->grabWindow(window_->winId()).toImage();  // a round trip: all flushed
    for (const Probe& probe : probes_) {
      if (!shown.valid(probe.x, probe.y) ||
          !bench::NearColour(shown.pixelColor(probe.x, probe.y), probe.color))
        return;
    }
    std::printf("shown %lld %ld\n", paintedNs, PeakResidentKb());
    std::fflush(stdout);
    _exit(0);
  }

  std::vector<Probe> probes_;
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
