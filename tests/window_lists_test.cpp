// The two lists as a user sees them, offscreen: rows in line whatever the user
// does, a new run at the top, every number whole, long words readable.
#include <QAbstractItemModel>
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <lirvano/words.h>

#include "main_window.h"
#include "window_parts.h"

namespace lirvano {
namespace {

constexpr int Russian = 0, Greek = 5, Japanese = 7, Romaji = 8, Polish = 12, English = 13;

std::unique_ptr<MainWindow> openWindow() {
    auto window = std::make_unique<MainWindow>();
    window->showCentred();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return window;
}

void run(MainWindow& window, int language, const QString& from, const QString& to) {
    parts(window).languageChooser->setCurrentRow(language);
    parts(window).fromEdit->setText(from);
    parts(window).toEdit->setText(to);
    parts(window).showButton->click();
    QCoreApplication::processEvents();  // the lists lay their rows out lazily
}

QModelIndex rowIndex(const RunList* list, int row) { return list->model()->index(row, list->modelColumn()); }

std::string englishName(int language) { return languages()[static_cast<std::size_t>(language)].englishName; }

// The rows a list shows from top to bottom whole, in order.
std::vector<int> wholeRows(RunList* list) {
    std::vector<int> rows;
    const int height = list->viewport()->height();
    for (int row = list->topRow(); row < list->model()->rowCount(); ++row) {
        const QRect r = list->visualRect(rowIndex(list, row));
        if (r.top() < 0 || r.bottom() >= height) break;
        rows.push_back(row);
    }
    return rows;
}

// A row's place on the window.
QRect onWindow(const RunList* list, int row) {
    const QRect r = list->visualRect(rowIndex(list, row));
    return QRect(list->viewport()->mapTo(list->window(), r.topLeft()), r.size());
}

void turnWheel(RunList* list, int notches) {
    const QPointF at(10, 10);
    QWheelEvent wheel(at, list->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list->viewport(), &wheel);
}

void clickRow(RunList* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(rowIndex(list, row)).center());
}

// Row i of the digits stands on the same screen row as row i of the words, and
// the selection too.
void expectInLine(MainWindow& window) {
    RunList* digits = parts(window).digitsList;
    RunList* words = parts(window).wordsList;
    QCoreApplication::processEvents();
    EXPECT_EQ(words->topRow(), digits->topRow());
    for (RunList* list : {words, digits}) {
        EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << "a list scrolls sideways";
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    }
    const std::vector<int> shown = wholeRows(digits);
    EXPECT_EQ(wholeRows(words), shown);
    for (const int row : shown) {
        ASSERT_EQ(onWindow(words, row).top(), onWindow(digits, row).top()) << "row " << row;
        ASSERT_EQ(onWindow(words, row).height(), onWindow(digits, row).height()) << "row " << row;
    }
    EXPECT_EQ(words->selectedRow(), digits->selectedRow());
    const int selected = digits->selectedRow();
    if (selected >= 0) {
        EXPECT_NE(std::find(shown.begin(), shown.end(), selected), shown.end()) << "the selected row is out of view";
        EXPECT_EQ(onWindow(words, selected).top(), onWindow(digits, selected).top());
    }
}

TEST(WindowLists, DigitsAndWordsStayInLineWhateverTheUserDoes) {
    struct Range {
        int language;
        const char* from;
        const char* to;
    };
    // Long words that would want a horizontal scroll bar, and a smaller font.
    const Range ranges[] = {
        {Russian, "999999978", "999999999"},
        {Romaji, "999975000", "999999999"},
        {Polish, "77777777", "77778500"},
        {Japanese, "1", "25000"},
    };
    enum Action { None, WheelOverWords, WheelOverDigits, ClickBottomWords, ClickBottomDigits, EndInWords, EndInDigits };
    const char* const names[] = {"nothing",
                                 "a wheel notch over the words",
                                 "a wheel notch over the digits",
                                 "a click on the words' bottom row",
                                 "a click on the digits' bottom row",
                                 "End in the words",
                                 "End in the digits"};
    for (const Range& range : ranges) {
        for (int action = None; action <= EndInDigits; ++action) {
            SCOPED_TRACE(englishName(range.language) + " " + range.from + ".." + range.to + " after " + names[action]);
            auto window = openWindow();
            run(*window, range.language, range.from, range.to);
            RunList* list = action % 2 == 1 ? parts(window).wordsList : parts(window).digitsList;
            switch (action) {
            case WheelOverWords:
            case WheelOverDigits:
                turnWheel(list, 1);
                break;
            case ClickBottomWords:
            case ClickBottomDigits:
                clickRow(list, wholeRows(list).back());
                break;
            case EndInWords:
            case EndInDigits:
                list->setFocus();
                QTest::keyClick(list, Qt::Key_End);
                break;
            }
            expectInLine(*window);
            if (action == EndInWords || action == EndInDigits) {
                EXPECT_EQ(parts(window).digitsList->selectedRow(), parts(window).digitsList->model()->rowCount() - 1);
            }
        }
    }
}

TEST(WindowLists, ANewRunOpensAtTheTopWithNoRowSelected) {
    struct Case {
        const char* from;
        const char* to;
        bool toTheEnd;  // End in the digits list; otherwise ten wheel notches over the words
    };
    const Case cases[] = {{"1", "200", false}, {"1", "25000", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + ".." + c.to);
        auto window = openWindow();
        run(*window, Russian, c.from, c.to);
        if (c.toTheEnd) {
            parts(window).digitsList->setFocus();
            QTest::keyClick(parts(window).digitsList, Qt::Key_End);
        } else {
            turnWheel(parts(window).wordsList, 10);
            clickRow(parts(window).wordsList, parts(window).wordsList->topRow() + 2);
        }
        ASSERT_GT(parts(window).digitsList->topRow(), 0);
        ASSERT_GE(parts(window).digitsList->selectedRow(), 0);

        QTest::keyClick(parts(window).fromEdit, Qt::Key_Return);  // the same run again
        run(*window, Russian, "100", "300");                      // and another
        QCoreApplication::processEvents();
        for (RunList* list : {parts(window).wordsList, parts(window).digitsList}) {
            EXPECT_EQ(list->topRow(), 0);
            EXPECT_EQ(list->visualRect(rowIndex(list, 0)).top(), 0) << "the first number is not at the top";
            EXPECT_EQ(list->selectedRow(), -1);
        }
        EXPECT_EQ(parts(window).run->number(0), 100);
    }
}

// The columns of an image with any pixel darker than the background.
std::pair<int, int> inkColumns(const QImage& image, const QRect& area) {
    int first = -1, last = -1;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (qGray(image.pixel(x, y)) < 160) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

TEST(WindowLists, EveryNineDigitNumberShowsWholeBesideTheScrollBar) {
    auto window = openWindow();
    RunList* digits = parts(window).digitsList;
    // The widest nine-digit number in the list's font, the widest digit after the widest leading one.
    const QFontMetricsF metrics(digits->font());
    QChar lead = u'1', any = u'0';
    for (char16_t d = u'0'; d <= u'9'; ++d) {
        if (d != u'0' && metrics.horizontalAdvance(QChar(d)) > metrics.horizontalAdvance(lead)) lead = d;
        if (metrics.horizontalAdvance(QChar(d)) > metrics.horizontalAdvance(any)) any = d;
    }
    const QString widest = QString(lead) + QString(8, any);
    const int widestValue = widest.toInt();
    run(*window, Russian, QString::number(widestValue - 40), widest);
    ASSERT_TRUE(digits->verticalScrollBar()->isVisible());
    digits->setTopRow(digits->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    const int row = digits->model()->rowCount() - 1;
    ASSERT_EQ(digits->model()->index(row, 0).data().toString(), widest);

    const QImage shown = digits->viewport()->grab().toImage();
    const QRect rowRect = digits->visualRect(rowIndex(digits, row)) & shown.rect();
    ASSERT_EQ(rowRect.height(), digits->visualRect(rowIndex(digits, row)).height());
    const auto [first, last] = inkColumns(shown, rowRect);

    // The same number drawn alone, nothing cut and nothing elided.
    QImage alone(400, rowRect.height(), QImage::Format_RGB32);
    alone.fill(Qt::white);
    {
        QPainter painter(&alone);
        painter.setFont(digits->font());
        painter.setPen(Qt::black);
        painter.drawText(alone.rect().adjusted(10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, widest);
    }
    const auto [aloneFirst, aloneLast] = inkColumns(alone, alone.rect());
    EXPECT_NEAR(last - first, aloneLast - aloneFirst, 1) << "the number is cut or elided";
    EXPECT_LT(last, shown.width() - 1) << "the last digit touches the scroll bar";
}

// Hovers over the first row of the words list: the tooltip shown, or "" for none.
std::string tooltipOfFirstRow(RunList* words) {
    QToolTip::hideText();  // it fades out
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    const QPoint at = words->visualRect(rowIndex(words, 0)).center();
    QHelpEvent help(QEvent::ToolTip, at, words->viewport()->mapToGlobal(at));
    QApplication::sendEvent(words->viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
}

TEST(WindowLists, RowsThatDoNotFitShowTheirWholeWordsInRealLettersAsATooltip) {
    struct Case {
        int language;
        const char* number;
        const char* tooltip;  // "": the row fits and has none
    };
    const Case cases[] = {
        {Russian, "999999984",
         "девятьсот девяносто девять миллионов девятьсот девяносто девять тысяч девятьсот восемьдесят четыре"},
        {Greek, "878878874",
         "οχτακόσιοι εβδομήντα οχτώ εκατομμύρια οχτακόσιοι εβδομήντα οχτώ χιλιάδες οχτακόσιοι εβδομήντα τέσσερις"},
        {Polish, "77777999",
         "siedemdziesiąt siedem milionów siedemset siedemdziesiąt siedem tysięcy dziewięćset dziewięćdziesiąt "
         "dziewięć"},
        {English, "777777777",
         "seven hundred and seventy seven million, seven hundred and seventy seven thousand, seven hundred and "
         "seventy seven"},
        {Russian, "1000", ""},
        {English, "21", ""},
    };
    auto window = openWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(englishName(c.language) + " " + c.number);
        run(*window, c.language, c.number, c.number);
        EXPECT_EQ(tooltipOfFirstRow(parts(window).wordsList), c.tooltip);
    }
    // A window wide enough shows the whole row, and no tooltip.
    run(*window, Russian, "999999984", "999999984");
    window->resize(window->width() + 400, window->height());
    QCoreApplication::processEvents();
    EXPECT_EQ(tooltipOfFirstRow(parts(window).wordsList), "");
    QToolTip::hideText();
}

TEST(WindowLists, ScreenReadersGetNamedListsAndBoxesAndRealLetters) {
    auto window = openWindow();
    run(*window, Russian, "999", "1001");
    struct Named {
        QWidget* widget;
        const char* name;
    };
    const Named named[] = {
        {parts(window).fromEdit, "от"},
        {parts(window).toEdit, "до"},
        {parts(window).digitsList, "Числа цифрами"},
        {parts(window).wordsList, "Числа прописью"},
    };
    for (const Named& n : named) {
        QAccessibleInterface* widget = QAccessible::queryAccessibleInterface(n.widget);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->text(QAccessible::Name).toStdString(), n.name);
    }
    struct Cell {
        RunList* list;
        int row;
        const char* text;
    };
    const Cell cells[] = {{parts(window).wordsList, 1, "одна тысяча"}, {parts(window).digitsList, 1, "1000"}};
    for (const Cell& c : cells) {
        QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(c.list)->tableInterface();
        ASSERT_NE(table, nullptr);
        QAccessibleInterface* cell = table->cellAt(c.row, 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name).toStdString(), c.text);
    }
}

// However the list got the focus with nothing selected (by Tab, or by a click
// below its last row, which leaves no current row), Down selects the first row
// and End the last, in both lists.
TEST(WindowLists, KeysInAListWithNothingSelectedStartFromTheFirstRow) {
    struct Case {
        Qt::FocusReason reason;
        Qt::Key key;
        int expected;  // -1: the last row
    };
    const Case cases[] = {
        {Qt::TabFocusReason, Qt::Key_Down, 0},        {Qt::TabFocusReason, Qt::Key_End, -1},
        {Qt::MouseFocusReason, Qt::Key_Down, 0},      {Qt::MouseFocusReason, Qt::Key_End, -1},
        {Qt::MouseFocusReason, Qt::Key_PageDown, -2},  // -2: somewhere past the first row
    };
    auto window = openWindow();
    run(*window, Russian, "1", "200");
    const int last = parts(window).run->rows() - 1;
    for (RunList* list : {parts(window).wordsList, parts(window).digitsList}) {
        for (const Case& c : cases) {
            window->showNumbers();  // nothing selected
            ASSERT_EQ(list->selectedRow(), -1);
            // A click below the rows gives the focus and leaves no current row.
            if (c.reason == Qt::MouseFocusReason) list->setCurrentIndex(QModelIndex());
            list->setFocus(c.reason);
            QTest::keyClick(list, c.key);
            const int got = parts(window).wordsList->selectedRow();
            if (c.expected == -2) {
                EXPECT_GT(got, 0) << list->accessibleName().toStdString() << " key " << c.key;
            } else {
                EXPECT_EQ(got, c.expected == -1 ? last : c.expected)
                    << list->accessibleName().toStdString() << " key " << c.key;
            }
            EXPECT_EQ(parts(window).digitsList->selectedRow(), got);
            EXPECT_EQ(parts(window).digitsList->topRow(), parts(window).wordsList->topRow());
        }
    }
}

// Chooses entry from the scroll bar's own context menu, opened by a right click
// at `at` (what "Scroll here" scrolls to); false when the menu has no such entry.
bool chooseFromScrollBarMenu(QScrollBar* bar, QPoint at, const QString& entry) {
    bool chosen = false;
    QTimer::singleShot(0, bar, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return;
        for (QAction* action : menu->actions())
            if (action->text() == entry) {
                menu->setActiveAction(action);
                chosen = true;
            }
        QTest::keyClick(menu, chosen ? Qt::Key_Return : Qt::Key_Escape);
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, bar->mapToGlobal(at));
    QApplication::sendEvent(bar, &event);
    return chosen;
}

// The keyboard's text for type-ahead: a letter of the list's own kind.
void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Every way a user, Qt or the code scrolls or selects, in either list: the
// other list then shows the same rows on the same screen rows and the same
// selection, and Copy copies the same row from both.
TEST(WindowLists, EveryScrollAndSelectionPathMovesBothListsAlike) {
    enum Effect { Scrolls, Selects, Deselects };
    struct Path {
        const char* name;
        Effect effect;
        std::function<void(MainWindow&, RunList*)> act;
        int rows = 1000;  // the run's length; its top row and its selection start at Top and Top + 2
    };
    constexpr int Top = 400;
    auto bar = [](RunList* list) { return list->verticalScrollBar(); };
    auto menuEntry = [bar](const char* entry) {
        return [bar, entry](MainWindow&, RunList* list) {
            QScrollBar* b = bar(list);
            EXPECT_TRUE(chooseFromScrollBarMenu(b, QPoint(b->width() / 2, b->height() * 3 / 4), entry)) << entry;
        };
    };
    auto action = [bar](QAbstractSlider::SliderAction a) {
        return [bar, a](MainWindow&, RunList* list) { bar(list)->triggerAction(a); };
    };
    auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return [k, modifiers](MainWindow&, RunList* list) {
            list->setFocus();
            QTest::keyClick(list, k, modifiers);
        };
    };
    const Path paths[] = {
        {"a wheel notch down", Scrolls, [](MainWindow&, RunList* list) { turnWheel(list, 1); }},
        {"a wheel notch up", Scrolls, [](MainWindow&, RunList* list) { turnWheel(list, -1); }},
        {"the bar's down arrow", Scrolls, action(QAbstractSlider::SliderSingleStepAdd)},
        {"the bar's up arrow", Scrolls, action(QAbstractSlider::SliderSingleStepSub)},
        {"a click in the trough below", Scrolls, action(QAbstractSlider::SliderPageStepAdd)},
        {"a click in the trough above", Scrolls, action(QAbstractSlider::SliderPageStepSub)},
        {"the bar to its top", Scrolls, action(QAbstractSlider::SliderToMinimum)},
        {"the bar to its bottom", Scrolls, action(QAbstractSlider::SliderToMaximum)},
        {"the thumb moved", Scrolls, [bar](MainWindow&, RunList* list) { bar(list)->setSliderPosition(700); }},
        {"the thumb dragged", Scrolls,
         [bar](MainWindow&, RunList* list) {
             bar(list)->setSliderDown(true);
             bar(list)->setSliderPosition(650);
             bar(list)->setSliderPosition(600);
             bar(list)->setSliderDown(false);
         }},
        {"the bar's value set in code", Scrolls, [bar](MainWindow&, RunList* list) { bar(list)->setValue(123); }},
        {"the top row set in code", Scrolls, [](MainWindow&, RunList* list) { list->setTopRow(77); }},
        {"the bar's menu: Scroll here", Scrolls, menuEntry("Scroll here")},
        {"the bar's menu: Top", Scrolls, menuEntry("Top")},
        {"the bar's menu: Bottom", Scrolls, menuEntry("Bottom")},
        {"the bar's menu: Page up", Scrolls, menuEntry("Page up")},
        {"the bar's menu: Page down", Scrolls, menuEntry("Page down")},
        {"the bar's menu: Scroll up", Scrolls, menuEntry("Scroll up")},
        {"the bar's menu: Scroll down", Scrolls, menuEntry("Scroll down")},
        {"Down", Selects, key(Qt::Key_Down)},
        {"Up", Selects, key(Qt::Key_Up)},
        {"Page Down", Selects, key(Qt::Key_PageDown)},
        {"Page Up", Selects, key(Qt::Key_PageUp)},
        {"End", Selects, key(Qt::Key_End)},
        {"Home", Selects, key(Qt::Key_Home)},
        {"type-ahead", Selects,
         [](MainWindow& window, RunList* list) {
             list->setFocus();
             typeText(list, list == parts(window).wordsList ? QString::fromUtf8("с") : QStringLiteral("7"));
         }},
        {"a click on another row", Selects, [](MainWindow&, RunList* list) { clickRow(list, Top + 5); }},
        {"a drag across rows", Selects,
         [](MainWindow&, RunList* list) {
             QTest::mousePress(list->viewport(), Qt::LeftButton, {},
                               list->visualRect(rowIndex(list, Top + 3)).center());
             QTest::mouseMove(list->viewport(), list->visualRect(rowIndex(list, Top + 6)).center());
             QTest::mouseRelease(list->viewport(), Qt::LeftButton, {},
                                 list->visualRect(rowIndex(list, Top + 6)).center());
         }},
        {"a row selected in code", Selects, [](MainWindow&, RunList* list) { list->selectRow(10); }},
        {"Ctrl+click on the selected row", Deselects,
         [](MainWindow&, RunList* list) {
             QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                               list->visualRect(rowIndex(list, Top + 2)).center());
         }},
        {"Ctrl+Space on the selected row", Deselects, key(Qt::Key_Space, Qt::ControlModifier)},
        {"a click below the last row", Deselects,
         [](MainWindow&, RunList* list) {
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, list->viewport()->height() - 3));
         },
         5},
    };
    for (const Path& path : paths) {
        for (const bool inWords : {true, false}) {
            SCOPED_TRACE(std::string(path.name) + (inWords ? " in the words list" : " in the digits list"));
            auto window = openWindow();
            run(*window, Russian, "1", QString::number(path.rows));
            RunList* list = inWords ? parts(window).wordsList : parts(window).digitsList;
            RunList* other = inWords ? parts(window).digitsList : parts(window).wordsList;
            // The selection made in the other list, by a click.
            const int top = path.rows > Top + 40 ? Top : 0;
            other->setTopRow(top);
            QCoreApplication::processEvents();
            clickRow(other, top + 2);
            ASSERT_EQ(list->topRow(), top);
            ASSERT_EQ(list->selectedRow(), top + 2);

            path.act(*window, list);
            QCoreApplication::processEvents();

            EXPECT_EQ(other->topRow(), list->topRow());
            EXPECT_EQ(other->selectedRow(), list->selectedRow());
            EXPECT_EQ(other->currentIndex().row(), list->currentIndex().row());
            const std::vector<int> shown = wholeRows(parts(window).digitsList);
            EXPECT_EQ(wholeRows(parts(window).wordsList), shown);
            if (!shown.empty()) {
                EXPECT_EQ(onWindow(parts(window).wordsList, shown.front()).top(),
                          onWindow(parts(window).digitsList, shown.front()).top());
            }
            switch (path.effect) {
            case Scrolls:
                EXPECT_NE(list->topRow(), top) << "nothing scrolled";
                break;
            case Selects:
                EXPECT_GE(list->selectedRow(), 0);
                EXPECT_NE(list->selectedRow(), top + 2) << "the selection did not move";
                break;
            case Deselects:
                EXPECT_EQ(list->selectedRow(), -1);
                break;
            }
            // Copy from either list copies the same row, or nothing from both.
            QStringList copied;
            for (RunList* l : {parts(window).wordsList, parts(window).digitsList}) {
                QGuiApplication::clipboard()->setText(QStringLiteral("nothing"));
                l->setFocus();
                QTest::keyClick(l, Qt::Key_C, Qt::ControlModifier);
                copied << QGuiApplication::clipboard()->text();
            }
            EXPECT_EQ(copied[0], copied[1]);
            EXPECT_EQ(copied[0] == QStringLiteral("nothing"), list->selectedRow() < 0);
        }
    }
}

// Type-ahead in the words list looks for the words as they read, in any
// script, not for the Latin letters that stand for them in a script font.
TEST(WindowLists, TypeAheadFindsTheWordsByTheirRealLetters) {
    struct Case {
        int language;
        const char* typed;
        int row;  // -1: nothing found, nothing selected
    };
    const Case cases[] = {
        {Russian, "т", 2},                       // три
        {Russian, "де", 8},                      // девять: the letters add up while typed quickly
        {Russian, "t", -1},                      // the script font's stand-in for т
        {Japanese, "三", 2}, {English, "t", 1},  // two
        {Polish, "dz", 8},                       // dziewięć
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(englishName(c.language) + " \"" + c.typed + "\"");
        auto window = openWindow();
        run(*window, c.language, "1", "200");
        parts(window).wordsList->setFocus();
        typeText(parts(window).wordsList, QString::fromUtf8(c.typed));
        EXPECT_EQ(parts(window).wordsList->selectedRow(), c.row);
        EXPECT_EQ(parts(window).digitsList->selectedRow(), c.row);
    }
}

// The darkest grey (0 ... 255) of the device pixels across a list's edge,
// within one device pixel of where it lies, at a point a fraction along it.
int darkestAcrossEdge(const QImage& image, qreal scale, const QRect& list, Qt::Edge edge, qreal along) {
    int darkest = 255;
    const qreal x = (list.left() + along * list.width()) * scale, y = (list.top() + along * list.height()) * scale;
    auto visit = [&](int px, int py) {
        if (image.rect().contains(px, py)) darkest = std::min(darkest, qGray(image.pixel(px, py)));
    };
    for (int d = -1; d <= 1; ++d) {
        switch (edge) {
        case Qt::TopEdge:
            visit(int(x), int(list.top() * scale) + d);
            break;
        case Qt::BottomEdge:
            visit(int(x), int((list.bottom() + 1) * scale) - 1 + d);
            break;
        case Qt::LeftEdge:
            visit(int(list.left() * scale) + d, int(y));
            break;
        case Qt::RightEdge:
            visit(int((list.right() + 1) * scale) - 1 + d, int(y));
            break;
        }
    }
    return darkest;
}

// At 125 % (QT_SCALE_FACTOR=1.25, or 120 dpi) and other fractional scales the
// rows and the scroll bar sit on device pixels of the lists' borders: each
// list keeps its border on all four sides, as at 100 %.
TEST(WindowLists, BothListsKeepTheirWholeBorderAtFractionalScales) {
    auto window = openWindow();
    run(*window, Russian, "1", "1000");  // the scroll bars shown, their right edge on the border
    const QRect lists[] = {parts(window).digitsList->geometry(), parts(window).wordsList->geometry()};
    // The border's grey at 100 %: what every edge must show.
    QImage plain = window->grab().toImage();
    const int border = darkestAcrossEdge(plain, 1.0, lists[0], Qt::LeftEdge, 0.5);
    ASSERT_LT(border, 230);
    for (const qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        QPixmap pixmap(window->size() * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::white);
        window->render(&pixmap);
        const QImage image = pixmap.toImage();
        for (const QRect& list : lists) {
            for (const Qt::Edge edge : {Qt::TopEdge, Qt::RightEdge, Qt::BottomEdge, Qt::LeftEdge}) {
                for (const qreal along : {0.25, 0.5, 0.75}) {
                    EXPECT_LE(darkestAcrossEdge(image, scale, list, edge, along), border + 8)
                        << "scale " << scale << ", list at x " << list.x() << ", edge " << edge << ", at " << along;
                }
            }
        }
    }
}

}  // namespace
}  // namespace lirvano
