#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <lirvano/words.h>

namespace lirvano {
namespace {

// Loads base_<language>.qm from directory into a translator owned by app and
// installs it; a file that is missing, unreadable or empty installs nothing.
bool installCatalogue(QCoreApplication& app, const QString& base, const QString& language, const QString& directory) {
    auto* translator = new QTranslator(&app);
    if (translator->load(base + QLatin1Char('_') + language, directory) && !translator->isEmpty() &&
        QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

}  // namespace

UiLanguage chooseUiLanguage(const QStringList& uiLanguages) {
    for (const QString& name : uiLanguages) {
        const QLocale::Language language = QLocale(name).language();
        if (language == QLocale::English) return UiLanguage::English;
        if (language == QLocale::Russian) return UiLanguage::Russian;
    }
    return UiLanguage::Russian;
}

bool messagesLocaleIsC(QByteArray (*env)(const char* name)) {
    QByteArray messages;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = env(name);
        if (!messages.isEmpty()) break;
    }
    return messages.isEmpty() || messages == "C" || messages == "POSIX" || messages.startsWith("C.");
}

UiLanguage installTranslations(QCoreApplication& app) {
    const bool plainC = messagesLocaleIsC([](const char* name) { return qgetenv(name); });
    return installTranslations(app, plainC ? QStringList() : QLocale::system().uiLanguages(), QStringLiteral(":/i18n"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

UiLanguage installTranslations(QCoreApplication& app, const QStringList& uiLanguages, const QString& ownDirectory,
                               const QString& qtDirectory) {
    UiLanguage language = chooseUiLanguage(uiLanguages);
    // The window is written in Russian: only the other languages need a file of ours.
    if (language == UiLanguage::English &&
        !installCatalogue(app, QStringLiteral("lirvano"), QStringLiteral("en"), ownDirectory))
        language = UiLanguage::Russian;
    // Without Qt's catalogue its texts stay in English, whatever the window's language.
    installCatalogue(app, QStringLiteral("qtbase"),
                     language == UiLanguage::English ? QStringLiteral("en") : QStringLiteral("ru"), qtDirectory);
    return language;
}

QString languageCaption(std::size_t row) {
    const LanguageList list = languages();
    if (row >= list.size()) return {};
    return QCoreApplication::translate("Languages", list[row].caption);
}

}  // namespace lirvano
