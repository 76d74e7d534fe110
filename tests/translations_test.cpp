// The window's language: our English translation on English desktops, the
// Russian texts everywhere else, and Qt's own texts in the same language.
#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <lirvano/words.h>

#include <string>
#include <vector>

#include "translations.h"

namespace lirvano {
namespace {

const QString ownDirectory = QStringLiteral(":/i18n");

QString qtDirectory() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

// The Undo entry of every edit box's context menu, as Qt's catalogue gives it.
QString qtUndo() { return QCoreApplication::translate("QLineEdit", "&Undo"); }

QString windowText(const char* source) { return QCoreApplication::translate("MainWindow", source); }

bool hasCyrillic(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF) return true;
    return false;
}

class TranslationsTest : public testing::Test {
protected:
    // Every test starts and ends with no translator installed.
    void SetUp() override { removeTranslators(); }
    void TearDown() override { removeTranslators(); }
    static void removeTranslators() { qDeleteAll(qApp->findChildren<QTranslator*>()); }

    // The window as a Russian desktop sees it: the library's captions and our
    // Russian texts as written, Qt's in Russian.
    static void expectRussianWindow() {
        for (const Language& language : languages())
            EXPECT_EQ(languageCaption(language.row).toStdString(), language.caption) << "row " << language.row;
        EXPECT_EQ(windowText("Показать"), QStringLiteral("Показать"));
        EXPECT_EQ(windowText(" до"), QStringLiteral(" до"));
        EXPECT_TRUE(hasCyrillic(qtUndo())) << qtUndo().toStdString();
    }
};

TEST_F(TranslationsTest, TheFirstPreferredLanguageTheWindowHasWins) {
    struct Case {
        QStringList uiLanguages;
        UiLanguage expected;
    };
    const std::vector<Case> cases = {
        {{"en-US", "en-Latn-US", "en"}, UiLanguage::English},
        {{"en-GB", "en-Latn-GB"}, UiLanguage::English},
        {{"ru-RU", "ru-Cyrl-RU", "ru"}, UiLanguage::Russian},
        {{"C"}, UiLanguage::Russian},  // LANG=C
        {{}, UiLanguage::Russian},
        {{"de-DE", "de-Latn-DE", "de"}, UiLanguage::Russian},
        {{"de", "de-DE", "en", "en-US"}, UiLanguage::English},  // LANGUAGE=de:en
        {{"ru", "en"}, UiLanguage::Russian},
        {{"fr", "ru", "en"}, UiLanguage::Russian},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooseUiLanguage(c.uiLanguages), c.expected) << c.uiLanguages.join(u',').toStdString();
}

// LANGUAGE=en is in QLocale's UI languages even under LANG=C; like gettext,
// the window ignores it there.
TEST_F(TranslationsTest, ACOrPosixMessagesLocaleIsSeenWhateverLanguageSays) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        bool plainC;
    };
    const std::vector<Case> cases = {
        {"", "", "", true},
        {"", "", "C", true},
        {"", "", "C.UTF-8", true},
        {"", "", "POSIX", true},
        {"C", "", "en_US.UTF-8", true},
        {"", "C.UTF-8", "en_US.UTF-8", true},
        {"", "", "en_US.UTF-8", false},
        {"", "ru_RU.UTF-8", "C", false},
        {"en_GB.UTF-8", "C", "C", false},
    };
    for (const Case& c : cases) {
        static const Case* current;
        current = &c;
        const bool plainC = messagesLocaleIsC([](const char* name) {
            const std::string n = name;
            return QByteArray(n == "LC_ALL"        ? current->lcAll
                              : n == "LC_MESSAGES" ? current->lcMessages
                                                   : current->lang);
        });
        EXPECT_EQ(plainC, c.plainC) << c.lcAll << "|" << c.lcMessages << "|" << c.lang;
    }
}

TEST_F(TranslationsTest, EnglishDesktopGetsEveryCaptionAndTextInEnglish) {
    ASSERT_EQ(installTranslations(*qApp, {"en-US", "en"}, ownDirectory, qtDirectory()), UiLanguage::English);
    // Each caption is the language's English name, except where that is too
    // wide for the chooser.
    for (const Language& language : languages()) {
        const std::string caption =
            std::string(language.code) == "de-x-order21" ? "German \"21\"" : language.englishName;
        EXPECT_EQ(languageCaption(language.row).toStdString(), caption) << "row " << language.row;
    }
    EXPECT_EQ(windowText("Показать"), QStringLiteral("Show"));
    EXPECT_EQ(windowText("от"), QStringLiteral("from"));
    EXPECT_EQ(windowText(" до"), QStringLiteral(" to"));
    EXPECT_EQ(windowText(" ms"), QStringLiteral(" ms"));
    EXPECT_EQ(qtUndo(), QStringLiteral("&Undo"));
    EXPECT_TRUE(languageCaption(languages().size()).isEmpty());
}

TEST_F(TranslationsTest, OtherDesktopsGetTheRussianWindowWithQtInRussian) {
    for (const QStringList& uiLanguages : {QStringList{"ru-RU", "ru"}, QStringList{"C"}, QStringList{"de-DE", "de"}}) {
        SCOPED_TRACE(uiLanguages.join(u',').toStdString());
        EXPECT_EQ(installTranslations(*qApp, uiLanguages, ownDirectory, qtDirectory()), UiLanguage::Russian);
        expectRussianWindow();
        removeTranslators();
    }
}

TEST_F(TranslationsTest, MissingOrBrokenEnglishFileLeavesTheRussianWindow) {
    QFile real(ownDirectory + QStringLiteral("/lirvano_en.qm"));
    ASSERT_TRUE(real.open(QIODevice::ReadOnly));
    const QByteArray qm = real.readAll();
    ASSERT_GT(qm.size(), 64);

    struct Case {
        const char* name;
        QByteArray bytes;  // the file's content; null: no file
    };
    const std::vector<Case> cases = {
        {"no file", QByteArray()},
        {"not a translation file", QByteArray("Lirvano\n").repeated(40)},
        {"empty file", QByteArray("")},
        {"cut after its header", qm.left(40)},
        {"cut in the middle", qm.left(qm.size() / 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir directory;
        ASSERT_TRUE(directory.isValid());
        if (!c.bytes.isNull()) {
            QFile file(directory.filePath(QStringLiteral("lirvano_en.qm")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        EXPECT_EQ(installTranslations(*qApp, {"en-US", "en"}, directory.path(), qtDirectory()), UiLanguage::Russian);
        expectRussianWindow();
        removeTranslators();
    }
}

}  // namespace
}  // namespace lirvano
