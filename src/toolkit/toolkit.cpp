// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/toolkit.h"

#include <cstdlib>

namespace {
// Not owned: SetToolkit only stores the pointer, so the caller must keep the object alive while it
// is installed. After SetToolkit(nullptr), TheToolkit aborts again.
Toolkit* gToolkit = nullptr;
}

Toolkit& TheToolkit() {
  if (gToolkit == nullptr) std::abort();  // installed before the window exists
  return *gToolkit;
}

void SetToolkit(Toolkit* toolkit) { gToolkit = toolkit; }

MsgAnswer ShowMessage(const QString& caption, const QString& text, MsgKind kind, MsgButtons buttons,
                      MsgAnswer defaultButton) {
  return TheToolkit().MessageBox({caption, text, kind, buttons, defaultButton});
}
