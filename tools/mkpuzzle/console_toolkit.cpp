/*
 * Stands in for the game's windows without waiting for a user: messages and errors go to stderr,
 * each dialog comes back at once as an empty optional, and the random and clock calls return 0.
 */
#include "console_toolkit.h"

#include <cstdio>

namespace {

void PrintLine(const QString& text) {
  std::fprintf(stderr, "tessarino-mkpuzzle: %s\n", text.toLocal8Bit().constData());
}

}  // namespace

MsgAnswer ConsoleToolkit::MessageBox(const MessageBoxRequest& request) {
  PrintLine(request.caption + QStringLiteral(": ") + request.text);
  // A box with only an Ok button has no No to give, so it gets Ok.
  return request.buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::No;
}

std::optional<QString> ConsoleToolkit::SelectFolder(const DialogRequest&) { return std::nullopt; }
std::optional<QString> ConsoleToolkit::OpenFile(const DialogRequest&) { return std::nullopt; }
std::optional<QString> ConsoleToolkit::SaveFile(const DialogRequest&) { return std::nullopt; }
void ConsoleToolkit::OpenDocument(const QString&) {}
void ConsoleToolkit::ReportError(const QString& message) { PrintLine(message); }
void ConsoleToolkit::SeedRandom(std::uint64_t) {}
std::uint32_t ConsoleToolkit::Random(std::uint32_t) { return 0; }
std::uint64_t ConsoleToolkit::TickCount() { return 0; }
