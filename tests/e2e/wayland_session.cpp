// SPDX-License-Identifier: GPL-3.0-or-later
#include "wayland_session.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

constexpr int kStartMs = 20000;

void Stop(QProcess& process) {
  if (process.state() == QProcess::NotRunning) return;
  process.terminate();
  if (!process.waitForFinished(5000)) process.kill();
  process.waitForFinished(5000);
}

}  // namespace

const char* WaylandSession::Name(Compositor compositor) {
  return compositor == Compositor::Weston ? "weston" : "mutter";
}

WaylandSession::~WaylandSession() {
  Stop(compositor_);
  Stop(bus_);
}

bool WaylandSession::Start(Compositor compositor, const QString& outputSize, int scale,
                           QString& whyNot) {
  const QString program = QString::fromLatin1(Name(compositor));
  if (QStandardPaths::findExecutable(program).isEmpty()) {
    whyNot = program + QStringLiteral(" is not installed (scripts/install-deps installs it)");
    return false;
  }
  if (!runtime_.isValid()) {
    whyNot = QStringLiteral("no runtime folder: ") + runtime_.errorString();
    return false;
  }
  if (!x_.Start(whyNot, outputSize)) return false;

  // A session bus of the session's own: mutter asks for one, and the
  // program's accessibility bridge would otherwise meet the desktop's.
  bus_.setProgram(QStringLiteral("dbus-daemon"));
  bus_.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"),
                     QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
  bus_.start();
  QElapsedTimer clock;
  clock.start();
  QByteArray address;
  while (!address.contains('\n') && clock.elapsed() < kStartMs) {
    if (!bus_.waitForReadyRead(500) && bus_.state() == QProcess::NotRunning) break;
    address += bus_.readAllStandardOutput();
  }
  busAddress_ = QString::fromLatin1(address).trimmed();
  if (busAddress_.isEmpty()) {
    whyNot = QStringLiteral("dbus-daemon did not start a session bus");
    return false;
  }

  // The socket's name says whose it is; the folder alone keeps it apart.
  socket_ = QStringLiteral("tessarino-%1-%2").arg(program).arg(QCoreApplication::applicationPid());
  const QStringList size = outputSize.split(u'x');
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), x_.Display());
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
  env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress_);
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_SOCKET"));
  QStringList args;
  if (compositor == Compositor::Weston) {
    // A black desktop with no panel: nothing but the program's windows.
    const QString config = runtime_.filePath(QStringLiteral("weston.ini"));
    QFile ini(config);
    if (!ini.open(QIODevice::WriteOnly)) {
      whyNot = QStringLiteral("cannot write ") + config;
      return false;
    }
    ini.write(
        "[core]\nidle-time=0\n"
        "[shell]\nbackground-color=0xff000000\npanel-position=none\nlocking=false\n"
        "animation=none\nclose-animation=none\nstartup-animation=none\nfocus-animation=none\n");
    ini.close();
    // weston takes the output's size in points.
    args = {QStringLiteral("--backend=x11-backend.so"),
            QStringLiteral("--use-pixman"),
            QStringLiteral("--output-count=1"),
            QStringLiteral("--width=%1").arg(size.value(0).toInt() / scale),
            QStringLiteral("--height=%1").arg(size.value(1).toInt() / scale),
            QStringLiteral("--scale=%1").arg(scale),
            QStringLiteral("--socket=") + socket_,
            QStringLiteral("--config=") + config};
  } else {
    // mutter's window on an X server shows one monitor of the mode given.
    env.insert(QStringLiteral("MUTTER_DEBUG_DUMMY_MODE_SPECS"), outputSize);
    env.insert(QStringLiteral("MUTTER_DEBUG_DUMMY_MONITOR_SCALES"), QString::number(scale));
    args = {QStringLiteral("--nested"), QStringLiteral("--wayland"), QStringLiteral("--no-x11"),
            QStringLiteral("--wayland-display=") + socket_};
  }
  compositor_.setProcessEnvironment(env);
  // Its messages go to a file: a pipe nobody reads would stop it once full.
  const QString log = runtime_.filePath(program + QStringLiteral(".log"));
  compositor_.setProcessChannelMode(QProcess::MergedChannels);
  compositor_.setStandardOutputFile(log);
  compositor_.start(program, args);
  if (!compositor_.waitForStarted(5000)) {
    whyNot = program + QStringLiteral(" could not be run: ") + compositor_.errorString();
    return false;
  }
  // Ready once it listens on its socket and its output is on the X screen.
  const QString socketPath = runtime_.filePath(socket_);
  const bool listening = XSession::WaitFor(
      [&] {
        if (compositor_.state() == QProcess::NotRunning) return true;
        if (!QFileInfo::exists(socketPath)) return false;
        for (const XSession::Window& window : x_.WindowsOf(QStringLiteral(".*"))) {
          if (window.geometry.size() == QSize(size.value(0).toInt(), size.value(1).toInt())) {
            return true;
          }
        }
        return false;
      },
      kStartMs);
  if (!listening || compositor_.state() == QProcess::NotRunning) {
    QFile messages(log);
    whyNot = program + QStringLiteral(" did not start: ") +
             (messages.open(QIODevice::ReadOnly)
                  ? QString::fromLocal8Bit(messages.readAll()).trimmed().right(2000)
                  : QString());
    return false;
  }
  // weston's X11 output takes the pointer's moves as steps from where it
  // was, from a place of its own: across the whole output to the far corner
  // and back, its pointer and the X server's are at the same place.
  x_.MovePointer(QPoint(0, 0));
  x_.MovePointer(QPoint(size.value(0).toInt() - 1, size.value(1).toInt() - 1));
  corner_ = QPoint(0, size.value(1).toInt() - 1);
  x_.MovePointer(corner_);
  return true;
}

void WaylandSession::Click(QPoint outputPos) const {
  x_.Click(outputPos);
  x_.MovePointer(corner_);
}

QProcessEnvironment WaylandSession::ClientEnvironment(QProcessEnvironment env) const {
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
  env.insert(QStringLiteral("WAYLAND_DISPLAY"), socket_);
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
  env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
  env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress_);
  for (const char* name : {"DISPLAY", "WAYLAND_SOCKET", "QT_SCALE_FACTOR", "QT_WAYLAND_DECORATION",
                           "QT_WAYLAND_DISABLE_WINDOWDECORATION", "QT_WAYLAND_SHELL_INTEGRATION",
                           "XDG_CURRENT_DESKTOP"}) {
    env.remove(QString::fromLatin1(name));
  }
  // A sanitized game: Mesa's EGL driver, which Qt's Wayland plugin loads,
  // keeps buffers until the process ends and is unloaded before the leak
  // check runs, so only a full unwind reaches a frame the check can name
  // (tests/lsan.supp passes over libEGL_mesa's).
  if (env.contains(QStringLiteral("ASAN_OPTIONS"))) {
    env.insert(QStringLiteral("LSAN_OPTIONS"), env.value(QStringLiteral("LSAN_OPTIONS")) +
                                                   QStringLiteral(":fast_unwind_on_malloc=0"));
  }
  return env;
}
