// Registration of the script fonts, watched through replaceable font services.
#include <QFontInfo>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_window.h"
#include "language_table.h"
#include "resources.h"
#include "script_fonts.h"

namespace lirvano {
namespace {

// Records what the registration asks of the platform.
struct Recorder {
    QStringList systemFamilies;
    std::vector<std::string> loaded;   // resource names asked for
    std::vector<int> removed;          // handles given back
    int nextHandle = 100;

    FontServices services() {
        FontServices s;
        s.families = [this] { return systemFamilies; };
        s.loadResource = [this](const QString& type, const QString& name) {
            EXPECT_EQ(type, "RT_RCDATA");
            loaded.push_back(name.toStdString());
            return platform::LoadResource(type, name);
        };
        s.add = [this](const QByteArray& data) {
            EXPECT_FALSE(data.isEmpty()) << "font resource not found";
            return nextHandle++;
        };
        s.remove = [this](platform::FontHandle h) { removed.push_back(h); };
        return s;
    }
};

TEST(ScriptFontSlots, RegistersEachMissingFamilyOnceInSlotOrderAndRemovesItAtClose) {
    struct Case {
        const char* name;
        QStringList installed;
        std::vector<std::string> registered;
    };
    const Case cases[] = {
        {"none installed", {"DejaVu Sans"}, {"orvik05r", "orvik05x", "orvik05g", "orvik08b"}},
        {"all installed", {"Orvik08b", "Orvik05g", "Orvik05x", "Orvik05r"}, {}},
        {"only Orvik05x", {"Arial", "Orvik05x"}, {"orvik05r", "orvik05g", "orvik08b"}},
        {"names compared without case", {"ORVIK05R", "orvik05g"}, {"orvik05x", "orvik08b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder recorder;
        recorder.systemFamilies = c.installed;
        ScriptFontSet set(recorder.services());

        set.Activate();
        EXPECT_EQ(recorder.loaded, c.registered);
        // Coming back to the window registers nothing further.
        set.Activate();
        set.Activate();
        EXPECT_EQ(recorder.loaded, c.registered);

        set.Close();
        std::vector<int> expectedRemovals;
        for (std::size_t i = 0; i < c.registered.size(); ++i) expectedRemovals.push_back(100 + static_cast<int>(i));
        EXPECT_EQ(recorder.removed, expectedRemovals);
    }
}

TEST(ScriptFontSlots, AFamilyInstalledLaterIsLookedUpAgainButARegisteredSlotIsLeftAlone) {
    Recorder recorder;
    recorder.systemFamilies = {"Orvik05r"};
    ScriptFontSet set(recorder.services());
    set.Activate();
    EXPECT_FALSE(set.Slots()[0].registered);
    EXPECT_TRUE(set.Slots()[1].registered);

    recorder.systemFamilies = {"Orvik05r", "Orvik05x", "Orvik05g", "Orvik08b"};
    set.Activate();
    EXPECT_TRUE(set.Slots()[1].registered);  // ours stays ours until close
    EXPECT_EQ(recorder.loaded.size(), 3u);
    set.Close();
    EXPECT_EQ(recorder.removed.size(), 3u);
}

TEST(Resources, AreFoundByTypeAndNameWhateverTheCase) {
    for (const char* name : {"orvik05r", "ORVIK05X", "Orvik05g", "orvik08B"}) {
        EXPECT_FALSE(platform::LoadResource("RT_RCDATA", name).isEmpty()) << name;
        EXPECT_FALSE(platform::LoadResource("rt_rcdata", name).isEmpty()) << name;
    }
    EXPECT_TRUE(platform::LoadResource("RT_RCDATA", "orvik05q").isEmpty());
    EXPECT_TRUE(platform::LoadResource("RT_FONT", "orvik05r").isEmpty());
    EXPECT_TRUE(platform::FindResource("RT_RCDATA", "").isEmpty());
}

// The real thing: the window registers the fonts on activation and each script
// row's list shows in its own font, not a substitute.
TEST(ScriptFontSlots, WindowShowsEachScriptRowInItsOwnFont) {
    MainWindow window;
    window.ShowCentred();
    window.activateWindow();
    window.windowActivated();
    EXPECT_TRUE(window.wordsList->DoubleBuffered());
    EXPECT_TRUE(window.digitsList->DoubleBuffered());
    window.fromEdit->setText("1");
    window.toEdit->setText("3");
    for (std::size_t row = 0; row < LanguageTable.size(); ++row) {
        const std::string font = LanguageTable[row].fontName;
        if (font.rfind("Orvik", 0) != 0) continue;
        window.languageChooser->SetItemIndex(static_cast<int>(row));
        window.showNumbers();
        EXPECT_EQ(QFontInfo(window.wordsList->font()).family().toStdString(), font) << "row " << row;
    }
}

TEST(ScriptFontSlots, WordsListShowsTheSoftHyphenAsTheLetterItStandsFor) {
    MainWindow window;
    const int czech = 17;
    window.languageChooser->SetItemIndex(czech);
    window.fromEdit->setText("6");
    window.toEdit->setText("6");
    window.showNumbers();
    ASSERT_EQ(window.wordsList->Items().Count(), 1);
    EXPECT_EQ(window.wordsList->Items()[0][0], u'\u00AD');  // the row keeps the converter's text
    const QString shown = window.wordsList->model()->index(0, 0).data().toString();
    EXPECT_EQ(shown.at(0), QChar(0x0161));
    EXPECT_EQ(shown.mid(1), QString::fromStdU16String(window.wordsList->Items()[0].substr(1)));
}

}  // namespace
}  // namespace lirvano
