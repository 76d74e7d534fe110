// Registration of the script fonts: watched through a stand-in font database,
// and for real in the window.
#include <QDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <lirvano/words.h>

#include "about_dialog.h"
#include "language_fonts.h"
#include "main_window.h"
#include "script_fonts.h"
#include "window_parts.h"

namespace lirvano {
namespace {

// Records what the registration asks of the font database.
struct Recorder {
    QStringList systemFamilies;
    QStringList failing;             // files that cannot be added
    std::vector<std::string> added;  // files asked for, in order
    std::vector<int> removed;        // ids given back
    int nextId = 100;

    FontDatabase database() {
        FontDatabase d;
        d.families = [this] { return systemFamilies; };
        d.add = [this](const QString& file) {
            added.push_back(file.toStdString());
            return failing.contains(file) ? -1 : nextId++;
        };
        d.remove = [this](int id) { removed.push_back(id); };
        return d;
    }
};

TEST(ScriptFontRegistry, AddsEachMissingFamilyOnceInOrderAndRemovesItAtClose) {
    struct Case {
        const char* name;
        QStringList installed;
        std::vector<std::string> added;
    };
    const Case cases[] = {
        {"none installed",
         {"DejaVu Sans"},
         {":/fonts/Orvik05r.ttf", ":/fonts/Orvik05x.ttf", ":/fonts/Orvik05g.ttf", ":/fonts/Orvik08b.ttf"}},
        {"all installed", {"Orvik08b", "Orvik05g", "Orvik05x", "Orvik05r"}, {}},
        {"only Orvik05x",
         {"Arial", "Orvik05x"},
         {":/fonts/Orvik05r.ttf", ":/fonts/Orvik05g.ttf", ":/fonts/Orvik08b.ttf"}},
        {"names compared without case", {"ORVIK05R", "orvik05g"}, {":/fonts/Orvik05x.ttf", ":/fonts/Orvik08b.ttf"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder recorder;
        recorder.systemFamilies = c.installed;
        ScriptFontRegistry registry(recorder.database());

        registry.registerMissing();
        EXPECT_EQ(recorder.added, c.added);
        // Every later run registers nothing further.
        registry.registerMissing();
        registry.registerMissing();
        EXPECT_EQ(recorder.added, c.added);
        EXPECT_TRUE(registry.failed().isEmpty());

        registry.removeRegistered();
        std::vector<int> expectedRemovals;
        for (std::size_t i = 0; i < c.added.size(); ++i) expectedRemovals.push_back(100 + static_cast<int>(i));
        EXPECT_EQ(recorder.removed, expectedRemovals);
    }
}

// A window opened after the first one closed registers what it needs again,
// and leaves alone a family that the system has meanwhile.
TEST(ScriptFontRegistry, AfterRemovalAFamilyTheSystemHasIsNotAddedAgain) {
    Recorder recorder;
    recorder.systemFamilies = {"Orvik05r"};
    ScriptFontRegistry registry(recorder.database());
    registry.registerMissing();
    EXPECT_FALSE(registry.isRegistered("Orvik05r"));
    EXPECT_TRUE(registry.isRegistered("Orvik05x"));
    registry.removeRegistered();
    EXPECT_FALSE(registry.isRegistered("Orvik05x"));

    recorder.systemFamilies = {"Orvik05r", "Orvik05x", "Orvik05g"};
    registry.registerMissing();
    EXPECT_EQ(recorder.added.size(), 4u);  // three, then Orvik08b alone
    EXPECT_EQ(recorder.added.back(), ":/fonts/Orvik08b.ttf");
    registry.removeRegistered();
    EXPECT_EQ(recorder.removed, (std::vector<int>{100, 101, 102, 103}));
}

QStringList warnings;
void keepWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg) warnings << message;
}

// A font that cannot be added is said on stderr (Qt's warning) and in the
// About box; the others are registered, and nothing is removed for it.
TEST(ScriptFontRegistry, AFontThatCannotBeAddedIsReportedAndNotRemoved) {
    Recorder recorder;
    recorder.failing = {":/fonts/Orvik05g.ttf"};
    ScriptFontRegistry registry(recorder.database());
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
    registry.registerMissing();
    qInstallMessageHandler(previous);

    EXPECT_EQ(recorder.added.size(), 4u);
    EXPECT_EQ(registry.failed(), QStringList{"Orvik05g"});
    EXPECT_FALSE(registry.isRegistered("Orvik05g"));
    EXPECT_TRUE(registry.isRegistered("Orvik08b"));
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains("Orvik05g")) << warnings[0].toStdString();

    const std::unique_ptr<QDialog> about(createAboutDialog(nullptr, registry.failed()));
    const QString text = about->findChild<QLabel*>(QStringLiteral("aboutText"))->text();
    EXPECT_TRUE(text.contains("Orvik05g")) << text.toStdString();
    const std::unique_ptr<QDialog> plain(createAboutDialog(nullptr, {}));
    EXPECT_FALSE(plain->findChild<QLabel*>(QStringLiteral("aboutText"))->text().contains("Orvik"));

    registry.removeRegistered();
    EXPECT_EQ(recorder.removed, (std::vector<int>{100, 101, 102}));
}

struct ExpectedFont {
    const char* code;
    const char* family;
    int pointSize;
};

// Without a window manager the window may never be activated: the fonts are
// there by the time a run in a script font fills the list, activation or not.
TEST(ScriptFontsInTheWindow, AreRegisteredForTheFirstRunWithoutAnyActivation) {
    scriptFonts().removeRegistered();  // as a closed window leaves them
    ASSERT_FALSE(QFontDatabase::families().contains("Orvik05r"));
    MainWindow window;  // never shown, never activated
    parts(window).languageChooser->setCurrentRow(0);
    parts(window).fromEdit->setText("1");
    parts(window).toEdit->setText("3");
    window.showNumbers();
    EXPECT_TRUE(QFontDatabase::families().contains("Orvik05r"));
    EXPECT_EQ(QFontInfo(parts(window).wordsList->font()).family().toStdString(), "Orvik05r");
}

// The real thing: each row's list shows in its own font, a script font itself
// and not a substitute.
TEST(ScriptFontsInTheWindow, EachRowShowsInItsOwnFont) {
    const ExpectedFont scriptRows[] = {
        {"ru", "Orvik05r", 10},  {"el", "Orvik05g", 10}, {"ja", "Orvik08b", 9},  {"pl", "Orvik05x", 10},
        {"hsb", "Orvik05x", 10}, {"cs", "Orvik05x", 10}, {"tr", "Orvik05x", 10}, {"hu", "Orvik05x", 10},
    };
    MainWindow window;
    window.showCentred();
    parts(window).fromEdit->setText("1");
    parts(window).toEdit->setText("3");
    for (const Language& language : languages()) {
        SCOPED_TRACE(language.code);
        // Verdana by the name of what stands for it here.
        const std::string ordinary = ordinaryFamily().toStdString();
        ExpectedFont expected{language.code, ordinary.c_str(), 10};
        for (const ExpectedFont& e : scriptRows)
            if (std::string(e.code) == language.code) expected = e;
        parts(window).languageChooser->setCurrentRow(language.row);
        window.showNumbers();
        EXPECT_EQ(parts(window).wordsList->font().family().toStdString(), expected.family);
        EXPECT_EQ(parts(window).wordsList->font().pointSize(), expected.pointSize);
        if (std::string(expected.family) != ordinary) {
            EXPECT_EQ(QFontInfo(parts(window).wordsList->font()).family().toStdString(), expected.family);
        }
    }
}

TEST(ScriptFontsInTheWindow, TheSoftHyphenShowsAsTheLetterItStandsFor) {
    MainWindow window;
    parts(window).languageChooser->setCurrentRow(findLanguage("cs")->row);
    parts(window).fromEdit->setText("6");
    parts(window).toEdit->setText("6");
    window.showNumbers();
    ASSERT_EQ(parts(window).run->rows(), 1);
    const std::string_view stored = parts(window).run->storedWords(0);
    ASSERT_EQ(stored.substr(0, 2), "\xC2\xAD");  // the run keeps the converter's text
    const QString shown =
        parts(window).wordsList->model()->index(0, parts(window).wordsList->modelColumn()).data().toString();
    EXPECT_EQ(shown.at(0), QChar(0x0161));
    EXPECT_EQ(shown.mid(1), QString::fromUtf8(stored.substr(2).data(), static_cast<qsizetype>(stored.size() - 2)));
}

}  // namespace
}  // namespace lirvano
