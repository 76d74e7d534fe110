#pragma once
// The window's language. Its texts are written in Russian, which is what the
// window shows unless the user's UI language is English; an English desktop
// gets our English translation. Qt's own texts (edit-box menus, dialog
// buttons) follow the same language, so the two never mix.
//
// Translation contexts, for tr() (Q_DECLARE_TR_FUNCTIONS) and
// QCoreApplication::translate:
//   "MainWindow"   the window's labels, button, notice, menus and " ms";
//   "Languages"    the chooser's captions (languageCaption below);
//   "AboutDialog"  and "SaveRun": about_dialog.cpp and save_run.cpp.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>

class QCoreApplication;

namespace lirvano {

enum class UiLanguage { Russian, English };

// The first of the user's UI languages, in order of preference (as
// QLocale::uiLanguages() gives them), that the window is written in; Russian
// when there is none, as for the C locale.
UiLanguage chooseUiLanguage(const QStringList& uiLanguages);

// Whether the messages locale (LC_ALL, LC_MESSAGES, LANG: the first one set)
// is C or POSIX. As with gettext, such a desktop has no UI language, whatever
// LANGUAGE says, and gets the window as written. env reads a variable.
bool messagesLocaleIsC(QByteArray (*env)(const char* name));

// Installs on app the translations for the system's UI languages: ours from the
// program's resources and Qt's from its translations directory. Returns the
// language the window will be in. Call once, before the window is created.
UiLanguage installTranslations(QCoreApplication& app);

// The same with the UI languages and both directories given. A missing or
// unreadable English file leaves the window Russian, and Qt's texts Russian too.
UiLanguage installTranslations(QCoreApplication& app, const QStringList& uiLanguages, const QString& ownDirectory,
                               const QString& qtDirectory);

// The chooser's caption of a language row, in the window's language: "русский"
// or "Russian". An out-of-range row gives an empty text.
QString languageCaption(std::size_t row);

}  // namespace lirvano
