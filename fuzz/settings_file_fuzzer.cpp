// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as tessarino.conf: LoadSettings sets mark p from the p-th
// character of the first line ("0" clears, anything else sets), leaves the
// marks the line does not reach, never changes the file, and what
// SaveSettings then writes reads back to the same marks.
#include <QAction>
#include <QFile>
#include <array>

#include "fuzz_support.h"
#include "game/settings.h"

namespace {

std::array<QAction*, 7> Items(TfPuzzle& w) {
  return {w.mOptionsOverrideAsk, w.mOptionsOverrideAuto, w.mOptionsOverrideNo, w.mOptionsDeleteAsk,
          w.mOptionsDeleteAuto,  w.mOptionsDeleteNo,     w.mOptionsAskForSave};
}

QByteArray Marks(TfPuzzle& w) {
  QByteArray marks;
  for (QAction* item : Items(w)) marks += item->isChecked() ? '1' : '0';
  return marks;
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) FuzzFailure("cannot read", path);
  return file.readAll();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzWindow();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TfPuzzle& window = FuzzWindow();
  const QByteArray bytes = AsBytes(data, size);
  // Marks before the read: the start-up ones, or their opposite.
  const QByteArray before = size % 2 == 0 ? QByteArray("1000101") : QByteArray("0111010");
  const auto items = Items(window);
  for (std::size_t p = 0; p < items.size(); ++p)
    items[p]->setChecked(before[static_cast<qsizetype>(p)] == '1');

  const QString path = SettingsPath();
  WriteBytes(path, bytes);
  LoadSettings(window.Options());

  qsizetype lineEnd = 0;
  while (lineEnd < bytes.size() && bytes[lineEnd] != '\n' && bytes[lineEnd] != '\r') ++lineEnd;
  QByteArray expected = before;
  for (qsizetype p = 0; p < 7 && p < lineEnd; ++p) expected[p] = bytes[p] == '0' ? '0' : '1';
  FUZZ_CHECK(Marks(window) == expected, QString::fromLatin1(Marks(window)));
  FUZZ_CHECK(FileBytes(path) == bytes, {});

  SaveSettings(window.Options());
  FUZZ_CHECK(FileBytes(path) == expected + "\r\n", {});
  for (QAction* item : items) item->setChecked(!item->isChecked());
  LoadSettings(window.Options());
  FUZZ_CHECK(Marks(window) == expected, QString::fromLatin1(Marks(window)));
  return 0;
}
