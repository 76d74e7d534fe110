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
#include "form1.h"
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
        form = std::make_unique<TForm1>();
        form->ShowCentred();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    void run(const QString& from, const QString& to) {
        form->Edit1->setText(from);
        form->Edit2->setText(to);
        form->Button1->click();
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

    std::unique_ptr<TForm1> form;
};

TEST_F(WindowTest, StartsWithItsInitialStateAndFirstRunListsTwoHundredRussianRows) {
    EXPECT_EQ(form->windowTitle(), "Lirvano");
    EXPECT_EQ(form->size(), QSize(984, 472));
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(form->Edit1->text(), "1");
    EXPECT_EQ(form->Edit2->text(), "200");
    EXPECT_EQ(form->Label4->text(), "-");
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(form->RadioGroup1->Count(), 23);
    EXPECT_EQ(form->ListBox1->Items().Count(), 0);

    form->Button1->click();

    ASSERT_EQ(form->ListBox2->Items().Count(), 200);
    ASSERT_EQ(form->ListBox1->Items().Count(), 200);
    EXPECT_EQ(rowText(form->ListBox2, 0), "1");
    EXPECT_EQ(rowText(form->ListBox2, 199), "200");
    EXPECT_EQ(rowText(form->ListBox1, 0), "odin ");
    EXPECT_EQ(rowText(form->ListBox1, 199), "dwecti ");
    EXPECT_TRUE(QRegularExpression("^[0-9]+ ms$").match(form->Label4->text()).hasMatch()) << form->Label4->text().toStdString();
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
        EXPECT_EQ(form->Edit1->text(), c.fromAfter);
        EXPECT_EQ(form->Edit2->text(), c.toAfter);
        ASSERT_EQ(form->ListBox2->Items().Count(), c.rows);
        ASSERT_EQ(form->ListBox1->Items().Count(), c.rows);
        EXPECT_EQ(rowText(form->ListBox2, 0), std::to_string(c.first));
        EXPECT_EQ(rowText(form->ListBox2, c.rows - 1), std::to_string(c.first + c.rows - 1));
        EXPECT_EQ(rowText(form->ListBox1, c.rows - 1),
                  test::utf8(test::convert(RussianWords, c.first + c.rows - 1)));
    }
}

TEST_F(WindowTest, EnterAnywhereInTheWindowPressesTheButton) {
    form->Edit1->setFocus();
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    EXPECT_EQ(form->ListBox1->Items().Count(), 200);

    form->Edit2->setText("3");
    QTest::keyClick(form->RadioGroup1->Item(0), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(form->ListBox1->Items().Count(), 3);
}

TEST_F(WindowTest, TheRunAndNotTheRadioChoiceSetsTheListFont) {
    run("1", "10");
    const QFont before = form->ListBox1->font();
    EXPECT_EQ(before.family(), "Orvik05r");
    EXPECT_EQ(before.pointSize(), 10);

    // Japanese is the one row at nine points.
    const int japanese = 7;
    form->RadioGroup1->SetItemIndex(japanese);
    EXPECT_EQ(form->ListBox1->font(), before);
    EXPECT_EQ(form->ListBox1->Items().Count(), 10);
    EXPECT_EQ(rowText(form->ListBox1, 0), "odin ");

    if (LanguageTable[japanese].converter != nullptr) {
        form->Button1->click();
        EXPECT_EQ(form->ListBox1->font().family(), "Orvik08b");
        EXPECT_EQ(form->ListBox1->font().pointSize(), 9);
    }
    form->RadioGroup1->SetItemIndex(0);
    form->Button1->click();
    EXPECT_EQ(form->ListBox1->font().family(), "Orvik05r");
    EXPECT_EQ(form->ListBox1->font().pointSize(), 10);
}

TEST_F(WindowTest, WordsListIsTwelvePixelsTallerThanTheDigitsListTrimmedToWholeRows) {
    run("1", "10");
    const int frame = 2 * form->ListBox1->frameWidth();
    EXPECT_LE(form->ListBox1->height(), form->ListBox2->height() + 12);
    EXPECT_GT(form->ListBox1->height(), form->ListBox2->height() + 12 - form->ListBox1->RowHeight());
    EXPECT_EQ((form->ListBox1->height() - frame) % form->ListBox1->RowHeight(), 0);
    EXPECT_EQ((form->ListBox2->height() - frame) % form->ListBox2->RowHeight(), 0);
}

TEST_F(WindowTest, WheelAndScrollBarCoupleTheTopRowsBothWays) {
    run("1", "1000");
    waitForScrollRange(form->ListBox1);
    waitForScrollRange(form->ListBox2);

    turnWheel(form->ListBox1, 2);
    EXPECT_GT(form->ListBox1->TopIndex(), 0);
    EXPECT_EQ(form->ListBox2->TopIndex(), form->ListBox1->TopIndex());

    const int before = form->ListBox2->TopIndex();
    turnWheel(form->ListBox2, 5);
    EXPECT_GT(form->ListBox2->TopIndex(), before);
    EXPECT_EQ(form->ListBox1->TopIndex(), form->ListBox2->TopIndex());

    // Dragging the thumb, then clicking the trough and an arrow.
    QScrollBar* bar2 = form->ListBox2->verticalScrollBar();
    bar2->setSliderDown(true);
    bar2->setSliderPosition(400);
    bar2->setSliderDown(false);
    EXPECT_EQ(form->ListBox2->TopIndex(), 400);
    EXPECT_EQ(form->ListBox1->TopIndex(), 400);

    QScrollBar* bar1 = form->ListBox1->verticalScrollBar();
    bar1->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_GT(form->ListBox1->TopIndex(), 400);
    EXPECT_EQ(form->ListBox2->TopIndex(), form->ListBox1->TopIndex());
    bar1->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(form->ListBox2->TopIndex(), form->ListBox1->TopIndex());
}

TEST_F(WindowTest, ProgrammaticScrollingSendsNoScrollMessage) {
    run("1", "1000");
    waitForScrollRange(form->ListBox1);
    form->ListBox1->SetTopIndex(300);
    EXPECT_EQ(form->ListBox1->TopIndex(), 300);
    EXPECT_EQ(form->ListBox2->TopIndex(), 0);
}

TEST_F(WindowTest, SelectionIsMirroredBothWaysAndBroughtIntoView) {
    run("1", "1000");
    waitForScrollRange(form->ListBox1);
    waitForScrollRange(form->ListBox2);

    // A click on row 5 of the digits list.
    const QModelIndex five = form->ListBox2->model()->index(5, 0);
    QTest::mouseClick(form->ListBox2->viewport(), Qt::LeftButton, {},
                      form->ListBox2->visualRect(five).center());
    EXPECT_EQ(form->ListBox2->ItemIndex(), 5);
    EXPECT_EQ(form->ListBox1->ItemIndex(), 5);

    // Arrow keys in the words list, far enough to scroll the other list too.
    form->ListBox1->setFocus();
    for (int i = 0; i < 40; ++i) QTest::keyClick(form->ListBox1, Qt::Key_Down);
    EXPECT_EQ(form->ListBox1->ItemIndex(), 45);
    EXPECT_EQ(form->ListBox2->ItemIndex(), 45);
    const QRect shown = form->ListBox2->viewport()->rect();
    EXPECT_TRUE(shown.contains(form->ListBox2->visualRect(form->ListBox2->model()->index(45, 0))));

    // Selecting in code raises no click: the other list keeps its row.
    form->ListBox1->SetItemIndex(7);
    EXPECT_EQ(form->ListBox2->ItemIndex(), 45);
}

TEST_F(WindowTest, ANewRunReplacesBothListsWhole) {
    run("1", "300");
    run("7", "9");
    ASSERT_EQ(form->ListBox2->Items().Count(), 3);
    EXPECT_EQ(rowText(form->ListBox2, 0), "7");
    EXPECT_EQ(form->ListBox1->model()->rowCount(), 3);
}

TEST_F(WindowTest, CopiesRowsAsDigitsTabAndRealWords) {
    run("999", "1001");
    QGuiApplication::clipboard()->clear();

    // Ctrl+C copies the selected row, from either list.
    form->ListBox2->setFocus();
    QTest::mouseClick(form->ListBox2->viewport(), Qt::LeftButton, {},
                      form->ListBox2->visualRect(form->ListBox2->model()->index(1, 0)).center());
    QTest::keyClick(form->ListBox2, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("1000\tодна тысяча\n"));

    form->ListBox1->setFocus();
    QTest::keyClick(form->ListBox1, Qt::Key_Down);
    QTest::keyClick(form->ListBox1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("1001\tодна тысяча один\n"));

    // The context menu's "Копировать всё" copies every row, in the language of the run.
    form->RadioGroup1->SetItemIndex(2);  // chosen but not run: the rows stay Russian
    QAction* copyAll = nullptr;
    for (QAction* action : form->ListBox1->actions())
        if (action->text() == QString::fromUtf8("Копировать всё")) copyAll = action;
    ASSERT_NE(copyAll, nullptr);
    EXPECT_EQ(form->ListBox1->contextMenuPolicy(), Qt::ActionsContextMenu);
    copyAll->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QString::fromUtf8("999\tдевятьсот девяносто девять\n1000\tодна тысяча\n1001\tодна тысяча один\n"));

    // Copying changes nothing in the lists.
    EXPECT_EQ(form->ListBox1->ItemIndex(), 2);
    EXPECT_EQ(form->ListBox2->ItemIndex(), 2);
    EXPECT_EQ(rowText(form->ListBox1, 1), "odna tßcäya ");
}

}  // namespace
}  // namespace lirvano
