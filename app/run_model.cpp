#include "run_model.h"

#include <algorithm>
#include <charconv>

namespace lirvano {

void RunModel::fill(const Language& language, std::int32_t from, std::int32_t to) {
    beginResetModel();
    language_ = &language;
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

std::string_view RunModel::storedWords(int row) const {
    const std::size_t i = static_cast<std::size_t>(row);
    const std::uint32_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(stored_).substr(begin, ends_[i] - begin);
}

QString RunModel::readableWords(int row) const {
    return QString::fromStdString(spell(*language_, number(row), Form::Classic));
}

QString RunModel::rowsAsText(int first, int last) const {
    std::string text;
    for (int row = std::max(first, 0); row <= last && row < rows(); ++row) {
        char digits[12];
        const auto written = std::to_chars(digits, digits + sizeof digits, number(row));
        text.append(digits, written.ptr);
        text += '\t';
        appendWords(text, *language_, number(row), Form::Classic);
        text += '\n';
    }
    return QString::fromStdString(text);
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
    case Qt::DisplayRole: {
        const std::string_view words = storedWords(index.row());
        QString shown = QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size()));
        // Qt draws the soft hyphen as nothing; the script font draws the letter
        // it stands for at U+0161 too, so the list shows it there.
        shown.replace(QChar(0x00AD), QChar(0x0161));
        return shown;
    }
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
