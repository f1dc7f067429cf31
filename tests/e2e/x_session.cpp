// SPDX-License-Identifier: GPL-3.0-or-later
#include "x_session.h"

#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QThread>
#include <stdexcept>

// Last: Xlib's macros (None, Bool, Status...) clash with Qt's names.
#include <X11/Xlib.h>

// Runs a private X server and drives it from outside with command-line tools: nearly every query
// and input goes through Run, which starts one process with DISPLAY set to that server and hands
// back its standard output for the caller to parse. Start has to succeed first, because it fills
// display_, which the other calls that reach the server read. RequestClose alone talks to the
// server through Xlib. The destructor ends the window manager before the server it is a client of,
// each with a terminate, three seconds' grace and then a kill. Two free functions at the end
// measure pixels and colours.
XSession::~XSession() {
  if (windowManager_.state() != QProcess::NotRunning) {
    windowManager_.terminate();
    if (!windowManager_.waitForFinished(3000)) windowManager_.kill();
    windowManager_.waitForFinished(3000);
  }
  if (server_.state() != QProcess::NotRunning) {
    server_.terminate();
    if (!server_.waitForFinished(3000)) server_.kill();
    server_.waitForFinished(3000);
  }
}

bool XSession::Start(QString& whyNot, const QString& screenSize) {
  // Xvfb picks a free display itself and writes its number to stdout.
  server_.setProgram(QStringLiteral("Xvfb"));
  // -noreset: without it the server resets each time its last client leaves,
  // and a program connecting meanwhile is turned away.
  server_.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"),
                        QStringLiteral("-noreset"), QStringLiteral("-screen"), QStringLiteral("0"),
                        screenSize + QStringLiteral("x24"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp")});
  // Standard output is parsed as the display number, so messages on standard error must stay out
  // of it; they become the reason given when no display comes up.
  server_.setProcessChannelMode(QProcess::SeparateChannels);
  server_.start();
  if (!server_.waitForStarted(5000)) {
    whyNot = QStringLiteral("Xvfb could not be run: ") + server_.errorString();
    return false;
  }
  QByteArray out;
  QElapsedTimer clock;
  clock.start();
  // Reads up to the newline, because the number may arrive in pieces: the "1" of "12" alone would
  // name another display.
  while (!out.contains('\n') && clock.elapsed() < 15000) {
    // A false return means either half a second of silence or a server that has ended; only the
    // second is a reason to stop before the 15 seconds are over.
    if (!server_.waitForReadyRead(500) && server_.state() == QProcess::NotRunning) break;
    out += server_.readAllStandardOutput();
  }
  const QString number = QString::fromLatin1(out).trimmed();
  if (number.isEmpty()) {
    whyNot = QStringLiteral("Xvfb did not start a display: ") +
             QString::fromLocal8Bit(server_.readAllStandardError()).trimmed();
    return false;
  }
  display_ = u':' + number;
  return true;
}

// Needs the display that Start found. The process running is not enough for true: windows placed
// before openbox manages the screen would not get its frames, hence the wait for its announcement.
bool XSession::StartWindowManager(QString& whyNot) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), display_);
  windowManager_.setProcessEnvironment(env);
  windowManager_.setProgram(QStringLiteral("openbox"));
  windowManager_.setArguments({QStringLiteral("--sm-disable")});
  windowManager_.start();
  if (!windowManager_.waitForStarted(5000)) {
    whyNot = QStringLiteral("openbox could not be run: ") + windowManager_.errorString();
    return false;
  }
  // openbox announces itself on the root window once it manages the screen.
  const bool managing = WaitFor(
      [&] {
        // While the property is unset xprop prints a "not found" text without "window id", so the
        // poll goes on.
        return Run(QStringLiteral("xprop"),
                   {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
            .contains("window id");
      },
      10000);
  if (!managing) whyNot = QStringLiteral("openbox did not take over the screen");
  return managing;
}

// Blocks until the program ends and throws when it cannot start, crashes or takes longer than 15
// seconds. A nonzero exit code does not throw: a search without a match simply yields empty
// output, which callers take as nothing found.
QByteArray XSession::Run(const QString& program, const QStringList& args) const {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), display_);
  process.setProcessEnvironment(env);
  process.start(program, args);
  if (!process.waitForFinished(15000) || process.exitStatus() != QProcess::NormalExit) {
    throw std::runtime_error(
        (program + u' ' + args.join(u' ') + QStringLiteral(" did not finish")).toStdString());
  }
  return process.readAllStandardOutput();
}

// One search lists the ids, then each id costs a further xdotool run for its geometry. The ^ and $
// around the name keep "game" from also matching "game2".
std::vector<XSession::Window> XSession::WindowsOf(const QString& programName) const {
  std::vector<Window> windows;
  const QByteArray ids =
      Run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                      QStringLiteral("--classname"), u'^' + programName + u'$'});
  for (const QByteArray& id : ids.split('\n')) {
    if (id.trimmed().isEmpty()) continue;
    const QByteArray shell = Run(QStringLiteral("xdotool"),
                                 {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"),
                                  QString::fromLatin1(id.trimmed())});
    int x = 0, y = 0, width = 0, height = 0;
    // The --shell output has one KEY=value per line, in any order as far as this loop cares:
    // "WIDTH=640" sets width to 640, other keys are passed over and a missing one stays 0.
    for (const QByteArray& line : shell.split('\n')) {
      const auto value = [&](const char* key) {
        return line.mid(static_cast<qsizetype>(qstrlen(key))).toInt();
      };
      if (line.startsWith("X=")) x = value("X=");
      if (line.startsWith("Y=")) y = value("Y=");
      if (line.startsWith("WIDTH=")) width = value("WIDTH=");
      if (line.startsWith("HEIGHT=")) height = value("HEIGHT=");
    }
    windows.push_back({QString::fromLatin1(id.trimmed()), QRect(x, y, width, height)});
  }
  return windows;
}

QRect XSession::ClientRect(const QString& id) const {
  const QByteArray info = Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
  // Takes the number between the first occurrence of the label and the end of its line; a missing
  // label counts as 0. The search minds upper and lower case, so "Width:" does not match "Border
  // width:".
  const auto value = [&](const char* key) {
    const qsizetype at = info.indexOf(key);
    if (at < 0) return 0;
    return info.mid(at + static_cast<qsizetype>(qstrlen(key)))
        .split('\n')
        .front()
        .trimmed()
        .toInt();
  };
  return QRect(value("Absolute upper-left X:"), value("Absolute upper-left Y:"), value("Width:"),
               value("Height:"));
}

QMargins XSession::FrameExtents(const QString& id) const {
  // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
  const QByteArray line = Run(QStringLiteral("xprop"),
                              {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")});
  // Without the property there is no '=': indexOf gives -1, the whole line is kept, it does not
  // split into four parts, and the margins are zero.
  const QList<QByteArray> numbers = line.mid(line.indexOf('=') + 1).split(',');
  if (numbers.size() != 4) return {};
  // The property's order is not QMargins' order (left, top, right, bottom), so the middle two
  // change places: "1, 2, 20, 5" becomes QMargins(1, 20, 2, 5).
  return QMargins(numbers[0].trimmed().toInt(), numbers[2].trimmed().toInt(),
                  numbers[1].trimmed().toInt(), numbers[3].trimmed().toInt());
}

QByteArray XSession::Property(const QString& id, const QString& name) const {
  return Run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, name});
}

// Returns once the window is active, so keys sent next reach it; a window that never becomes
// active makes Run throw after its 15 seconds.
void XSession::Activate(const QString& id) const {
  Run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), id});
}

QImage XSession::Screenshot() const {
  const QByteArray png =
      Run(QStringLiteral("import"),
          {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
  QImage shot = QImage::fromData(png, "png");
  if (shot.isNull()) throw std::runtime_error("import gave no screenshot");
  // One pixel format for every shot, whatever kind of PNG import chose to write.
  return shot.convertToFormat(QImage::Format_RGB32);
}

void XSession::Click(QPoint screenPos) const {
  MovePointer(screenPos);
  Run(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("1")});
}

void XSession::MovePointer(QPoint screenPos) const {
  // xdotool's --sync waits for the pointer to move, which it never does
  // when it is there already: then it steps aside first, so the move is
  // real and a nested compositor sees its motion too.
  if (PointerAt() == screenPos) {
    // One pixel to the left, or to the right in column 0, where a step left would end at the
    // screen's edge and move nothing: (300, 200) goes by way of (299, 200), (0, 5) by way of (1,
    // 5).
    const QPoint aside = screenPos + QPoint(screenPos.x() > 0 ? -1 : 1, 0);
    Run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                                    QString::number(aside.x()), QString::number(aside.y())});
  }
  Run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                                  QString::number(screenPos.x()), QString::number(screenPos.y())});
}

QPoint XSession::PointerAt() const {
  const QByteArray shell = Run(QStringLiteral("xdotool"),
                               {QStringLiteral("getmouselocation"), QStringLiteral("--shell")});
  // Stays (-1, -1) when no coordinates are printed; that equals no point on the screen, so
  // MovePointer then goes straight to its target.
  QPoint at(-1, -1);
  for (const QByteArray& line : shell.split('\n')) {
    if (line.startsWith("X=")) at.setX(line.mid(2).toInt());
    if (line.startsWith("Y=")) at.setY(line.mid(2).toInt());
  }
  return at;
}

void XSession::Key(const QString& key) const {
  Run(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
}

// Turns Run's exception into an empty id, so a caller can poll this while no window has the
// keyboard.
QString XSession::ActiveWindow() const {
  try {
    return QString::fromLatin1(Run(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}))
        .trimmed();
  } catch (const std::exception&) {
    return {};
  }
}

// At 30 ms a key, some 500 characters use up the 15 seconds Run allows; longer texts have to be
// sent in parts.
void XSession::Type(const QString& text) const {
  Run(QStringLiteral("xdotool"),
      {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
}

void XSession::RequestClose(const QString& windowId) const {
  ::Display* display = XOpenDisplay(display_.toLatin1().constData());
  if (display == nullptr) throw std::runtime_error("cannot connect to the X server");
  XEvent event{};
  event.xclient.type = ClientMessage;
  // Parsed as a decimal number, the way xdotool prints ids; a "0x..." id would become 0.
  event.xclient.window = static_cast<::Window>(windowId.toULong());
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With no event mask and no propagation the server delivers the message to the client that
  // created the window, whichever events it selected.
  XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
  XCloseDisplay(display);  // flushes the request
}

// The condition is tested before the clock, so it runs at least once even with a timeout of 0. A
// slow condition can overrun the timeout, and an exception from it ends the wait.
bool XSession::WaitFor(const std::function<bool()>& condition, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  while (true) {
    if (condition()) return true;
    if (clock.elapsed() > timeoutMs) return false;
    QThread::msleep(100);
  }
}

int ColourDistance(QRgb a, QRgb b) {
  // The largest difference in one channel, not the sum: (200, 10, 30) and (190, 40, 30) differ by
  // 10, 30 and 0, so the distance is 30. Alpha is left out.
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b))});
}

std::vector<std::pair<int, int>> DarkColumnGroups(const QImage& shot, const QRect& band,
                                                  int minGap) {
  std::vector<std::pair<int, int>> groups;
  // Keeps pixel() inside the image; a band wholly outside it gives an empty area and no groups.
  const QRect area = band.intersected(shot.rect());
  for (int x = area.left(); x <= area.right(); ++x) {
    bool dark = false;
    for (int y = area.top(); y <= area.bottom() && !dark; ++y) dark = qGray(shot.pixel(x, y)) < 110;
    if (!dark) continue;
    // Measured from the group's last dark column: with minGap 4, dark columns 10, 11, 14 and 20
    // give [10, 14] and [20, 20], since 14 - 11 is below 4 and 20 - 14 is not.
    if (!groups.empty() && x - groups.back().second < minGap) {
      groups.back().second = x;
    } else {
      groups.emplace_back(x, x);
    }
  }
  return groups;
}
