#include "run_model.h"

#include <algorithm>
#include <charconv>

namespace lirvano {

void RunModel::fill(const Language& language, std::int32_t from, std::int32_t to) {
    beginResetModel();
    language_ = &language;
    const ScriptFont* font = scriptFontOf(language.code);
    shownInstead_ = font != nullptr ? &lirvano::shownInstead(*font) : nullptr;
    first_ = from;
    stored_.clear();
    ends_.clear();
    ends_.reserve(from > to ? 1 : static_cast<std::size_t>(to - from) + 1);
    // The test comes after the body: from > to still lists from.
    std::int32_t n = from;
    do {
        appendWords(stored_, language, n, Form::Stored);
        ends_.push_back(static_cast<std::uint32_t>(stored_.size()));
        ++n;
    } while (n <= to);
    endResetModel();
}

void RunModel::makeRoom(const Language& language, std::int32_t rows) {
    // The words' size estimated from every 64th number, with an eighth to
    // spare, written into a buffer on the stack (no allocation).
    constexpr std::int32_t Every = 64;
    std::size_t sampled = 0;
    char words[maxWordsBytes];
    for (std::int32_t n = Every / 2; n <= rows; n += Every)
        sampled +=
            static_cast<std::size_t>(writeWords(words, words + sizeof words, language, n, Form::Stored).ptr - words);
    stored_.reserve(sampled * Every + sampled * Every / 8);
    fill(language, minNumber, rows);
}

std::string_view RunModel::storedWords(int row) const {
    const std::size_t i = static_cast<std::size_t>(row);
    const std::uint32_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(stored_).substr(begin, ends_[i] - begin);
}

namespace {

char16_t* begin(QString& text) { return reinterpret_cast<char16_t*>(text.data()); }

// Appends n's Classic words to text, written as UTF-16 into its own buffer.
void appendReadableWords(QString& text, const Language& language, std::int32_t n) {
    const qsizetype at = text.size();
    text.resize(at + static_cast<qsizetype>(maxWordsBytes));
    const Utf16WordsResult written =
        writeWordsUtf16(begin(text) + at, begin(text) + text.size(), language, n, Form::Classic);
    text.truncate(written.ptr - begin(text));
}

}  // namespace

QString RunModel::readableWords(int row) const {
    QString words;
    appendReadableWords(words, *language_, number(row));
    return words;
}

QString RunModel::shownWords(int row) const {
    const std::string_view words = storedWords(row);
    QString shown = QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size()));
    if (shownInstead_ != nullptr)
        for (const ShownInstead& entry : *shownInstead_) shown.replace(QChar(entry.stored), QChar(entry.shown));
    return shown;
}

QString RunModel::rowsAsText(int first, int last) const {
    QString text;
    for (int row = std::max(first, 0); row <= last && row < rows(); ++row) {
        char digits[12];
        const auto written = std::to_chars(digits, digits + sizeof digits, number(row));
        for (const char* digit = digits; digit != written.ptr; ++digit) text += QLatin1Char(*digit);
        text += QLatin1Char('\t');
        appendReadableWords(text, *language_, number(row));
        text += QLatin1Char('\n');
    }
    return text;
}

int RunModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows(); }

int RunModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QModelIndex RunModel::index(int row, int column, const QModelIndex& parent) const {
    if (parent.isValid() || row < 0 || row >= rows() || column < 0 || column > WordsColumn) return {};
    return createIndex(row, column);
}

QVariant RunModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows()) return {};
    if (index.column() == DigitsColumn) {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
        case Qt::AccessibleTextRole:
            return QString::number(number(index.row()));
        default:
            return {};
        }
    }
    switch (role) {
    case Qt::DisplayRole:
        return shownWords(index.row());
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return readableWords(index.row());
    default:
        return {};
    }
}

QModelIndexList RunModel::match(const QModelIndex& start, int role, const QVariant& value, int hits,
                                Qt::MatchFlags flags) const {
    if (role == Qt::DisplayRole && start.column() == WordsColumn) role = Qt::AccessibleTextRole;
    return QAbstractTableModel::match(start, role, value, hits, flags);
}

}  // namespace lirvano
