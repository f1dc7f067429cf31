// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "toolkit/randomness.h"
#include "toolkit/toolkit.h"

// A toolkit that records every box, dialog and document and answers from
// queues the test fills; it is the test's random source and clock too. A Yes/No box or a dialog
// without a queued answer is a test failure (answered Cancel), so no test ever waits for a person.
class ScriptedToolkit : public Toolkit, public Randomness {
 public:
  enum class DialogKind { Folder, Open, Save };
  struct ShownDialog {
    DialogKind kind;
    DialogRequest request;
  };

  MsgAnswer MessageBox(const MessageBoxRequest& request) override;
  std::optional<QString> SelectFolder(const DialogRequest& request) override;
  std::optional<QString> OpenFile(const DialogRequest& request) override;
  std::optional<QString> SaveFile(const DialogRequest& request) override;
  void OpenDocument(const QString& nameOrAddress, std::function<void()> whenNotOpened) override;
  bool ShowPage(const QString& nameOrFile) override;
  void ReportError(const QString& message) override;
  void SeedRandom(std::uint64_t seed) override;
  std::uint32_t Random(std::uint32_t n) override;
  std::uint64_t TickCount() override { return tickCount; }

  // What was shown, in order.
  std::vector<MessageBoxRequest> boxes;
  std::vector<ShownDialog> dialogs;
  std::vector<QString> documents;  // handed to the desktop
  std::vector<QString> pages;      // shown in the game's own page window
  std::vector<QString> errors;
  std::vector<std::uint64_t> seeds;
  std::vector<std::uint32_t> drawLimits;  // the n of every Random(n), in order

  // Answers to give. OK-only boxes need none.
  std::deque<MsgAnswer> answers;
  std::deque<std::optional<QString>> dialogAnswers;
  // Whether the desktop opens each document and the page window each page;
  // both do when nothing is queued.
  std::deque<bool> desktopOpens;
  std::deque<bool> pagesShown;
  // Draws to return before falling back to a fixed-seed generator.
  std::deque<std::uint32_t> draws;
  std::uint64_t tickCount = 424242;
  // Runs while a box is up, as if a person were looking at it; a real box
  // runs its own event loop meanwhile.
  std::function<void(const MessageBoxRequest&)> whileBoxShown;

  // Texts of the boxes shown, for compact assertions.
  std::vector<QString> BoxTexts() const;
  void ClearRecords();

 private:
  std::optional<QString> Dialog(DialogKind kind, const DialogRequest& request);
  std::mt19937 fallback_{7};
};
