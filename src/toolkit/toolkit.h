// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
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

// What a folder dialog shows of one folder as a puzzle: its name as the
// player reads it, a line below it (its number of pieces) and its complete
// picture.
struct FolderTile {
  QString name;
  QString detail;
  QString picturePath;
};
// Tells whether a folder is a puzzle and how it shows; nothing for any other
// folder, and for one that cannot be read. It runs off the window's thread,
// so it must touch no widget; whatever it throws counts as nothing.
using DescribeFolder = std::function<std::optional<FolderTile>(const QString& folder)>;

struct DialogRequest {
  DialogSettings settings;
  QString initialDir;
  // With it, the folder dialog shows every puzzle folder as a tile with its
  // picture, name and detail (see FolderTile).
  DescribeFolder describe = {};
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
  // Hands a web address or a document to the desktop. A plain name is a file
  // in the working folder, and "#part" after it a place in that file.
  // whenNotOpened runs, once, if the desktop reports that it could not open
  // it: at once, or later from the event loop when the desktop's opener fails.
  virtual void OpenDocument(const QString& nameOrAddress, std::function<void()> whenNotOpened) = 0;
  // Shows an HTML file, named as for OpenDocument, in a window of the game's
  // own that follows the links inside it; false when the file cannot be read.
  virtual bool ShowPage(const QString& nameOrFile) = 0;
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
