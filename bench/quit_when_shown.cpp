#include <unistd.h>

#include <QEvent>
#include <QGenericPlugin>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstring>
#include <ctime>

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

// Watches the application's events; once the first window is exposed (and,
// one turn of the event loop later, painted), prints "shown <monotonic ns>
// <peak RSS kB>" and ends the process on the spot.
class QuitWhenShown : public QObject {
 public:
  QuitWhenShown() { QGuiApplication::instance()->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && !seen_) {
      const auto* window = qobject_cast<QWindow*>(watched);
      if (window != nullptr && window->isExposed()) {
        seen_ = true;
        QTimer::singleShot(0, this, &QuitWhenShown::Report);
      }
    }
    return false;
  }

 private:
  static void Report() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("shown %lld %ld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                PeakResidentKb());
    std::fflush(stdout);
    _exit(0);
  }

  bool seen_ = false;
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
