// Hostile and random texts in both edit boxes: every run still lists a valid
// range, and each box either keeps its text or gets exactly the correction the
// window's rules give it.
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include <lirvano/words.h>

#include "main_window.h"
#include "window_parts.h"

namespace lirvano {
namespace {

constexpr std::int64_t Lowest = 1;
constexpr std::int64_t Highest = 999999999;
constexpr std::int64_t MaxRows = 25000;

// The bound a text gives the window, when it gives one: an integer in the
// usual syntax whose value lies in 1 ... 999,999,999. Decimal needs no sign
// check beyond "not negative"; hexadecimal is a 32-bit pattern (at most eight
// significant digits) that a minus negates modulo 2^32.
std::optional<std::int64_t> windowBound(const QString& text) {
    static const QRegularExpression syntax(
        QStringLiteral("\\A *([+-]?)(?:(?:\\$|0[xX]|[xX])([0-9a-fA-F]+)|([0-9]+))\\z"));
    const QRegularExpressionMatch m = syntax.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const bool negative = m.captured(1) == QStringLiteral("-");
    const bool hex = m.capturedLength(2) > 0;
    QString digits = hex ? m.captured(2) : m.captured(3);
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0'))) digits.remove(0, 1);
    if (digits.size() > (hex ? 8 : 9)) return std::nullopt;  // more than 999,999,999 in decimal
    std::int64_t value = digits.toLongLong(nullptr, hex ? 16 : 10);
    if (negative) value = hex ? (0x100000000LL - value) % 0x100000000LL : -value;
    if (value < Lowest || value > Highest) return std::nullopt;
    return value;
}

// The same, or else the number whose words the text is in the run's language.
std::optional<std::int64_t> windowBound(const QString& text, const Language& language) {
    if (const auto number = windowBound(text)) return number;
    const QByteArray utf8 = text.toUtf8();
    const ReadResult words = read(language, std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    if (!words) return std::nullopt;
    return words.value;
}

// Types text into the edit box key by key, as a keyboard would send it: Enter
// and Tab as those keys, every other character as a key carrying that text.
void typeInto(QLineEdit* edit, const QString& text) {
    for (const QChar c : text) {
        Qt::Key key = Qt::Key_unknown;
        if (c == QLatin1Char('\n')) {
            key = Qt::Key_Return;
        } else if (c == QLatin1Char('\t')) {
            key = Qt::Key_Tab;
        } else if (c.isPrint()) {
            key = static_cast<Qt::Key>(c.toUpper().unicode());
        }
        QTest::sendKeyEvent(QTest::Click, edit, key, QString(c), Qt::NoModifier);
    }
}

class WindowStressTest : public testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<MainWindow>();
        window->showCentred();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Puts the texts in the boxes (typed key by key when asked), runs, and
    // checks the boxes and both lists against the rules.
    void runAndCheck(const QString& fromText, const QString& toText, int row, bool typed) {
        const WindowParts w = parts(window);  // once: each look-up searches the window's children
        w.languageChooser->setCurrentRow(row);
        for (auto [edit, text] : {std::pair{w.fromEdit, fromText}, std::pair{w.toEdit, toText}}) {
            if (typed) {
                edit->clear();
                typeInto(edit, text);
            } else {
                edit->setText(text);
            }
        }
        // What the boxes hold now is what the run reads (a line edit drops
        // typed control characters and cuts a long text at its maximum length).
        const QString from0 = w.fromEdit->text();
        const QString to0 = w.toEdit->text();
        const Language& language = languages()[static_cast<std::size_t>(row)];
        const auto fromBound = windowBound(from0, language);
        const auto toBound = windowBound(to0, language);
        fromValid += fromBound.has_value();
        toValid += toBound.has_value();

        window->showNumbers();

        const std::int64_t from = fromBound.value_or(Lowest);
        std::int64_t to = toBound.value_or(MaxRows);
        // A bound in words is shown in digits after the run.
        const auto shown = [](const QString& text, std::int64_t value) {
            return windowBound(text).has_value() ? text : QString::number(value);
        };
        QString toAfter = toBound ? shown(to0, *toBound) : QStringLiteral("25000");
        if (from + (MaxRows - 1) < to) {
            to = from + (MaxRows - 1);
            toAfter = QString::number(to);
        }
        const int rows = static_cast<int>(from > to ? 1 : to - from + 1);

        EXPECT_EQ(w.fromEdit->text().toStdString(),
                  (fromBound ? shown(from0, *fromBound) : QStringLiteral("1")).toStdString());
        EXPECT_EQ(w.toEdit->text().toStdString(), toAfter.toStdString());
        const QAbstractItemModel* digits = w.digitsList->model();
        ASSERT_EQ(digits->rowCount(), rows);
        ASSERT_EQ(w.run->rows(), rows);
        ASSERT_GE(rows, 1);
        ASSERT_LE(rows, MaxRows);
        for (int i = 0; i < rows; ++i) {
            ASSERT_EQ(digits->index(i, w.digitsList->modelColumn()).data().toString().toStdString(),
                      std::to_string(from + i))
                << "digits row " << i;
        }
        for (const int i : {0, rows / 2, rows - 1}) {
            const auto n = static_cast<std::int32_t>(from + i);
            EXPECT_EQ(std::string(w.run->storedWords(i)), spellStored(languages()[static_cast<std::size_t>(row)], n))
                << "words row " << i;
        }
    }

    std::unique_ptr<MainWindow> window;
    int fromValid = 0;
    int toValid = 0;
};

std::string trace(const QString& from, const QString& to) {
    auto shown = [](const QString& s) {
        return s.size() > 60 ? s.left(60).toStdString() + "... (" + std::to_string(s.size()) + " chars)"
                             : s.toStdString();
    };
    return "from \"" + shown(from) + "\" to \"" + shown(to) + "\"";
}

TEST_F(WindowStressTest, HostileTextsInBothBoxesGiveAValidRun) {
    const QString huge = QString(100000, QLatin1Char('9'));
    // A huge text of leading zeros: a line edit keeps 32767 characters, all zeros.
    const QString hugeZeros = QString(40000, QLatin1Char('0')) + QStringLiteral("7");
    const QString texts[] = {
        QString(),
        QStringLiteral(" "),
        QStringLiteral("$"),
        QStringLiteral("0x"),
        QStringLiteral("x"),
        QStringLiteral("-"),
        QStringLiteral("+"),
        QStringLiteral("+-1"),
        QStringLiteral("$-1"),
        QStringLiteral("0x-1"),
        QStringLiteral("0"),
        QStringLiteral("-0"),
        QStringLiteral("-7"),
        QStringLiteral("2147483647"),
        QStringLiteral("2147483648"),
        QStringLiteral("-2147483648"),
        QStringLiteral("99999999999999999999"),
        QStringLiteral("999999999"),
        QStringLiteral("1000000000"),
        QStringLiteral("$3B9AC9FF"),
        QStringLiteral("$3B9ACA00"),
        QStringLiteral("$FFFFFFFF"),
        QStringLiteral("-$FFFFFFFF"),
        QStringLiteral("-0xC4653601"),
        QStringLiteral("$100000000"),
        QStringLiteral("0x00000000000001"),
        QStringLiteral("   +0000000000000000000025"),
        QStringLiteral("\t5"),
        QStringLiteral("5\n"),
        QStringLiteral("5\r"),
        QString(QChar(0)) + "5",
        QStringLiteral("5") + QChar(0),
        QStringLiteral("\x1b[5"),
        QString::fromUtf8("\u00a05"),
        QString::fromUtf8("\uff15"),
        QString::fromUtf8("\u0665"),
        QString::fromUtf8("\u0130"),
        QString::fromUtf8("пять"),
        QString::fromUtf8("5\U0001F600"),
        QString(QChar(0xD800)) + "5",
        QStringLiteral("1 000"),
        QStringLiteral("1,5"),
        QStringLiteral("1e3"),
        QStringLiteral("0b101"),
        huge,
        hugeZeros,
        QString(50000, QLatin1Char(' ')) + QStringLiteral("12"),
    };
    // Each text in either box, with a partner that is valid, invalid, or the same.
    const QString partners[] = {QStringLiteral("30"), QStringLiteral("abc"), QStringLiteral("100000")};
    int row = 0;
    auto check = [&](const QString& from, const QString& to) {
        SCOPED_TRACE(trace(from, to));
        runAndCheck(from, to, row++ % 23, false);
    };
    for (const QString& text : texts) {
        for (const QString& other : partners) {
            check(text, other);
            check(other, text);
        }
        check(text, text);
    }
    EXPECT_GT(fromValid, 20);
    EXPECT_GT(toValid, 20);
}

// Random mixes from a fixed seed: about half are built as integers (blanks,
// sign, prefix, digits, some of them too long), the rest are any characters
// from an alphabet of syntax pieces, separators, controls and look-alikes.
// Short texts are also typed key by key.
TEST_F(WindowStressTest, RandomTextsInBothBoxesGiveAValidRun) {
    std::mt19937 random(20240917);
    auto pick = [&random](int lowest, int highest) {
        return std::uniform_int_distribution<int>(lowest, highest)(random);
    };
    const QString alphabet = QString::fromUtf8("0123456789abcdefABCDEFxX$+- \t\n\u00a0.,e\u0660\uff10\u0130g\u00e9") +
                             QChar(0) + QChar(0x7f) + QChar(0xD83D);
    auto randomText = [&]() {
        QString s;
        if (pick(0, 1) == 0) {
            s += QString(pick(0, 2) == 0 ? pick(1, 3) : 0, QLatin1Char(' '));
            const int sign = pick(0, 3);
            if (sign == 1) s += QLatin1Char('+');
            if (sign == 2) s += QLatin1Char('-');
            const bool hex = pick(0, 2) == 0;
            static const char* const prefixes[] = {"$", "x", "X", "0x", "0X"};
            if (hex) s += QLatin1String(prefixes[pick(0, 4)]);
            s += QString(pick(0, 3) == 0 ? pick(1, 12) : 0, QLatin1Char('0'));
            const int length = pick(1, hex ? 9 : 11);
            for (int i = 0; i < length; ++i)
                s += QLatin1Char(hex ? "0123456789abcdefABCDEF"[pick(0, 21)] : static_cast<char>('0' + pick(0, 9)));
        } else {
            const int length = pick(0, 14);
            for (int i = 0; i < length; ++i) s += alphabet[pick(0, static_cast<int>(alphabet.size()) - 1)];
        }
        return s;
    };
    for (int i = 0; i < 300; ++i) {
        const QString from = randomText();
        const QString to = randomText();
        const bool typed = i % 3 == 0 && !from.contains(QChar(0xD83D)) && !to.contains(QChar(0xD83D));
        SCOPED_TRACE(trace(from, to) + (typed ? " typed" : ""));
        runAndCheck(from, to, pick(0, 22), typed);
    }
    EXPECT_GT(fromValid, 50);
    EXPECT_GT(toValid, 50);
}

}  // namespace
}  // namespace lirvano
