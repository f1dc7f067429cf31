// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt_texts.h"

#include <QtGlobal>
#include <array>

namespace {

// clang-format off
constexpr std::array kTexts{
    // The file dialog: its labels, buttons, tool tips and context menu.
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Look in:")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "File &name:")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Directory:")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Files of type:")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "&Open")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "&Save")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "&Choose")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Open")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Save As")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Find Directory")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Back")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Forward")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Parent Directory")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Create New Folder")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "List View")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Detail View")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Go back")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Go forward")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Go to the parent directory")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Create a New Folder")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Change to list view mode")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Change to detail view mode")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Sidebar")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "List of places and bookmarks")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Files")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Recent Places")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "New Folder")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "&New Folder")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "&Rename")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "&Delete")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Show &hidden files")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "All Files (*)")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Are you sure you want to delete '%1'?")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Could not delete directory.")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog",
        "%1\nDirectory not found.\nPlease verify the correct directory name was given.")},
    QtText{"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog",
        "%1\nFile not found.\nPlease verify the correct file name was given.")},
    // The file list's columns and what its Type column says.
    QtText{"QFileSystemModel", QT_TRANSLATE_NOOP("QFileSystemModel", "Name")},
    QtText{"QFileSystemModel", QT_TRANSLATE_NOOP("QFileSystemModel", "Size")},
    QtText{"QFileSystemModel", QT_TRANSLATE_NOOP("QFileSystemModel", "Type")},
    QtText{"QFileSystemModel", QT_TRANSLATE_NOOP("QFileSystemModel", "Date Modified")},
    QtText{"QFileSystemModel", QT_TRANSLATE_NOOP("QFileSystemModel", "Computer")},
    QtText{"QAbstractFileIconProvider", QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Folder")},
    QtText{"QAbstractFileIconProvider", QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Drive")},
    QtText{"QAbstractFileIconProvider", QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Shortcut")},
    QtText{"QAbstractFileIconProvider", QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Unknown")},
    // The buttons of message boxes and dialogs.
    QtText{"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "OK")},
    QtText{"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes")},
    QtText{"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "&No")},
    QtText{"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel")},
    QtText{"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Open")},
    QtText{"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Save")},
    QtText{"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Close")},
    QtText{"QMessageBox", QT_TRANSLATE_NOOP("QMessageBox", "Show Details...")},
    QtText{"QMessageBox", QT_TRANSLATE_NOOP("QMessageBox", "Hide Details...")},
    // The context menu of a text field (a file name, the maker's name field)
    // and of the help box.
    QtText{"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "&Undo")},
    QtText{"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "&Redo")},
    QtText{"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "Cu&t")},
    QtText{"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "&Copy")},
    QtText{"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "&Paste")},
    QtText{"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "Delete")},
    QtText{"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "Select All")},
    QtText{"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "&Copy")},
    QtText{"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "Copy &Link Location")},
    QtText{"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "Select All")},
};
// clang-format on

}  // namespace

// The span views the constant array itself, which has static storage, so nothing is copied and the
// result stays valid for the whole run. QT_TRANSLATE_NOOP yields only the text and drops its
// context argument at compile time, so the context is written twice in an entry and the two must
// agree: lupdate reads the macro's, callers get the struct's. Qt looks a translation up by context
// and exact source text, so an ampersand, "%1" or line break counts: "New Folder" and "&New
// Folder" are two entries, and "&Copy" stands once under QLineEdit and once under
// QWidgetTextControl.
std::span<const QtText> QtTextsThePlayerSees() { return kTexts; }
