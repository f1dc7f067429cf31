// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/web_browser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <memory>
#include <utility>

namespace {

// A desktop entry is a few kilobytes; a larger file is no entry.
constexpr qint64 kMaxEntryBytes = 256 * 1024;
// What the desktop is asked for, in order: its web browser, then the
// program for HTML pages (which may be an editor, and is then passed over).
const QStringList kKinds{QStringLiteral("x-scheme-handler/http"), QStringLiteral("text/html")};

// A value of the entry as the desktop entry format escapes it.
QString Unescaped(const QString& value) {
  QString out;
  for (qsizetype i = 0; i < value.size(); ++i) {
    const QChar c = value[i];
    if (c != u'\\' || i + 1 == value.size()) {
      out += c;
      continue;
    }
    const QChar next = value[++i];
    switch (next.unicode()) {
      case 's': out += u' '; break;
      case 'n': out += u'\n'; break;
      case 't': out += u'\t'; break;
      case 'r': out += u'\r'; break;
      case '\\': out += u'\\'; break;
      // Any other is the Exec key's own quoting, read later.
      default:
        out += c;
        out += next;
        break;
    }
  }
  return out;
}

// The keys of the [Desktop Entry] group, untranslated.
QHash<QString, QString> MainGroup(const QByteArray& entry) {
  QHash<QString, QString> keys;
  bool inMain = false;
  for (const QByteArray& rawLine : entry.split('\n')) {
    const QString line = QString::fromUtf8(rawLine).trimmed();
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    if (line.startsWith(u'[')) {
      inMain = line == QLatin1String("[Desktop Entry]");
      continue;
    }
    if (!inMain) continue;
    const qsizetype equals = line.indexOf(u'=');
    if (equals <= 0) continue;
    const QString key = line.left(equals).trimmed();
    if (!keys.contains(key)) keys.insert(key, Unescaped(line.mid(equals + 1).trimmed()));
  }
  return keys;
}

// The Exec value split into arguments as the desktop entry format quotes
// them; nothing for an unbalanced quote.
std::optional<QStringList> ExecArguments(const QString& exec) {
  QStringList arguments;
  QString current;
  bool inArgument = false;
  bool quoted = false;
  for (qsizetype i = 0; i < exec.size(); ++i) {
    const QChar c = exec[i];
    if (quoted) {
      if (c == u'"') {
        quoted = false;
      } else if (c == u'\\' && i + 1 < exec.size()) {
        current += exec[++i];
      } else {
        current += c;
      }
      continue;
    }
    if (c == u' ' || c == u'\t') {
      if (inArgument) arguments << std::exchange(current, QString());
      inArgument = false;
      continue;
    }
    inArgument = true;
    if (c == u'"') {
      quoted = true;
    } else {
      current += c;
    }
  }
  if (quoted) return std::nullopt;
  if (inArgument) arguments << current;
  return arguments;
}

bool IsTrue(const QString& value) { return value == QLatin1String("true"); }

}  // namespace

std::optional<BrowserCommand> BrowserCommandFor(const QByteArray& desktopEntry,
                                                const QString& entryPath, const QUrl& address) {
  const QHash<QString, QString> keys = MainGroup(desktopEntry);
  if (keys.value(QStringLiteral("Type")) != QLatin1String("Application")) return std::nullopt;
  if (IsTrue(keys.value(QStringLiteral("Hidden")))) return std::nullopt;
  // A program in a terminal is no page a child can read.
  if (IsTrue(keys.value(QStringLiteral("Terminal")))) return std::nullopt;
  const QStringList categories =
      keys.value(QStringLiteral("Categories")).split(u';', Qt::SkipEmptyParts);
  if (!categories.contains(QLatin1String("WebBrowser"))) return std::nullopt;
  const QString tryExec = keys.value(QStringLiteral("TryExec"));
  if (!tryExec.isEmpty() && QStandardPaths::findExecutable(tryExec).isEmpty() &&
      !QFileInfo(tryExec).isExecutable()) {
    return std::nullopt;
  }
  const std::optional<QStringList> exec = ExecArguments(keys.value(QStringLiteral("Exec")));
  if (!exec || exec->isEmpty()) return std::nullopt;

  const QString whole = QString::fromUtf8(address.toEncoded());
  const QString file = address.isLocalFile() ? address.toLocalFile() : whole;
  QStringList arguments;
  bool addressGiven = false;
  for (const QString& argument : *exec) {
    if (argument == u"%u" || argument == u"%U") {
      arguments << whole;
      addressGiven = true;
    } else if (argument == u"%f" || argument == u"%F") {
      arguments << file;
      addressGiven = true;
    } else if (argument == u"%c") {
      arguments << keys.value(QStringLiteral("Name"));
    } else if (argument == u"%k") {
      arguments << entryPath;
    } else if (argument == u"%i" || argument == u"%d" || argument == u"%D" || argument == u"%n" ||
               argument == u"%N" || argument == u"%v" || argument == u"%m") {
      continue;
    } else {
      // A field code inside a longer argument (an address spliced into a
      // "sh -c" line, say) is never filled in.
      QString plain = argument;
      plain.replace(QLatin1String("%%"), QString());
      if (plain.contains(u'%')) return std::nullopt;
      arguments << QString(argument).replace(QLatin1String("%%"), QLatin1String("%"));
    }
  }
  if (!addressGiven) arguments << whole;
  BrowserCommand command;
  command.program = arguments.takeFirst();
  command.arguments = arguments;
  command.workingFolder = keys.value(QStringLiteral("Path"));
  return command;
}

QString DesktopEntryPath(const QString& id) {
  if (!id.endsWith(QLatin1String(".desktop")) || id.contains(u'/') || id.startsWith(u'.')) {
    return {};
  }
  return QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id);
}

bool WebBrowser::Asking() const { return !findChildren<QProcess*>().isEmpty(); }

void WebBrowser::Open(const QUrl& address, std::function<void()> whenNotOpened) {
  Ask(address, kKinds, std::move(whenNotOpened));
}

void WebBrowser::Ask(const QUrl& address, QStringList kinds, std::function<void()> whenNotOpened) {
  const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (kinds.isEmpty() || xdgMime.isEmpty()) {
    QTimer::singleShot(0, this, std::move(whenNotOpened));
    return;
  }
  const QString kind = kinds.takeFirst();
  auto* query = new QProcess(this);
  query->setProcessChannelMode(QProcess::SeparateChannels);
  query->setStandardInputFile(QProcess::nullDevice());
  auto* patience = new QTimer(query);
  patience->setSingleShot(true);
  // The answer, or the lack of one, is heard once.
  auto report = std::make_shared<std::function<void()>>(std::move(whenNotOpened));
  const auto done = [this, query, address, kinds, report](const QString& id) {
    query->disconnect();
    query->deleteLater();
    const QString path = DesktopEntryPath(id);
    QFile entry(path);
    if (!path.isEmpty() && QFileInfo(path).isFile() && entry.size() <= kMaxEntryBytes &&
        entry.open(QIODevice::ReadOnly)) {
      if (const auto command = BrowserCommandFor(entry.readAll(), path, address)) {
        const QString folder =
            command->workingFolder.isEmpty() ? QDir::homePath() : command->workingFolder;
        if (QProcess::startDetached(command->program, command->arguments, folder)) return;
      }
    }
    Ask(address, kinds, std::move(*report));
  };
  connect(query, &QProcess::finished, this, [query, done](int code, QProcess::ExitStatus status) {
    const QString id = QString::fromLocal8Bit(query->readAllStandardOutput()).trimmed();
    done(status == QProcess::NormalExit && code == 0 ? id : QString());
  });
  connect(query, &QProcess::errorOccurred, this, [done](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) done(QString());
  });
  // A desktop that does not answer has no browser to offer, and is not
  // asked again.
  connect(patience, &QTimer::timeout, this, [query, report] {
    query->disconnect();
    query->kill();
    query->deleteLater();
    (*report)();
  });
  patience->start(kAnswerMs);
  query->start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), kind});
}
