#pragma once
// A run: the numbers of a range and their words in one language, one model for
// both lists, a column each. The words are kept as the library stores them, in
// UTF-8 one after another; a row's text is made only when a view asks for it.

#include <QAbstractTableModel>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <lirvano/words.h>

#include "script_fonts.h"

namespace lirvano {

class RunModel : public QAbstractTableModel {
public:
    enum Column { DigitsColumn = 0, WordsColumn = 1 };

    using QAbstractTableModel::QAbstractTableModel;

    // Replaces every row with the numbers from ... to in ascending order, or with
    // from alone when from > to. Both lie in minNumber ... maxNumber.
    void fill(const Language& language, std::int32_t from, std::int32_t to);
    // Fills the model with 1 ... rows in language, in memory reserved for
    // them at once: room for every later run as large, which otherwise, in a
    // fresh process, the first large run would fault in page by page while
    // its words grow and move.
    void makeRoom(const Language& language, std::int32_t rows);

    int rows() const { return static_cast<int>(ends_.size()); }
    // The language of the rows; null before the first run.
    const Language* language() const { return language_; }
    std::int32_t number(int row) const { return first_ + row; }
    // The words as stored: the converter's own text, blanks kept, in the
    // transliteration of a script font where the language has one.
    std::string_view storedWords(int row) const;
    // The words as they read: real letters, without outer blanks (the
    // library's Classic form, whatever its default).
    QString readableWords(int row) const;
    // The words as the words list draws them in the row's script font: the
    // stored letters, each the font's map shows in another's stead replaced.
    QString shownWords(int row) const;
    // Rows first ... last as "digits<TAB>words<LF>", the words as they read:
    // what Copy puts on the clipboard and Save writes.
    QString rowsAsText(int first, int last) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // The views ask for the index of every row each time they lay the lists
    // out; answered here without the base class's round of virtual calls.
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    // Display: the digits, and the stored words for the script fonts. Tooltips
    // and screen readers: the words as they read.
    QVariant data(const QModelIndex& index, int role) const override;
    // Type-ahead looks for what the words read, not for the letters that stand
    // for them in a script font.
    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits = 1,
                          Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap)) const override;

private:
    const Language* language_ = nullptr;
    const std::vector<ShownInstead>* shownInstead_ = nullptr;  // of the language's script font
    std::int32_t first_ = 0;
    std::string stored_;               // every row's stored words, one after another
    std::vector<std::uint32_t> ends_;  // where each row's words end in stored_
};

}  // namespace lirvano
