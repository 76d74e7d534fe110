#pragma once
// Saving a run: the lists' rows as a UTF-8 text file, the same text that
// "Копировать всё" puts on the clipboard.

#include <QString>

class QWidget;

namespace lirvano {

// ok, or why the file could not be written (the system's words, for a message box).
struct SaveResult {
    bool ok = false;
    QString error;
};

// Writes text as UTF-8 to path, replacing the file as a whole: the bytes go to a
// temporary file beside it that is renamed over path only when every byte is
// written, so a failure leaves no half file and an existing file as it was.
// Where the folder refuses the temporary file, an existing file that may be
// written is written in place instead (and a failure then may cut it short).
SaveResult writeTextFile(const QString& path, const QString& text);

// writeTextFile, and on failure a warning box owned by parent that names the
// file and gives the reason. Returns whether the file was written.
bool saveRunTo(QWidget* parent, const QString& path, const QString& text);

// The whole Save: a file dialog, starting at suggestedName in the user's
// documents folder, then saveRunTo. Returns false when the user cancels too.
bool saveRunAs(QWidget* parent, const QString& text, const QString& suggestedName);

}  // namespace lirvano
