#pragma once

#include "app/toolkit.h"

// The game's routines report through the toolkit; in a command-line tool
// there is nobody to click a box, so every message goes to stderr and every
// question or dialog is answered "no".
class ConsoleToolkit : public Toolkit {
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
};
