#pragma once

#include "toolkit/toolkit.h"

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
};

// "Text|*.a|Other|*.*" -> "Text (*.a);;Other (*.*)"
QString QtFilterFromPairs(const QString& pairs);
