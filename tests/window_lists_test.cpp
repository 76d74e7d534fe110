// The two lists as a user sees them, offscreen: rows in line whatever the user
// does, a new run at the top, every number whole, long words readable.
#include <QAbstractItemModel>
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "language_table.h"
#include "main_window.h"

namespace lirvano {
namespace {

constexpr int Russian = 0, Greek = 5, Japanese = 7, Romaji = 8, Polish = 12, English = 13;

std::unique_ptr<MainWindow> openWindow() {
    auto window = std::make_unique<MainWindow>();
    window->ShowCentred();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return window;
}

void run(MainWindow& window, int language, const QString& from, const QString& to) {
    window.languageChooser->SetItemIndex(language);
    window.fromEdit->setText(from);
    window.toEdit->setText(to);
    window.showButton->click();
    QCoreApplication::processEvents();  // the lists lay their rows out lazily
}

QModelIndex rowIndex(const platform::ListBox* list, int row) {
    return list->model()->index(row, 0);
}

// The rows a list shows from top to bottom whole, in order.
std::vector<int> wholeRows(platform::ListBox* list) {
    std::vector<int> rows;
    const int height = list->viewport()->height();
    for (int row = list->TopIndex(); row < list->model()->rowCount(); ++row) {
        const QRect r = list->visualRect(rowIndex(list, row));
        if (r.top() < 0 || r.bottom() >= height) break;
        rows.push_back(row);
    }
    return rows;
}

// A row's place on the window.
QRect onWindow(const platform::ListBox* list, int row) {
    const QRect r = list->visualRect(rowIndex(list, row));
    return QRect(list->viewport()->mapTo(list->window(), r.topLeft()), r.size());
}

void turnWheel(platform::ListBox* list, int notches) {
    const QPointF at(10, 10);
    QWheelEvent wheel(at, list->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list->viewport(), &wheel);
}

void clickRow(platform::ListBox* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(rowIndex(list, row)).center());
}

// Row i of the digits stands on the same screen row as row i of the words, and
// the selection too.
void expectInLine(MainWindow& window) {
    platform::ListBox* digits = window.digitsList;
    platform::ListBox* words = window.wordsList;
    QCoreApplication::processEvents();
    EXPECT_EQ(words->TopIndex(), digits->TopIndex());
    for (platform::ListBox* list : {words, digits}) {
        EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << "a list scrolls sideways";
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    }
    const std::vector<int> shown = wholeRows(digits);
    EXPECT_EQ(wholeRows(words), shown);
    for (const int row : shown) {
        ASSERT_EQ(onWindow(words, row).top(), onWindow(digits, row).top()) << "row " << row;
        ASSERT_EQ(onWindow(words, row).height(), onWindow(digits, row).height()) << "row " << row;
    }
    EXPECT_EQ(words->ItemIndex(), digits->ItemIndex());
    const int selected = digits->ItemIndex();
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
    const char* const names[] = {"nothing", "a wheel notch over the words", "a wheel notch over the digits",
                                 "a click on the words' bottom row", "a click on the digits' bottom row",
                                 "End in the words", "End in the digits"};
    for (const Range& range : ranges) {
        for (int action = None; action <= EndInDigits; ++action) {
            SCOPED_TRACE(std::string(LanguageTable[range.language].englishName) + " " + range.from + ".." + range.to +
                         " after " + names[action]);
            auto window = openWindow();
            run(*window, range.language, range.from, range.to);
            platform::ListBox* list = action % 2 == 1 ? window->wordsList : window->digitsList;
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
                EXPECT_EQ(window->digitsList->ItemIndex(), window->digitsList->model()->rowCount() - 1);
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
            window->digitsList->setFocus();
            QTest::keyClick(window->digitsList, Qt::Key_End);
        } else {
            turnWheel(window->wordsList, 10);
            clickRow(window->wordsList, window->wordsList->TopIndex() + 2);
        }
        ASSERT_GT(window->digitsList->TopIndex(), 0);
        ASSERT_GE(window->digitsList->ItemIndex(), 0);

        QTest::keyClick(window->fromEdit, Qt::Key_Return);  // the same run again
        run(*window, Russian, "100", "300");                // and another
        QCoreApplication::processEvents();
        for (platform::ListBox* list : {window->wordsList, window->digitsList}) {
            EXPECT_EQ(list->TopIndex(), 0);
            EXPECT_EQ(list->visualRect(rowIndex(list, 0)).top(), 0) << "the first number is not at the top";
            EXPECT_EQ(list->ItemIndex(), -1);
        }
        EXPECT_EQ(window->digitsList->Items()[0], u"100");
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
    platform::ListBox* digits = window->digitsList;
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
    digits->SetTopIndex(digits->verticalScrollBar()->maximum());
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
std::string tooltipOfFirstRow(platform::ListBox* words) {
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
        SCOPED_TRACE(std::string(LanguageTable[c.language].englishName) + " " + c.number);
        run(*window, c.language, c.number, c.number);
        EXPECT_EQ(tooltipOfFirstRow(window->wordsList), c.tooltip);
    }
    // A window wide enough shows the whole row, and no tooltip.
    run(*window, Russian, "999999984", "999999984");
    window->resize(window->width() + 200, window->height());
    QCoreApplication::processEvents();
    EXPECT_EQ(tooltipOfFirstRow(window->wordsList), "");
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
        {window->fromEdit, "от"},
        {window->toEdit, "до"},
        {window->digitsList, "Числа цифрами"},
        {window->wordsList, "Числа прописью"},
    };
    for (const Named& n : named) {
        QAccessibleInterface* widget = QAccessible::queryAccessibleInterface(n.widget);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->text(QAccessible::Name).toStdString(), n.name);
    }
    struct Cell {
        platform::ListBox* list;
        int row;
        const char* text;
    };
    const Cell cells[] = {{window->wordsList, 1, "одна тысяча"}, {window->digitsList, 1, "1000"}};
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
        {Qt::TabFocusReason, Qt::Key_Down, 0},
        {Qt::TabFocusReason, Qt::Key_End, -1},
        {Qt::MouseFocusReason, Qt::Key_Down, 0},
        {Qt::MouseFocusReason, Qt::Key_End, -1},
        {Qt::MouseFocusReason, Qt::Key_PageDown, -2},  // -2: somewhere past the first row
    };
    auto window = openWindow();
    run(*window, Russian, "1", "200");
    const int last = window->digitsList->Items().Count() - 1;
    for (platform::ListBox* list : {window->wordsList, window->digitsList}) {
        for (const Case& c : cases) {
            window->showNumbers();  // nothing selected
            ASSERT_EQ(list->ItemIndex(), -1);
            // A click below the rows gives the focus and leaves no current row.
            if (c.reason == Qt::MouseFocusReason) list->setCurrentIndex(QModelIndex());
            list->setFocus(c.reason);
            QTest::keyClick(list, c.key);
            const int got = window->wordsList->ItemIndex();
            if (c.expected == -2) {
                EXPECT_GT(got, 0) << list->accessibleName().toStdString() << " key " << c.key;
            } else {
                EXPECT_EQ(got, c.expected == -1 ? last : c.expected)
                    << list->accessibleName().toStdString() << " key " << c.key;
            }
            EXPECT_EQ(window->digitsList->ItemIndex(), got);
            EXPECT_EQ(window->digitsList->TopIndex(), window->wordsList->TopIndex());
        }
    }
}

}  // namespace
}  // namespace lirvano
