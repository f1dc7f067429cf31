#pragma once

#include <QString>
#include <optional>

// Everything that waits for a person or leaves the process goes through this
// interface, so tests can script the answers and nothing ever blocks on a
// real modal box.

enum class MsgKind { Warning, Error, Information, Confirmation };
enum class MsgButtons { Ok, YesNo };
enum class MsgAnswer { Ok, Yes, No, Cancel };

struct MessageBoxRequest {
  QString caption;
  QString text;
  MsgKind kind = MsgKind::Information;
  MsgButtons buttons = MsgButtons::Ok;
  MsgAnswer defaultButton = MsgAnswer::Ok;
};

// Settings of one file or folder dialog, as the window keeps them.
struct DialogSettings {
  QString title;
  QString filter;      // "Text|*.ext|Other|*.*" pairs, as stored in the window
  QString defaultExt;  // ".tqs" or empty
};

struct DialogRequest {
  DialogSettings settings;
  QString initialDir;
};

class Toolkit {
 public:
  virtual ~Toolkit() = default;

  // Modal; Escape or the close box answer Cancel.
  virtual MsgAnswer MessageBox(const MessageBoxRequest& request) = 0;
  // Each returns the full path, or nothing when the player cancels.
  virtual std::optional<QString> SelectFolder(const DialogRequest& request) = 0;
  virtual std::optional<QString> OpenFile(const DialogRequest& request) = 0;
  virtual std::optional<QString> SaveFile(const DialogRequest& request) = 0;
  // Hands a web address or a file name to the system; the outcome is ignored.
  virtual void OpenDocument(const QString& nameOrAddress) = 0;
  // The top-level report of a failure no routine handled.
  virtual void ReportError(const QString& message) = 0;
};

// The one toolkit instance of the process. Production installs the Qt one at
// start; tests install a scripted one.
Toolkit& TheToolkit();
void SetToolkit(Toolkit* toolkit);

// Short forms for the boxes the game shows.
MsgAnswer ShowMessage(const QString& caption, const QString& text, MsgKind kind, MsgButtons buttons,
                      MsgAnswer defaultButton);
