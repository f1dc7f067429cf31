#pragma once

#include <cstdint>

#include "app/toolkit.h"

class QWidget;

// The toolkit on Qt: real message boxes and dialogs, the desktop's handler
// for documents and web addresses.
class QtToolkit : public Toolkit {
 public:
  MsgAnswer MessageBox(const MessageBoxRequest& request) override;
  std::optional<QString> SelectFolder(const DialogRequest& request) override;
  std::optional<QString> OpenFile(const DialogRequest& request) override;
  std::optional<QString> SaveFile(const DialogRequest& request) override;
  void OpenDocument(const QString& nameOrAddress) override;
  void ReportError(const QString& message) override;
  void SeedRandom(std::uint64_t seed) override;
  std::uint32_t Random(std::uint32_t n) override;
  std::uint64_t TickCount() override;

 private:
  // PCG32 (O'Neill, pcg-random.org): a statistically sound generator that
  // costs a few instructions per number; a scramble of the full board draws
  // 4800 of them, and the Mersenne Twister took more time than the 3600
  // picture copies of the scramble together.
  std::uint32_t NextRandom();
  std::uint64_t state_ = 0x853c49e6748fea9bULL;
};

// "Text|*.a|Other|*.*" -> "Text (*.a);;Other (*.*)"
QString QtFilterFromPairs(const QString& pairs);
