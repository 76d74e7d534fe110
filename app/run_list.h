#pragma once
// One list of the window: a column of the run, shown a row at a time. Both
// lists share the run's selection; the window shares their scroll position.

#include <QListView>

class QItemSelectionModel;

namespace lirvano {

class RunModel;

class RunList : public QListView {
public:
    // A view of run's column, selecting through selection (which must be run's).
    RunList(RunModel* run, int column, QItemSelectionModel* selection, QWidget* parent = nullptr);

    int topRow() const;  // the first row in view
    void setTopRow(int row);
    int selectedRow() const;  // -1 when no row is selected
    // Selects row (none when out of range) and brings it into view.
    void selectRow(int row);

    // Places the list, its height trimmed to whole rows; later changes of the
    // row height trim the height asked for here again.
    void place(const QRect& bounds);
    void setHeight(int height);

    // Every row is rowHeight() high: what the font needs, or more when a larger
    // height is set (two lists in different fonts can so share rows).
    int rowHeight() const;
    int fontRowHeight() const;
    void setRowHeight(int height);

    // Where a row's text is drawn within the row, and whether all of it fits there.
    static QRect textRect(const QRect& row);
    static bool textFits(const QFont& font, const QString& text, const QRect& row);

    // Lays the rows out now, not when the event loop comes to it.
    void layOutRows() { executeDelayedItemsLayout(); }

    void reset() override;
    void keyboardSearch(const QString& search) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void takeCurrentRow();
    int trimmedHeight() const;

    int requestedHeight_ = 0;
    int rowHeight_ = 0;
};

}  // namespace lirvano
