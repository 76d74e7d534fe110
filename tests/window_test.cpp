// The window driven as a user drives it, offscreen.
#include <QAction>
#include <QClipboard>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "converters.h"
#include "main_window.h"
#include "language_table.h"
#include "test_text.h"

namespace lirvano {
namespace {

std::string rowText(const platform::ListBox* list, int row) {
    return test::utf8(list->Items()[row]);
}

class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<MainWindow>();
        window->ShowCentred();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void run(const QString& from, const QString& to) {
        window->fromEdit->setText(from);
        window->toEdit->setText(to);
        window->showButton->click();
    }

    // Rows are laid out lazily after a fill: wait until the list can scroll.
    static void waitForScrollRange(platform::ListBox* list) {
        ASSERT_TRUE(QTest::qWaitFor([list] { return list->verticalScrollBar()->maximum() > 0; }, 2000));
    }

    static void turnWheel(platform::ListBox* list, int notches) {
        const QPointF at(10, 10);
        QWheelEvent wheel(at, list->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list->viewport(), &wheel);
    }

    std::unique_ptr<MainWindow> window;
};

TEST_F(WindowTest, StartsWithItsInitialStateAndFirstRunListsTwoHundredRussianRows) {
    EXPECT_EQ(window->windowTitle(), "Lirvano");
    EXPECT_EQ(window->size(), QSize(984, 472));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window->fromEdit->text(), "1");
    EXPECT_EQ(window->toEdit->text(), "200");
    EXPECT_EQ(window->timeLabel->text(), "-");
    EXPECT_EQ(window->languageChooser->ItemIndex(), 0);
    EXPECT_EQ(window->languageChooser->Count(), 23);
    EXPECT_EQ(window->wordsList->Items().Count(), 0);

    window->showButton->click();

    ASSERT_EQ(window->digitsList->Items().Count(), 200);
    ASSERT_EQ(window->wordsList->Items().Count(), 200);
    EXPECT_EQ(rowText(window->digitsList, 0), "1");
    EXPECT_EQ(rowText(window->digitsList, 199), "200");
    EXPECT_EQ(rowText(window->wordsList, 0), "odin ");
    EXPECT_EQ(rowText(window->wordsList, 199), "dwecti ");
    EXPECT_TRUE(QRegularExpression("^[0-9]+ ms$").match(window->timeLabel->text()).hasMatch()) << window->timeLabel->text().toStdString();
}

TEST_F(WindowTest, RunRewritesBoundsOutOfRangeAndCapsTheRange) {
    struct Case {
        QString from, to;         // as typed
        QString fromAfter, toAfter;
        int first, rows;
    };
    const Case cases[] = {
        {"0", "200", "1", "200", 1, 200},
        {"abc", "3", "1", "3", 1, 3},
        {"-3", "3", "1", "3", 1, 3},
        {"42 ", "50", "1", "50", 1, 50},            // a trailing blank is not a number
        {"1000000000", "2", "1", "2", 1, 2},
        {"1", "", "1", "25000", 1, 25000},
        {"1", "abc", "1", "25000", 1, 25000},
        {"10", "100000", "10", "25009", 10, 25000},
        {"1", "25000", "1", "25000", 1, 25000},
        {"1", "25001", "1", "25000", 1, 25000},
        {"500", "200", "500", "200", 500, 1},        // from above to: the one row for from
        {"999999999", "999999999", "999999999", "999999999", 999999999, 1},
        {"999999999", "abc", "999999999", "25000", 999999999, 1},
        {" 42", "$2A", " 42", "$2A", 42, 1},        // valid texts stay as typed
        {"0x10", "X11", "0x10", "X11", 16, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(("from \"" + c.from + "\" to \"" + c.to + "\"").toStdString());
        run(c.from, c.to);
        EXPECT_EQ(window->fromEdit->text(), c.fromAfter);
        EXPECT_EQ(window->toEdit->text(), c.toAfter);
        ASSERT_EQ(window->digitsList->Items().Count(), c.rows);
        ASSERT_EQ(window->wordsList->Items().Count(), c.rows);
        EXPECT_EQ(rowText(window->digitsList, 0), std::to_string(c.first));
        EXPECT_EQ(rowText(window->digitsList, c.rows - 1), std::to_string(c.first + c.rows - 1));
        EXPECT_EQ(rowText(window->wordsList, c.rows - 1),
                  test::utf8(test::convert(RussianWords, c.first + c.rows - 1)));
    }
}

TEST_F(WindowTest, EnterAnywhereInTheWindowPressesTheButton) {
    window->fromEdit->setFocus();
    QTest::keyClick(window->fromEdit, Qt::Key_Return);
    EXPECT_EQ(window->wordsList->Items().Count(), 200);

    window->toEdit->setText("3");
    QTest::keyClick(window->languageChooser->Item(0), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(window->wordsList->Items().Count(), 3);
}

TEST_F(WindowTest, TheRunAndNotTheRadioChoiceSetsTheListFont) {
    run("1", "10");
    const QFont before = window->wordsList->font();
    EXPECT_EQ(before.family(), "Orvik05r");
    EXPECT_EQ(before.pointSize(), 10);

    // Japanese is the one row at nine points.
    const int japanese = 7;
    window->languageChooser->SetItemIndex(japanese);
    EXPECT_EQ(window->wordsList->font(), before);
    EXPECT_EQ(window->wordsList->Items().Count(), 10);
    EXPECT_EQ(rowText(window->wordsList, 0), "odin ");

    if (LanguageTable[japanese].converter != nullptr) {
        window->showButton->click();
        EXPECT_EQ(window->wordsList->font().family(), "Orvik08b");
        EXPECT_EQ(window->wordsList->font().pointSize(), 9);
    }
    window->languageChooser->SetItemIndex(0);
    window->showButton->click();
    EXPECT_EQ(window->wordsList->font().family(), "Orvik05r");
    EXPECT_EQ(window->wordsList->font().pointSize(), 10);
}

TEST_F(WindowTest, WordsListIsTwelvePixelsTallerThanTheDigitsListTrimmedToWholeRows) {
    run("1", "10");
    const int frame = 2 * window->wordsList->frameWidth();
    EXPECT_LE(window->wordsList->height(), window->digitsList->height() + 12);
    EXPECT_GT(window->wordsList->height(), window->digitsList->height() + 12 - window->wordsList->RowHeight());
    EXPECT_EQ((window->wordsList->height() - frame) % window->wordsList->RowHeight(), 0);
    EXPECT_EQ((window->digitsList->height() - frame) % window->digitsList->RowHeight(), 0);
}

TEST_F(WindowTest, WheelAndScrollBarCoupleTheTopRowsBothWays) {
    run("1", "1000");
    waitForScrollRange(window->wordsList);
    waitForScrollRange(window->digitsList);

    turnWheel(window->wordsList, 2);
    EXPECT_GT(window->wordsList->TopIndex(), 0);
    EXPECT_EQ(window->digitsList->TopIndex(), window->wordsList->TopIndex());

    const int before = window->digitsList->TopIndex();
    turnWheel(window->digitsList, 5);
    EXPECT_GT(window->digitsList->TopIndex(), before);
    EXPECT_EQ(window->wordsList->TopIndex(), window->digitsList->TopIndex());

    // Dragging the thumb, then clicking the trough and an arrow.
    QScrollBar* bar2 = window->digitsList->verticalScrollBar();
    bar2->setSliderDown(true);
    bar2->setSliderPosition(400);
    bar2->setSliderDown(false);
    EXPECT_EQ(window->digitsList->TopIndex(), 400);
    EXPECT_EQ(window->wordsList->TopIndex(), 400);

    QScrollBar* bar1 = window->wordsList->verticalScrollBar();
    bar1->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_GT(window->wordsList->TopIndex(), 400);
    EXPECT_EQ(window->digitsList->TopIndex(), window->wordsList->TopIndex());
    bar1->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(window->digitsList->TopIndex(), window->wordsList->TopIndex());
}

TEST_F(WindowTest, ProgrammaticScrollingSendsNoScrollMessage) {
    run("1", "1000");
    waitForScrollRange(window->wordsList);
    window->wordsList->SetTopIndex(300);
    EXPECT_EQ(window->wordsList->TopIndex(), 300);
    EXPECT_EQ(window->digitsList->TopIndex(), 0);
}

TEST_F(WindowTest, SelectionIsMirroredBothWaysAndBroughtIntoView) {
    run("1", "1000");
    waitForScrollRange(window->wordsList);
    waitForScrollRange(window->digitsList);

    // A click on row 5 of the digits list.
    const QModelIndex five = window->digitsList->model()->index(5, 0);
    QTest::mouseClick(window->digitsList->viewport(), Qt::LeftButton, {},
                      window->digitsList->visualRect(five).center());
    EXPECT_EQ(window->digitsList->ItemIndex(), 5);
    EXPECT_EQ(window->wordsList->ItemIndex(), 5);

    // Arrow keys in the words list, far enough to scroll the other list too.
    window->wordsList->setFocus();
    for (int i = 0; i < 40; ++i) QTest::keyClick(window->wordsList, Qt::Key_Down);
    EXPECT_EQ(window->wordsList->ItemIndex(), 45);
    EXPECT_EQ(window->digitsList->ItemIndex(), 45);
    const QRect shown = window->digitsList->viewport()->rect();
    EXPECT_TRUE(shown.contains(window->digitsList->visualRect(window->digitsList->model()->index(45, 0))));

    // Selecting in code raises no click: the other list keeps its row.
    window->wordsList->SetItemIndex(7);
    EXPECT_EQ(window->digitsList->ItemIndex(), 45);
}

TEST_F(WindowTest, ANewRunReplacesBothListsWhole) {
    run("1", "300");
    run("7", "9");
    ASSERT_EQ(window->digitsList->Items().Count(), 3);
    EXPECT_EQ(rowText(window->digitsList, 0), "7");
    EXPECT_EQ(window->wordsList->model()->rowCount(), 3);
}

TEST_F(WindowTest, CopiesRowsAsDigitsTabAndRealWords) {
    run("999", "1001");
    QGuiApplication::clipboard()->clear();

    // Ctrl+C copies the selected row, from either list.
    window->digitsList->setFocus();
    QTest::mouseClick(window->digitsList->viewport(), Qt::LeftButton, {},
                      window->digitsList->visualRect(window->digitsList->model()->index(1, 0)).center());
    QTest::keyClick(window->digitsList, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("1000\tодна тысяча\n"));

    window->wordsList->setFocus();
    QTest::keyClick(window->wordsList, Qt::Key_Down);
    QTest::keyClick(window->wordsList, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("1001\tодна тысяча один\n"));

    // The context menu's "Копировать всё" copies every row, in the language of the run.
    window->languageChooser->SetItemIndex(2);  // chosen but not run: the rows stay Russian
    QAction* copyAll = nullptr;
    for (QAction* action : window->wordsList->actions())
        if (action->text() == QString::fromUtf8("Копировать всё")) copyAll = action;
    ASSERT_NE(copyAll, nullptr);
    EXPECT_EQ(window->wordsList->contextMenuPolicy(), Qt::ActionsContextMenu);
    copyAll->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QString::fromUtf8("999\tдевятьсот девяносто девять\n1000\tодна тысяча\n1001\tодна тысяча один\n"));

    // Copying changes nothing in the lists.
    EXPECT_EQ(window->wordsList->ItemIndex(), 2);
    EXPECT_EQ(window->digitsList->ItemIndex(), 2);
    EXPECT_EQ(rowText(window->wordsList, 1), "odna tßcäya ");
}

}  // namespace
}  // namespace lirvano
