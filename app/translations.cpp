#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <lirvano/words.h>

namespace lirvano {
namespace {

// The captions as the library holds them, in row order, spelt out here so that
// lupdate puts them in the translation files; languageCaption() looks up the
// library's own text, so a caption missing here shows up untranslated.
[[maybe_unused]] constexpr const char* captionSources[] = {
    QT_TRANSLATE_NOOP("Languages", "русский"),
    QT_TRANSLATE_NOOP("Languages", "датский"),
    QT_TRANSLATE_NOOP("Languages", "немецкий"),
    QT_TRANSLATE_NOOP("Languages", "эсперанто"),
    QT_TRANSLATE_NOOP("Languages", "французский"),
    QT_TRANSLATE_NOOP("Languages", "греческий"),
    QT_TRANSLATE_NOOP("Languages", "итальянский"),
    QT_TRANSLATE_NOOP("Languages", "японский"),
    QT_TRANSLATE_NOOP("Languages", "японский пр."),
    QT_TRANSLATE_NOOP("Languages", "латинский"),
    QT_TRANSLATE_NOOP("Languages", "голландский"),
    QT_TRANSLATE_NOOP("Languages", "нижненемецкий"),
    QT_TRANSLATE_NOOP("Languages", "польский"),
    QT_TRANSLATE_NOOP("Languages", "английский"),
    QT_TRANSLATE_NOOP("Languages", "шведский язык"),
    QT_TRANSLATE_NOOP("Languages", "лужицкий"),
    QT_TRANSLATE_NOOP("Languages", "испанский"),
    QT_TRANSLATE_NOOP("Languages", "чешский"),
    QT_TRANSLATE_NOOP("Languages", "турецкий"),
    QT_TRANSLATE_NOOP("Languages", "венгерский"),
    QT_TRANSLATE_NOOP("Languages", "язык ООН"),
    QT_TRANSLATE_NOOP("Languages", "немецкий \"21\""),
    QT_TRANSLATE_NOOP("Languages", "клингон"),
};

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
