#pragma once
// The About box: the program's name and version, what it does, its licence and
// the licences of the fonts built into it, in the window's language; and the
// script fonts that could not be registered, if any.

#include <QStringList>

class QDialog;
class QWidget;

namespace lirvano {

// A new About box owned by parent (deleted with it, or by the caller), not yet
// shown. unregisteredFonts: the script font families the program could not register.
QDialog* createAboutDialog(QWidget* parent, const QStringList& unregisteredFonts = {});

// Shows the About box modally and deletes it when it is closed.
void showAboutDialog(QWidget* parent, const QStringList& unregisteredFonts = {});

}  // namespace lirvano
