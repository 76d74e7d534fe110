// The window driven as a user drives it, offscreen.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPalette>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QWheelEvent>

#include <gtest/gtest.h>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#endif

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <lirvano/words.h>

#include "main_window.h"
#include "translations.h"
#include "window_parts.h"

namespace lirvano {
namespace {

// A row's digits as the digits list shows them.
std::string digitsText(const MainWindow& window, int row) {
    return parts(window).run->index(row, RunModel::DigitsColumn).data().toString().toStdString();
}

// A row's words as the run stores them.
std::string storedText(const MainWindow& window, int row) { return std::string(parts(window).run->storedWords(row)); }

std::string russianStored(std::int32_t n) { return spellStored(*findLanguage("ru"), n); }

class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<MainWindow>();
        window->showCentred();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void run(const QString& from, const QString& to) {
        parts(window).fromEdit->setText(from);
        parts(window).toEdit->setText(to);
        parts(window).showButton->click();
    }

    // Rows are laid out lazily after a fill: wait until the list can scroll.
    static void waitForScrollRange(RunList* list) {
        ASSERT_TRUE(QTest::qWaitFor([list] { return list->verticalScrollBar()->maximum() > 0; }, 2000));
    }

    static void turnWheel(RunList* list, int notches) {
        const QPointF at(10, 10);
        QWheelEvent wheel(at, list->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list->viewport(), &wheel);
    }

    std::unique_ptr<MainWindow> window;
};

TEST_F(WindowTest, StartsWithItsInitialStateAndFirstRunListsTwoHundredRussianRows) {
    EXPECT_EQ(window->windowTitle(), "Lirvano");
    // The offscreen screen (800 x 600) is narrower than the designed 984 x 472:
    // the window opens as wide as the screen holds.
    const QRect area = window->screen()->availableGeometry();
    EXPECT_EQ(window->frameGeometry().width(), area.width());
    EXPECT_EQ(window->height(), 472);
    EXPECT_EQ(parts(window).fromEdit->text(), "1");
    EXPECT_EQ(parts(window).toEdit->text(), "200");
    EXPECT_EQ(parts(window).timeLabel->text(), "-");
    EXPECT_EQ(parts(window).languageChooser->currentRow(), 0);
    EXPECT_EQ(parts(window).languageChooser->count(), static_cast<int>(languages().size()));
    EXPECT_EQ(parts(window).run->rows(), 0);
    EXPECT_EQ(parts(window).digitsList->model()->rowCount(), 0);

    parts(window).showButton->click();

    ASSERT_EQ(parts(window).run->rows(), 200);
    ASSERT_EQ(parts(window).digitsList->model()->rowCount(), 200);
    ASSERT_EQ(parts(window).wordsList->model()->rowCount(), 200);
    EXPECT_EQ(digitsText(*window, 0), "1");
    EXPECT_EQ(digitsText(*window, 199), "200");
    EXPECT_EQ(storedText(*window, 0), "odin ");
    EXPECT_EQ(storedText(*window, 199), "dwecti ");
    EXPECT_TRUE(QRegularExpression("^[0-9]+ ms$").match(parts(window).timeLabel->text()).hasMatch())
        << parts(window).timeLabel->text().toStdString();
}

TEST_F(WindowTest, RunRewritesBoundsOutOfRangeAndCapsTheRange) {
    struct Case {
        QString from, to;  // as typed
        QString fromAfter, toAfter;
        int first, rows;
    };
    const Case cases[] = {
        {"0", "200", "1", "200", 1, 200},
        {"abc", "3", "1", "3", 1, 3},
        {"-3", "3", "1", "3", 1, 3},
        {"42 ", "50", "1", "50", 1, 50},  // a trailing blank is not a number
        {"1000000000", "2", "1", "2", 1, 2},
        {"1", "", "1", "25000", 1, 25000},
        {"1", "abc", "1", "25000", 1, 25000},
        {"10", "100000", "10", "25009", 10, 25000},
        {"1", "25000", "1", "25000", 1, 25000},
        {"1", "25001", "1", "25000", 1, 25000},
        {"500", "200", "500", "200", 500, 1},  // from above to: the one row for from
        {"999999999", "999999999", "999999999", "999999999", 999999999, 1},
        {"999999999", "abc", "999999999", "25000", 999999999, 1},
        {" 42", "$2A", " 42", "$2A", 42, 1},  // valid texts stay as typed
        {"0x10", "X11", "0x10", "X11", 16, 2},
        // Words of the chosen language (Russian) are read and shown in digits.
        {"сто", "Сто Двадцать", "100", "120", 100, 21},
        {"девятьсот девяносто девять миллионов", "ноль", "999000000", "25000", 999000000, 1},
        {"one", "двести", "1", "200", 1, 200},  // not Russian words: corrected as before
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(("from \"" + c.from + "\" to \"" + c.to + "\"").toStdString());
        run(c.from, c.to);
        EXPECT_EQ(parts(window).fromEdit->text(), c.fromAfter);
        EXPECT_EQ(parts(window).toEdit->text(), c.toAfter);
        ASSERT_EQ(parts(window).run->rows(), c.rows);
        EXPECT_EQ(digitsText(*window, 0), std::to_string(c.first));
        EXPECT_EQ(digitsText(*window, c.rows - 1), std::to_string(c.first + c.rows - 1));
        EXPECT_EQ(storedText(*window, c.rows - 1), russianStored(c.first + c.rows - 1));
    }
}

TEST_F(WindowTest, EnterAnywhereInTheWindowPressesTheButton) {
    parts(window).fromEdit->setFocus();
    QTest::keyClick(parts(window).fromEdit, Qt::Key_Return);
    EXPECT_EQ(parts(window).run->rows(), 200);

    parts(window).toEdit->setText("3");
    QTest::keyClick(parts(window).languageChooser->button(0), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(parts(window).run->rows(), 3);
}

TEST_F(WindowTest, TheRunAndNotTheRadioChoiceSetsTheListFont) {
    run("1", "10");
    const QFont before = parts(window).wordsList->font();
    EXPECT_EQ(before.family(), "Orvik05r");
    EXPECT_EQ(before.pointSize(), 10);

    // Japanese is the one row at nine points.
    const int japanese = 7;
    parts(window).languageChooser->setCurrentRow(japanese);
    EXPECT_EQ(parts(window).wordsList->font(), before);
    EXPECT_EQ(parts(window).run->rows(), 10);
    EXPECT_EQ(storedText(*window, 0), "odin ");

    parts(window).showButton->click();
    EXPECT_EQ(parts(window).wordsList->font().family(), "Orvik08b");
    EXPECT_EQ(parts(window).wordsList->font().pointSize(), 9);
    parts(window).languageChooser->setCurrentRow(0);
    parts(window).showButton->click();
    EXPECT_EQ(parts(window).wordsList->font().family(), "Orvik05r");
    EXPECT_EQ(parts(window).wordsList->font().pointSize(), 10);
}

// At its designed size every control stands where it was designed to; a larger
// window gives the lists the added height, the words list the added width,
// and keeps the button and the notice line at the bottom.
TEST_F(WindowTest, GrowsAndKeepsItsLayoutButShrinksOnlyToFitItsScreen) {
    // The screen holds the designed height but not the width.
    const QRect area = window->screen()->availableGeometry();
    const QMargins frame(window->geometry().left() - window->frameGeometry().left(),
                         window->geometry().top() - window->frameGeometry().top(),
                         window->frameGeometry().right() - window->geometry().right(),
                         window->frameGeometry().bottom() - window->geometry().bottom());
    EXPECT_EQ(window->minimumSize(), QSize(area.width() - frame.left() - frame.right(), 472));
    EXPECT_GT(window->maximumSize().width(), 984);
    EXPECT_GT(window->maximumSize().height(), 472);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMaximizeButtonHint);

    struct Place {
        QWidget* widget;
        QRect designed;
        int wider, taller;  // how much of the added width and height it takes
        int moveDown;       // how much of the added height moves it down
    };
    const Place places[] = {
        {parts(window).fromLabel, {176, 20, 15, 16}, 0, 0, 0},
        {parts(window).toLabel, {376, 20, 21, 16}, 0, 0, 0},
        {parts(window).noticeLabel, {216, 446, 725, 13}, 0, 0, 1},
        {parts(window).fromEdit, {205, 16, 121, 24}, 0, 0, 0},
        {parts(window).toEdit, {408, 16, 121, 24}, 0, 0, 0},
        {parts(window).showButton, {24, 432, 115, 25}, 0, 0, 1},
        {parts(window).languageChooser, {16, 8, 142, 415}, 0, 0, 0},
        {parts(window).wordsList, {264, 50, 712, 388}, 1, 1, 0},
        {parts(window).digitsList, {168, 50, 92, 388}, 0, 1, 0},
    };
    const QSize designed(984, 472);
    for (const QSize added : {QSize(0, 0), QSize(300, 200), QSize(1, 1), QSize(0, 0)}) {
        SCOPED_TRACE(std::to_string(added.width()) + " x " + std::to_string(added.height()) + " added");
        window->resize(designed + added);
        QCoreApplication::processEvents();
        ASSERT_EQ(window->size(), designed + added);
        for (const Place& p : places) {
            SCOPED_TRACE(p.widget->metaObject()->className());
            const QRect want(p.designed.left(), p.designed.top() + p.moveDown * added.height(),
                             p.designed.width() + p.wider * added.width(),
                             p.designed.height() + p.taller * added.height());
            const QRect is = p.widget->geometry();
            EXPECT_EQ(is.topLeft(), want.topLeft());
            EXPECT_EQ(is.width(), want.width());
            if (auto* list = dynamic_cast<RunList*>(p.widget)) {
                // Trimmed to whole rows.
                EXPECT_LE(is.height(), want.height());
                EXPECT_GT(is.height(), want.height() - list->rowHeight());
            } else {
                EXPECT_EQ(is.height(), want.height());
            }
        }
        EXPECT_EQ(parts(window).timeLabel->pos(), QPoint(160, 446 + added.height()));
    }
    window->resize(600, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->size(), window->minimumSize());
}

// A window squeezed below its designed size (on a small screen, at twice the
// scale) takes the room from the lists; every other control stays whole and
// inside the window, clear of the others, the button under the lists when the
// window is shorter than designed.
TEST_F(WindowTest, SqueezedBelowItsDesignedSizeTheListsGiveWayAndTheControlsStayReachable) {
    run("1", "50");
    window->setMinimumSize(0, 0);  // as on a screen of that size
    window->resize(984, 472);
    QCoreApplication::processEvents();
    const int designedRows = parts(window).digitsList->height() / parts(window).digitsList->rowHeight();
    for (const QSize size : {QSize(984, 472), QSize(700, 472), QSize(984, 400), QSize(640, 388), QSize(560, 370)}) {
        SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
        window->resize(size);
        QCoreApplication::processEvents();
        ASSERT_EQ(window->size(), size);
        const WindowParts ui = parts(window);
        QWidget* const controls[] = {ui.fromLabel,       ui.fromEdit,  ui.toLabel,    ui.toEdit,    ui.showButton,
                                     ui.languageChooser, ui.wordsList, ui.digitsList, ui.timeLabel, ui.noticeLabel};
        for (QWidget* control : controls) {
            SCOPED_TRACE(control->objectName().toStdString());
            EXPECT_TRUE(window->rect().contains(control->geometry())) << "out of the window";
            for (QWidget* other : controls) {
                // The time grows with its text towards the notice, as at the designed size.
                const bool timeAndNotice = (control == ui.timeLabel || control == ui.noticeLabel) &&
                                           (other == ui.timeLabel || other == ui.noticeLabel);
                if (other != control && !timeAndNotice) {
                    EXPECT_FALSE(control->geometry().intersects(other->geometry()))
                        << other->objectName().toStdString();
                }
            }
        }
        // The notice shows all its words, on more lines where it must.
        EXPECT_GE(ui.noticeLabel->height(), ui.noticeLabel->heightForWidth(ui.noticeLabel->width()));
        // Every language's caption keeps the height of its letters.
        const int letters = QFontInfo(ui.languageChooser->font()).pixelSize();
        for (int i = 0; i < ui.languageChooser->count(); ++i)
            EXPECT_GE(ui.languageChooser->button(i)->height(), letters + 1) << i;
        EXPECT_GE(ui.wordsList->width(), 150);
        EXPECT_GE(ui.digitsList->height() / ui.digitsList->rowHeight(), 5);
        const int rows = ui.digitsList->height() / ui.digitsList->rowHeight();
        if (size == QSize(984, 472)) {
            EXPECT_EQ(rows, designedRows);
        } else {
            EXPECT_LE(rows, designedRows);
        }
    }
}

TEST_F(WindowTest, WordsListIsTwelvePixelsTallerThanTheDigitsListTrimmedToWholeRows) {
    run("1", "10");
    const int frame = 2 * parts(window).wordsList->frameWidth();
    EXPECT_LE(parts(window).wordsList->height(), parts(window).digitsList->height() + 12);
    EXPECT_GT(parts(window).wordsList->height(),
              parts(window).digitsList->height() + 12 - parts(window).wordsList->rowHeight());
    EXPECT_EQ((parts(window).wordsList->height() - frame) % parts(window).wordsList->rowHeight(), 0);
    EXPECT_EQ((parts(window).digitsList->height() - frame) % parts(window).digitsList->rowHeight(), 0);
}

TEST_F(WindowTest, WheelAndScrollBarCoupleTheTopRowsBothWays) {
    run("1", "1000");
    waitForScrollRange(parts(window).wordsList);
    waitForScrollRange(parts(window).digitsList);

    turnWheel(parts(window).wordsList, 2);
    EXPECT_GT(parts(window).wordsList->topRow(), 0);
    EXPECT_EQ(parts(window).digitsList->topRow(), parts(window).wordsList->topRow());

    const int before = parts(window).digitsList->topRow();
    turnWheel(parts(window).digitsList, 5);
    EXPECT_GT(parts(window).digitsList->topRow(), before);
    EXPECT_EQ(parts(window).wordsList->topRow(), parts(window).digitsList->topRow());

    // Dragging the thumb, then clicking the trough and an arrow.
    QScrollBar* bar2 = parts(window).digitsList->verticalScrollBar();
    bar2->setSliderDown(true);
    bar2->setSliderPosition(400);
    bar2->setSliderDown(false);
    EXPECT_EQ(parts(window).digitsList->topRow(), 400);
    EXPECT_EQ(parts(window).wordsList->topRow(), 400);

    QScrollBar* bar1 = parts(window).wordsList->verticalScrollBar();
    bar1->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_GT(parts(window).wordsList->topRow(), 400);
    EXPECT_EQ(parts(window).digitsList->topRow(), parts(window).wordsList->topRow());
    bar1->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(parts(window).digitsList->topRow(), parts(window).wordsList->topRow());
}

// The lists have one scroll position: scrolling either in code scrolls both.
TEST_F(WindowTest, ScrollingInCodeScrollsBothLists) {
    run("1", "1000");
    waitForScrollRange(parts(window).wordsList);
    parts(window).wordsList->setTopRow(300);
    EXPECT_EQ(parts(window).wordsList->topRow(), 300);
    EXPECT_EQ(parts(window).digitsList->topRow(), 300);
    parts(window).digitsList->setTopRow(20);
    EXPECT_EQ(parts(window).wordsList->topRow(), 20);
}

TEST_F(WindowTest, SelectionIsMirroredBothWaysAndBroughtIntoView) {
    run("1", "1000");
    waitForScrollRange(parts(window).wordsList);
    waitForScrollRange(parts(window).digitsList);

    // A click on row 5 of the digits list.
    const QModelIndex five = parts(window).digitsList->model()->index(5, 0);
    QTest::mouseClick(parts(window).digitsList->viewport(), Qt::LeftButton, {},
                      parts(window).digitsList->visualRect(five).center());
    EXPECT_EQ(parts(window).digitsList->selectedRow(), 5);
    EXPECT_EQ(parts(window).wordsList->selectedRow(), 5);

    // Arrow keys in the words list, far enough to scroll the other list too.
    parts(window).wordsList->setFocus();
    for (int i = 0; i < 40; ++i) QTest::keyClick(parts(window).wordsList, Qt::Key_Down);
    EXPECT_EQ(parts(window).wordsList->selectedRow(), 45);
    EXPECT_EQ(parts(window).digitsList->selectedRow(), 45);
    const QRect shown = parts(window).digitsList->viewport()->rect();
    EXPECT_TRUE(shown.contains(parts(window).digitsList->visualRect(parts(window).digitsList->model()->index(45, 0))));

    // The lists have one selection: selecting in code selects in both.
    parts(window).wordsList->selectRow(7);
    EXPECT_EQ(parts(window).digitsList->selectedRow(), 7);
}

TEST_F(WindowTest, ANewRunReplacesBothListsWhole) {
    run("1", "300");
    run("7", "9");
    ASSERT_EQ(parts(window).run->rows(), 3);
    EXPECT_EQ(digitsText(*window, 0), "7");
    EXPECT_EQ(parts(window).wordsList->model()->rowCount(), 3);
}

TEST_F(WindowTest, CopiesRowsAsDigitsTabAndRealWords) {
    run("999", "1001");
    QGuiApplication::clipboard()->clear();

    // Ctrl+C copies the selected row, from either list.
    parts(window).digitsList->setFocus();
    QTest::mouseClick(parts(window).digitsList->viewport(), Qt::LeftButton, {},
                      parts(window).digitsList->visualRect(parts(window).digitsList->model()->index(1, 0)).center());
    QTest::keyClick(parts(window).digitsList, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("1000\tодна тысяча\n"));

    parts(window).wordsList->setFocus();
    QTest::keyClick(parts(window).wordsList, Qt::Key_Down);
    QTest::keyClick(parts(window).wordsList, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("1001\tодна тысяча один\n"));

    // The context menu's "Копировать всё" copies every row, in the language of the run.
    parts(window).languageChooser->setCurrentRow(2);  // chosen but not run: the rows stay Russian
    QAction* copyAll = nullptr;
    for (QAction* action : parts(window).wordsList->actions())
        if (action->text() == QString::fromUtf8("Копировать всё")) copyAll = action;
    ASSERT_NE(copyAll, nullptr);
    EXPECT_EQ(parts(window).wordsList->contextMenuPolicy(), Qt::ActionsContextMenu);
    copyAll->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QString::fromUtf8("999\tдевятьсот девяносто девять\n1000\tодна тысяча\n1001\tодна тысяча один\n"));

    // Copying changes nothing in the lists.
    EXPECT_EQ(parts(window).wordsList->selectedRow(), 2);
    EXPECT_EQ(parts(window).digitsList->selectedRow(), 2);
    EXPECT_EQ(storedText(*window, 1), "odna tßcäya ");
}

// WCAG's contrast ratio of two colours, 1 ... 21.
double contrast(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A desktop with a dark colour scheme: the window stays white and every text
// on it stays dark enough to read.
TEST(WindowLook, ReadsTheSameUnderADarkColourScheme) {
    const QPalette saved = QApplication::palette();
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::Highlight, QColor(0x1d, 0x54, 0x5c));
    dark.setColor(QPalette::HighlightedText, QColor(0xe0, 0xe0, 0xe0));
    QApplication::setPalette(dark);
    ASSERT_LT(contrast(QApplication::palette().color(QPalette::WindowText), Qt::white), 2.0);
    {
        MainWindow window;
        window.showCentred();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QColor white = window.palette().color(QPalette::Window);
        EXPECT_EQ(white, QColor(Qt::white));
        struct Text {
            QWidget* widget;
            QPalette::ColorRole text, background;  // background: the window's when it is Window
        };
        std::vector<Text> texts = {
            {parts(window).fromLabel, QPalette::WindowText, QPalette::Window},
            {parts(window).toLabel, QPalette::WindowText, QPalette::Window},
            {parts(window).languageChooser, QPalette::WindowText, QPalette::Window},
            {parts(window).fromEdit, QPalette::Text, QPalette::Base},
            {parts(window).toEdit, QPalette::Text, QPalette::Base},
            {parts(window).showButton, QPalette::ButtonText, QPalette::Button},
        };
        for (int i = 0; i < parts(window).languageChooser->count(); ++i)
            texts.push_back({parts(window).languageChooser->button(i), QPalette::WindowText, QPalette::Window});
        for (QWidget* list :
             {static_cast<QWidget*>(parts(window).wordsList), static_cast<QWidget*>(parts(window).digitsList)}) {
            texts.push_back({list, QPalette::Text, QPalette::Base});
            texts.push_back({list, QPalette::HighlightedText, QPalette::Highlight});
        }
        for (const Text& t : texts) {
            for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
                SCOPED_TRACE(t.widget->metaObject()->className());
                const QColor fore = t.widget->palette().color(group, t.text);
                const QColor back =
                    t.background == QPalette::Window ? white : t.widget->palette().color(group, t.background);
                EXPECT_GE(contrast(fore, back), 4.5)
                    << fore.name().toStdString() << " on " << back.name().toStdString();
                // Boxes, lists and the button stay light, as on any light desktop.
                if (t.background != QPalette::Highlight) {
                    EXPECT_LT(contrast(back, white), 1.5) << back.name().toStdString();
                }
            }
        }
        EXPECT_EQ(parts(window).noticeLabel->palette().color(QPalette::WindowText), QColor(Qt::red));
    }
    QApplication::setPalette(saved);
}

TEST_F(WindowTest, TheDefaultButtonShowsAFocusMarkWhenTabbedTo) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    parts(window).toEdit->setFocus(Qt::MouseFocusReason);
    const QImage unfocused = parts(window).showButton->grab().toImage();
    QTest::keyClick(parts(window).toEdit, Qt::Key_Tab);
    ASSERT_TRUE(parts(window).showButton->hasFocus());
    EXPECT_NE(parts(window).showButton->grab().toImage(), unfocused);
}

// `xdotool windowclose` destroys the native window behind the program's back:
// the window then ends as a closed one does, and with it the program.
// Counts the close events a widget receives.
class CloseWatcher : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close) ++closes;
        return false;
    }
    int closes = 0;
};

TEST_F(WindowTest, EndsWhenAnotherProgramDestroysItsNativeWindow) {
#if __has_include(<xcb/xcb.h>)
    CloseWatcher watcher;
    window->installEventFilter(&watcher);
    const bool quitOnLastWindow = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    xcb_destroy_notify_event_t destroyed{};
    destroyed.response_type = XCB_DESTROY_NOTIFY;
    destroyed.event = destroyed.window = static_cast<xcb_window_t>(window->winId()) + 1;
    EXPECT_FALSE(window->nativeEventFilter("xcb_generic_event_t", &destroyed, nullptr));
    EXPECT_TRUE(window->isVisible()) << "another window's end ended ours";
    EXPECT_EQ(watcher.closes, 0);

    destroyed.event = destroyed.window = static_cast<xcb_window_t>(window->winId());
    window->nativeEventFilter("xcb_generic_event_t", &destroyed, nullptr);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(watcher.closes, 1);
    QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindow);
#else
    GTEST_SKIP() << "built without X11";
#endif
}

// The sizes title bars and task bars draw; larger ones come from the installed
// icon theme, not from the window.
TEST_F(WindowTest, CarriesTheProgramIcon) {
    const QIcon icon = window->windowIcon();
    ASSERT_FALSE(icon.isNull());
    for (const int size : {16, 32, 48}) {
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
        const QImage image = icon.pixmap(size).toImage();
        EXPECT_GT(qAlpha(image.pixel(size / 2, size / 2)), 0) << size;
    }
}

// --- The window's language, its menus, Save and About -------------------------

// Answers every modal dialog of kind Dialog that opens while it is in scope,
// from inside the dialog's event loop; the action must close the dialog.
template <typename Dialog>
class OnModal {
public:
    explicit OnModal(std::function<void(Dialog*)> action) : action_(std::move(action)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
                ++count;
                action_(dialog);
            }
        });
        timer_.start(5);
    }
    int count = 0;  // dialogs answered

private:
    std::function<void(Dialog*)> action_;
    QTimer timer_;
};

// A list's context menu entry by its text; null when it has none.
QAction* entry(const QWidget* list, const QString& text) {
    for (QAction* action : list->actions())
        if (action->text() == text) return action;
    return nullptr;
}

QStringList entryTexts(const QWidget* list) {
    QStringList texts;
    for (const QAction* action : list->actions())
        if (!action->isSeparator()) texts << action->text();
    return texts;
}

bool hasCyrillic(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x0400 && c.unicode() <= 0x04FF; });
}

// The chooser's English caption: the language's English name, or a shorter
// one where that is too wide for the chooser.
std::string englishCaption(const Language& row) {
    return std::string(row.code) == "de-x-order21" ? "German \"21\"" : row.englishName;
}

// What the window says in one language.
struct WindowTexts {
    const char* from;
    const char* to;
    const char* show;
    const char* chooser;
    const char* notice;
    std::vector<const char*> entries;  // each list's context menu
    const char* digitsListName;        // for screen readers
    const char* wordsListName;
    const char* runTimeName;  // the time label's, for screen readers
    bool englishCaptions;     // the languages' English names, else the Russian captions
    bool qtInEnglish;         // Qt's own texts: the edit boxes' context menus
};

const WindowTexts russianWindow = {
    "от",
    " до",
    "Показать",
    "Выберите язык",
    "Пожалуйста, обратите внимание: Верхний предел составляет 1 миллиард, максимальное число 25000 слов в объявлении.",
    {"Копировать", "Копировать всё", "Сохранить…", "О программе"},
    "Числа цифрами",
    "Числа прописью",
    "Время выполнения",
    false,
    false,
};

const WindowTexts englishWindow = {
    "from",
    " to",
    "Show",
    "Choose a language",
    "Please note: the upper limit is 1 billion, and at most 25000 numbers are listed at a time.",
    {"Copy", "Copy all", "Save…", "About Lirvano"},
    "Numbers in digits",
    "Numbers in words",
    "The run’s time",
    true,
    true,
};

// Each test starts and ends with the window's texts as written: no translator.
class WindowLanguageTest : public testing::Test {
protected:
    void SetUp() override { removeTranslators(); }
    void TearDown() override { removeTranslators(); }
    static void removeTranslators() { qDeleteAll(qApp->findChildren<QTranslator*>()); }
};

// The translators installed as main() installs them, for the UI languages a
// desktop would report (QLocale::system().uiLanguages() under LANG=...).
TEST_F(WindowLanguageTest, EnglishDesktopsGetTheEnglishWindowAndAllOthersTheRussianOne) {
    struct Case {
        const char* desktop;
        QStringList uiLanguages;
        const WindowTexts* texts;
    };
    const std::vector<Case> cases = {
        {"LANG=en_US.UTF-8", {"en-US", "en-Latn-US", "en"}, &englishWindow},
        {"LANG=C", {"C"}, &russianWindow},
        {"LANG=ru_RU.UTF-8", {"ru-RU", "ru-Cyrl-RU", "ru"}, &russianWindow},
        {"LANG=de_DE.UTF-8", {"de-DE", "de-Latn-DE", "de"}, &russianWindow},
        {"LANGUAGE=de:en_GB", {"de", "de-Latn-DE", "en-GB", "en-Latn-GB"}, &englishWindow},
    };
    const QString qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktop);
        removeTranslators();
        installTranslations(*qApp, c.uiLanguages, QStringLiteral(":/i18n"), qtTranslations);
        MainWindow window;
        window.showCentred();
        const WindowTexts& t = *c.texts;

        EXPECT_EQ(window.windowTitle(), "Lirvano");
        EXPECT_EQ(parts(window).fromLabel->text().toStdString(), t.from);
        EXPECT_EQ(parts(window).toLabel->text().toStdString(), t.to);
        EXPECT_EQ(parts(window).showButton->text().toStdString(), t.show);
        EXPECT_EQ(parts(window).languageChooser->title().toStdString(), t.chooser);
        EXPECT_EQ(parts(window).noticeLabel->text().toStdString(), t.notice);
        EXPECT_EQ(parts(window).digitsList->accessibleName().toStdString(), t.digitsListName);
        EXPECT_EQ(parts(window).wordsList->accessibleName().toStdString(), t.wordsListName);
        EXPECT_EQ(parts(window).fromEdit->accessibleName(), QString::fromUtf8(t.from).trimmed());
        EXPECT_EQ(parts(window).toEdit->accessibleName(), QString::fromUtf8(t.to).trimmed());
        EXPECT_EQ(parts(window).timeLabel->accessibleName().toStdString(), t.runTimeName);
        QStringList entries;
        for (const char* e : t.entries) entries << QString::fromUtf8(e);
        EXPECT_EQ(entryTexts(parts(window).wordsList), entries);
        EXPECT_EQ(entryTexts(parts(window).digitsList), entries);
        for (int i = 0; i < parts(window).languageChooser->count(); ++i) {
            const Language& row = languages()[static_cast<std::size_t>(i)];
            QRadioButton* item = parts(window).languageChooser->button(i);
            EXPECT_EQ(item->text().toStdString(), t.englishCaptions ? englishCaption(row) : row.caption);
            // All of its letters inside the item, which cuts off what goes past it.
            QStyleOptionButton option;
            option.initFrom(item);
            option.text = item->text();
            const QRect label = item->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, item);
            EXPECT_LT(label.left() + item->fontMetrics().boundingRect(item->text()).right(), item->width())
                << item->text().toStdString();
        }
        // Qt's own texts in the same language as ours.
        const std::unique_ptr<QMenu> editMenu(parts(window).fromEdit->createStandardContextMenu());
        ASSERT_FALSE(editMenu->actions().isEmpty());
        const QString undo = editMenu->actions().constFirst()->text().section(u'\t', 0, 0);  // no shortcut
        if (t.qtInEnglish) {
            EXPECT_EQ(undo.toStdString(), "&Undo");
        } else {
            EXPECT_TRUE(hasCyrillic(undo)) << undo.toStdString();
        }

        // The run's words are the converter's, in any window language.
        parts(window).fromEdit->setText("1000");
        parts(window).toEdit->setText("1001");
        parts(window).showButton->click();
        EXPECT_EQ(storedText(window, 0), "odna tßcäya ");
        EXPECT_TRUE(QRegularExpression("^[0-9]+ ms$").match(parts(window).timeLabel->text()).hasMatch())
            << parts(window).timeLabel->text().toStdString();
    }
}

// In English, "from" is wider than the label drawn for "от": the label grows
// to show all of its letters, towards its edit box and short of it. (The
// Russian labels keep their designed places: GrowsButNeverShrinksAndKeepsItsLayout.)
TEST_F(WindowLanguageTest, EnglishLabelsShowAllTheirLettersAndNeverReachTheirBoxes) {
    installTranslations(*qApp, {"en-US", "en"}, QStringLiteral(":/i18n"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    MainWindow window;
    window.showCentred();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    struct Label {
        QLabel* label;
        QWidget* box;  // the edit box it stands before
    };
    for (const Label& l :
         {Label{parts(window).fromLabel, parts(window).fromEdit}, Label{parts(window).toLabel, parts(window).toEdit}}) {
        SCOPED_TRACE(l.label->text().toStdString());
        EXPECT_GT(l.label->width(), l.label->fontMetrics().boundingRect(l.label->text()).right());
        EXPECT_LT(l.label->geometry().right(), l.box->x());
        EXPECT_GT(l.label->x(), parts(window).languageChooser->geometry().right());
        EXPECT_EQ(l.label->y(), 20);
    }
}

TEST_F(WindowTest, SaveWritesTheRunExactlyAsCopyAllCopiesItAndAFailureChangesNothing) {
    run("999", "1001");
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    entry(parts(window).wordsList, QString::fromUtf8("Копировать всё"))->trigger();
    const QString copied = QGuiApplication::clipboard()->text();
    const QByteArray expected =
        "999\t\xD0\xB4\xD0\xB5\xD0\xB2\xD1\x8F\xD1\x82\xD1\x8C\xD1\x81\xD0\xBE\xD1\x82 "
        "\xD0\xB4\xD0\xB5\xD0\xB2\xD1\x8F\xD0\xBD\xD0\xBE\xD1\x81\xD1\x82\xD0\xBE "
        "\xD0\xB4\xD0\xB5\xD0\xB2\xD1\x8F\xD1\x82\xD1\x8C\n"
        "1000\t\xD0\xBE\xD0\xB4\xD0\xBD\xD0\xB0 \xD1\x82\xD1\x8B\xD1\x81\xD1\x8F\xD1\x87\xD0\xB0\n"
        "1001\t\xD0\xBE\xD0\xB4\xD0\xBD\xD0\xB0 \xD1\x82\xD1\x8B\xD1\x81\xD1\x8F\xD1\x87\xD0\xB0 "
        "\xD0\xBE\xD0\xB4\xD0\xB8\xD0\xBD\n";
    ASSERT_EQ(copied.toUtf8(), expected);

    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString target = directory.filePath("run.txt");
    QString suggested;
    {
        OnModal<QFileDialog> chooser([&](QFileDialog* dialog) {
            suggested = dialog->selectedFiles().value(0);
            dialog->selectFile(target);
            static_cast<QDialog*>(dialog)->accept();
        });
        parts(window).fromEdit->setFocus();
        QTest::keyClick(parts(window).fromEdit, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(chooser.count, 1);
    }
    EXPECT_TRUE(suggested.endsWith("/lirvano-ru-999-1001.txt")) << suggested.toStdString();
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), expected);

    // A place that cannot be written, through a list's own entry: a message box
    // says where, and the lists are as they were.
    parts(window).digitsList->selectRow(1);
    const QString unwritable = directory.filePath("missing/run.txt");
    QString message;
    {
        OnModal<QFileDialog> chooser([&](QFileDialog* dialog) {
            dialog->selectFile(unwritable);
            static_cast<QDialog*>(dialog)->accept();
        });
        OnModal<QMessageBox> box([&](QMessageBox* b) {
            message = b->text();
            b->accept();
        });
        entry(parts(window).digitsList, QString::fromUtf8("Сохранить…"))->trigger();
        EXPECT_EQ(chooser.count, 1);
        EXPECT_EQ(box.count, 1);
    }
    EXPECT_TRUE(message.contains(unwritable)) << message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(unwritable));
    ASSERT_EQ(parts(window).run->rows(), 3);
    EXPECT_EQ(parts(window).digitsList->selectedRow(), 1);
    EXPECT_EQ(parts(window).wordsList->selectedRow(), 1);
    EXPECT_EQ(storedText(*window, 1), "odna tßcäya ");
    EXPECT_EQ(parts(window).fromEdit->text(), "999");
}

TEST_F(WindowTest, EntriesWithNothingToWorkOnAreDisabled) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const QString copy = QString::fromUtf8("Копировать"), copyAll = QString::fromUtf8("Копировать всё"),
                  save = QString::fromUtf8("Сохранить…"), about = QString::fromUtf8("О программе");
    struct State {
        const char* when;
        bool copy, copyAll, save;
    };
    auto expectEntries = [&](const State& s) {
        SCOPED_TRACE(s.when);
        for (const RunList* list : {parts(window).wordsList, parts(window).digitsList}) {
            for (const QString& text : {copy, copyAll, save, about}) ASSERT_NE(entry(list, text), nullptr);
            EXPECT_EQ(entry(list, copy)->isEnabled(), s.copy);
            EXPECT_EQ(entry(list, copyAll)->isEnabled(), s.copyAll);
            EXPECT_EQ(entry(list, save)->isEnabled(), s.save);
            EXPECT_TRUE(entry(list, about)->isEnabled());
        }
    };

    expectEntries({"before the first run", false, false, false});
    {
        OnModal<QWidget> anyDialog([](QWidget* dialog) { dialog->close(); });
        parts(window).fromEdit->setFocus();
        QTest::keyClick(parts(window).fromEdit, Qt::Key_S, Qt::ControlModifier);
        QTest::qWait(50);
        EXPECT_EQ(anyDialog.count, 0) << "Ctrl+S opened a dialog with nothing to save";
    }

    run("1", "5");
    expectEntries({"after a run, no row selected", false, true, true});

    // Tabbing into a list makes a row current without selecting it: Ctrl+C
    // there copies nothing (in particular not the row's stored letters).
    QGuiApplication::clipboard()->setText("before");
    parts(window).wordsList->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(parts(window).wordsList->hasFocus());
    ASSERT_TRUE(parts(window).wordsList->currentIndex().isValid());
    ASSERT_EQ(parts(window).wordsList->selectedRow(), -1);
    QTest::keyClick(parts(window).wordsList, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "before");

    QTest::mouseClick(parts(window).digitsList->viewport(), Qt::LeftButton, {},
                      parts(window).digitsList->visualRect(parts(window).digitsList->model()->index(2, 0)).center());
    expectEntries({"a row selected", true, true, true});
    QTest::keyClick(parts(window).wordsList, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "3\tтри\n");
}

TEST_F(WindowTest, F1AndTheListsEntryOpenAboutOverTheWindow) {
    struct Way {
        const char* name;
        QWidget* focus;
        std::function<void()> open;
    };
    const Way ways[] = {
        {"F1 in an edit box", parts(window).fromEdit, [&] { QTest::keyClick(parts(window).fromEdit, Qt::Key_F1); }},
        {"F1 in a list", parts(window).wordsList, [&] { QTest::keyClick(parts(window).wordsList, Qt::Key_F1); }},
        {"the digits list's entry", parts(window).digitsList,
         [&] { entry(parts(window).digitsList, QString::fromUtf8("О программе"))->trigger(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        bool isAbout = false;
        OnModal<QDialog> about([&](QDialog* dialog) {
            isAbout = dialog->findChild<QLabel*>("aboutText") != nullptr && dialog->parentWidget() == window.get();
            dialog->reject();
        });
        window->activateWindow();  // again after the last dialog
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        way.focus->setFocus();
        way.open();
        EXPECT_EQ(about.count, 1);
        EXPECT_TRUE(isAbout);
    }
}

// The offscreen screen (800 pixels wide) is narrower than the designed window
// (984): the window opens as wide as the screen, its frame on the screen's
// free area, centred.
TEST_F(WindowTest, OnAScreenNarrowerThanItsDesignedSizeOpensFittedAndCentred) {
    const QRect area = window->screen()->availableGeometry();
    ASSERT_LT(area.width(), 984) << "the test needs a screen narrower than the designed window";
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(area.contains(frame));
    EXPECT_EQ(frame.left(), area.left());
    EXPECT_NEAR(frame.center().y(), area.center().y(), 1);
    // The lists gave the width; the range boxes kept theirs.
    EXPECT_EQ(parts(window).wordsList->geometry().right(), window->width() - 9);
    EXPECT_EQ(parts(window).toEdit->geometry(), QRect(408, 16, 121, 24));
}

TEST_F(WindowTest, ScreenReadersGetAWindowAndTheRunsTimeByName) {
    // Before a run the time label has only its caption; after each run, its
    // name carries the time too. (That screen readers are told of the change
    // needs a platform bridge: checked over AT-SPI, not offscreen.)
    for (const char* to : {"20", "25000"}) {
        run("1", to);
        const QString time = parts(window).timeLabel->text();
        QAccessibleInterface* label = QAccessible::queryAccessibleInterface(parts(window).timeLabel);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(QAccessible::Name), QString::fromUtf8("Время выполнения: ") + time);
        EXPECT_TRUE(time.endsWith(" ms")) << time.toStdString();
    }
    window = std::make_unique<MainWindow>();  // no run yet

    QAccessibleInterface* self = QAccessible::queryAccessibleInterface(window.get());
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->role(), QAccessible::Window);
    EXPECT_EQ(self->text(QAccessible::Name).toStdString(), "Lirvano");
    struct Named {
        QWidget* widget;
        const char* name;
    };
    const Named named[] = {
        {parts(window).timeLabel, "Время выполнения"},
        {parts(window).fromLabel, "от"},
        {parts(window).toLabel, "до"},  // its text has a leading blank, for its place
        {parts(window).toEdit, "до"},
    };
    for (const Named& n : named) {
        QAccessibleInterface* widget = QAccessible::queryAccessibleInterface(n.widget);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->text(QAccessible::Name).toStdString(), n.name);
    }
}

}  // namespace
}  // namespace lirvano
