// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scripted_toolkit.h"

#include <gtest/gtest.h>

// Stands in for the person and the desktop: each request is recorded first and then answered from
// a queue the test filled beforehand. Boxes, the three file dialogs, documents, pages and random
// draws have queues of their own, taken from the front. The hook for a shown box runs before the
// answer is looked up, so it may still queue that answer. A queued answer is used even for a box
// with only an OK button.
MsgAnswer ScriptedToolkit::MessageBox(const MessageBoxRequest& request) {
  boxes.push_back(request);
  if (whileBoxShown) whileBoxShown(request);
  if (!answers.empty()) {
    const MsgAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  if (request.buttons == MsgButtons::Ok) return MsgAnswer::Ok;
  ADD_FAILURE() << "no answer queued for the box: " << request.text.toStdString();
  return MsgAnswer::Cancel;
}

std::optional<QString> ScriptedToolkit::Dialog(DialogKind kind, const DialogRequest& request) {
  dialogs.push_back({kind, request});
  if (dialogAnswers.empty()) {
    ADD_FAILURE() << "no answer queued for the dialog: " << request.settings.title.toStdString();
    return std::nullopt;
  }
  // Two levels of "nothing" meet here: an empty queue is a test failure, while a queued nullopt is
  // a person cancelling the dialog.
  const bool confirmed = dialogAnswers.front().has_value();
  const QString path = confirmed ? *dialogAnswers.front() : QString();
  dialogAnswers.pop_front();
  if (!confirmed) return std::nullopt;
  return path;
}

std::optional<QString> ScriptedToolkit::SelectFolder(const DialogRequest& request) {
  return Dialog(DialogKind::Folder, request);
}

std::optional<QString> ScriptedToolkit::OpenFile(const DialogRequest& request) {
  return Dialog(DialogKind::Open, request);
}

std::optional<QString> ScriptedToolkit::SaveFile(const DialogRequest& request) {
  return Dialog(DialogKind::Save, request);
}

namespace {

bool NextAnswer(std::deque<bool>& answers) {
  if (answers.empty()) return true;
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

}  // namespace

void ScriptedToolkit::OpenDocument(const QString& nameOrAddress,
                                   std::function<void()> whenNotOpened) {
  documents.push_back(nameOrAddress);
  // The callback runs at once, before OpenDocument returns.
  if (!NextAnswer(desktopOpens)) whenNotOpened();
}

bool ScriptedToolkit::ShowPage(const QString& nameOrFile) {
  pages.push_back(nameOrFile);
  return NextAnswer(pagesShown);
}

void ScriptedToolkit::ReportError(const QString& message) { errors.push_back(message); }

// The seed is only recorded; the fallback generator keeps its own, so its draws do not depend on
// it.
void ScriptedToolkit::SeedRandom(std::uint64_t seed) { seeds.push_back(seed); }

std::uint32_t ScriptedToolkit::Random(std::uint32_t n) {
  drawLimits.push_back(n);
  // A queued draw is returned unchanged, even when it is not below n, so the test must queue
  // values that fit.
  if (!draws.empty()) {
    const std::uint32_t value = draws.front();
    draws.pop_front();
    return value;
  }
  // Without this, n - 1 would wrap round to 4294967295.
  if (n == 0) return 0;
  return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(fallback_);
}

std::vector<QString> ScriptedToolkit::BoxTexts() const {
  std::vector<QString> texts;
  for (const auto& box : boxes) texts.push_back(box.text);
  return texts;
}

// Seeds, queued answers and queued draws stay, so a test can clear the records halfway and go on
// with its script.
void ScriptedToolkit::ClearRecords() {
  boxes.clear();
  dialogs.clear();
  documents.clear();
  pages.clear();
  errors.clear();
  drawLimits.clear();
}
