#pragma once
// The About box: the program's name and version, what it does, its licence and
// the licences of the fonts built into it, in the window's language.

class QDialog;
class QWidget;

namespace lirvano {

// A new About box owned by parent (deleted with it, or by the caller), not yet shown.
QDialog* createAboutDialog(QWidget* parent);

// Shows the About box modally and deletes it when it is closed.
void showAboutDialog(QWidget* parent);

}  // namespace lirvano
