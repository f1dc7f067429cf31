#pragma once

#include <random>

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
  std::mt19937 generator_;
};

// "Text|*.a|Other|*.*" -> "Text (*.a);;Other (*.*)"
QString QtFilterFromPairs(const QString& pairs);
