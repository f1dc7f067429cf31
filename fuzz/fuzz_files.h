// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// What every fuzz target needs, the ones for files alone included: they link
// the files layer and nothing of the window.

// A working folder of the process's own, removed at exit.
QString FuzzWorkDir();

void WriteBytes(const QString& path, const QByteArray& bytes);

// The default puzzle's folder below the working folder, made with the
// complete pictures the seeds name (never read), so that the reader's files
// rule can pass; the targets write its puzzle.ini.
QString MakeDefaultPuzzleFolder();
QByteArray AsBytes(const std::uint8_t* data, std::size_t size);

// Stops the run with a message: libFuzzer records the input that did it.
[[noreturn]] void FuzzFailure(const char* what, const QString& detail = {});
#define FUZZ_CHECK(condition, detail)                  \
  do {                                                 \
    if (!(condition)) FuzzFailure(#condition, detail); \
  } while (false)
