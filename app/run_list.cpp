#include "run_list.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "run_model.h"

namespace lirvano {

namespace {

// The room between a row's edge and its text. Qt's styles leave a few pixels
// on each side, which a nine-digit number in a narrow list cannot spare.
constexpr int TextMargin = 1;

// Rows as wide as the list (so nothing ever scrolls sideways) and as high as
// the list says; each text drawn in the row's room, elided when it does not
// fit, with a tooltip of the whole row then.
class RowDelegate : public QStyledItemDelegate {
public:
    explicit RowDelegate(RunList* list) : QStyledItemDelegate(list), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        // In list mode a view makes every row as wide as itself, or as its widest row.
        return QSize(0, list_->rowHeight());
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem row = option;
        initStyleOption(&row, index);
        const QString text = row.text;
        row.text.clear();  // the style draws the background, the selection and the focus mark
        const QWidget* widget = option.widget;
        QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &row, painter, widget);

        QPalette::ColorGroup group = (row.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(row.state & QStyle::State_Active)) group = QPalette::Inactive;
        const QRect room = RunList::textRect(row.rect);
        painter->save();
        painter->setClipRect(row.rect);
        painter->setFont(row.font);
        painter->setPen(row.palette.color(
            group, (row.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
        const QString shown = RunList::textFits(row.font, text, row.rect)
                                  ? text
                                  : QFontMetrics(row.font).elidedText(text, Qt::ElideRight, room.width());
        painter->drawText(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
        painter->restore();
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (event->type() != QEvent::ToolTip || !index.isValid())
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        const QRect row = view->visualRect(index);
        if (RunList::textFits(option.font, index.data(Qt::DisplayRole).toString(), row)) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(event->globalPos(), index.data(Qt::ToolTipRole).toString(), view->viewport(), row);
        }
        return true;
    }

private:
    RunList* list_;
};

// What a screen reader sees of a list: its rows, one column. (Qt 6.4 shows a
// list view on a model of several columns as a table of all of them, so that
// each list would offer the other's rows too, and point its focus at the wrong ones.)
class RowAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    RowAccessible(RunList* list, int row) : list_(list), row_(row) {}

    int row() const { return row_; }

    bool isValid() const override { return list_ != nullptr && row_ < list_->model()->rowCount(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(list_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? index().data(Qt::AccessibleTextRole).toString() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect row = list_->visualRect(index());
        return QRect(list_->viewport()->mapToGlobal(row.topLeft()), row.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) return state;
        state.selectable = state.focusable = true;
        state.selected = isSelected();
        state.focused = list_->hasFocus() && list_->currentIndex().row() == row_;
        state.invisible = !list_->viewport()->rect().intersects(list_->visualRect(index()));
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return isValid() && list_->selectionModel()->isRowSelected(row_, {}); }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return 0; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QModelIndex index() const { return list_->model()->index(row_, list_->modelColumn()); }

    QPointer<RunList> list_;
    int row_;
};

class ListAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit ListAccessible(RunList* list) : QAccessibleWidget(list, QAccessible::List) {}
    ~ListAccessible() override { forgetRows(); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    int childCount() const override { return list()->model()->rowCount(); }
    QAccessibleInterface* child(int row) const override {
        if (row < 0 || row >= childCount()) return nullptr;
        const auto known = rows_.find(row);
        if (known != rows_.end()) return QAccessible::accessibleInterface(known->second);
        auto* made = new RowAccessible(list(), row);
        rows_[row] = QAccessible::registerAccessibleInterface(made);
        return made;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr || child->role() != QAccessible::ListItem || child->parent() != this) return -1;
        return static_cast<const RowAccessible*>(child)->row();
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QModelIndex index = list()->indexAt(list()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? child(index.row()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const QModelIndex current = list()->currentIndex();
        return list()->hasFocus() && current.isValid() ? child(current.row()) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override { return column == 0 ? child(row) : nullptr; }
    int selectedCellCount() const override { return selectedRowCount(); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (const int row : selectedRows()) cells << child(row);
        return cells;
    }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    int columnCount() const override { return 1; }
    int rowCount() const override { return childCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override {
        const int row = list()->selectedRow();
        return row < 0 ? QList<int>() : QList<int>{row};
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override { return row >= 0 && row == list()->selectedRow(); }
    bool selectRow(int row) override {
        if (row < 0 || row >= rowCount()) return false;
        list()->selectRow(row);
        return true;
    }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int row) override {
        if (!isRowSelected(row)) return false;
        list()->selectionModel()->clearSelection();
        return true;
    }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override { forgetRows(); }

private:
    RunList* list() const { return static_cast<RunList*>(widget()); }
    void forgetRows() {
        for (const auto& [row, id] : rows_) QAccessible::deleteAccessibleInterface(id);
        rows_.clear();
    }

    mutable std::unordered_map<int, QAccessible::Id> rows_;
};

QAccessibleInterface* listAccessible(const QString&, QObject* object) {
    if (auto* list = dynamic_cast<RunList*>(object)) return new ListAccessible(list);
    return nullptr;
}

}  // namespace

RunList::RunList(RunModel* run, int column, QItemSelectionModel* selection, QWidget* parent) : QListView(parent) {
    static const bool readAsLists = (QAccessible::installFactory(listAccessible), true);
    (void)readAsLists;
    setModel(run);
    setModelColumn(column);
    QItemSelectionModel* own = selectionModel();
    setSelectionModel(selection);
    delete own;

    setItemDelegate(new RowDelegate(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);  // a row of the run is both its digits and its words
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);  // scroll value == top row
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // No horizontal scroll bar, which would take a row's height from one list
    // and not from the other.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QRect RunList::textRect(const QRect& row) { return row.adjusted(TextMargin, 0, 0, 0); }

bool RunList::textFits(const QFont& font, const QString& text, const QRect& row) {
    return QFontMetricsF(font).horizontalAdvance(text) <= textRect(row).width();
}

int RunList::topRow() const {
    const_cast<RunList*>(this)->executeDelayedItemsLayout();
    return verticalScrollBar()->value();
}

void RunList::setTopRow(int row) {
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(row);
}

int RunList::selectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void RunList::selectRow(int row) {
    if (row < 0 || row >= model()->rowCount()) {
        selectionModel()->clear();
        return;
    }
    const QModelIndex index = model()->index(row, modelColumn());
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    executeDelayedItemsLayout();
    scrollTo(index);
}

// A list whose rows were all replaced starts again at its first row, as an
// emptied list does; Qt would keep the old scroll position.
void RunList::reset() {
    QListView::reset();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

// The lists share one current row, but a view works from a current index in its
// own column: Page Down, type-ahead and the focus mark look for it there. The
// list that takes the keyboard takes the row into its column, where it is.
void RunList::takeCurrentRow() {
    const QModelIndex current = currentIndex();
    if (!current.isValid() || current.column() == modelColumn()) return;
    const bool scrolls = hasAutoScroll();
    setAutoScroll(false);
    selectionModel()->setCurrentIndex(current.siblingAtColumn(modelColumn()), QItemSelectionModel::NoUpdate);
    setAutoScroll(scrolls);
}

void RunList::focusInEvent(QFocusEvent* event) {
    takeCurrentRow();
    QListView::focusInEvent(event);
}

void RunList::keyboardSearch(const QString& search) {
    takeCurrentRow();
    QListView::keyboardSearch(search);
}

void RunList::keyPressEvent(QKeyEvent* event) {
    takeCurrentRow();
    // A click below the last row focuses the list with no current row, and Qt
    // then takes every move (End and Page Down too) to the first row. Start
    // from the first row, as focus by keyboard does.
    if (!currentIndex().isValid() && model()->rowCount() > 0)
        selectionModel()->setCurrentIndex(model()->index(0, modelColumn()), QItemSelectionModel::NoUpdate);
    // When the focus arrives by keyboard Qt makes the first row current without
    // selecting it, and Down would move on to the second. With nothing
    // selected, Down or Up selects the current row instead.
    const QModelIndex current = currentIndex();
    if ((event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && selectedRow() < 0 && current.isValid()) {
        selectionModel()->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(current);
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

// The list's own paint is its border: the rows are the viewport's, and with no
// horizontal scroll bar there is no corner between the bars. The style draws the
// border as a one-pixel line on the list's outermost pixels; at a fractional
// scale (125 %, 175 %) an edge of the list may fall inside a device pixel, and
// the line then lands on the window's side of it, where painting the list
// leaves it out: the list loses its top or right border. Half a pixel inwards,
// the line stays on the list's own device pixels.
bool RunList::event(QEvent* event) {
    if (event->type() != QEvent::Paint) return QListView::event(event);
    QPainter painter(this);
    const qreal ratio = painter.deviceTransform().m11();
    if (ratio != std::floor(ratio)) painter.translate(0.5, 0.5);
    drawFrame(&painter);
    return true;
}

void RunList::changeEvent(QEvent* event) {
    QListView::changeEvent(event);
    if (event->type() == QEvent::FontChange && requestedHeight_ > 0) resize(width(), trimmedHeight());
}

int RunList::fontRowHeight() const { return QFontMetrics(font()).height() + 2; }

int RunList::rowHeight() const { return std::max(rowHeight_, fontRowHeight()); }

void RunList::setRowHeight(int height) {
    if (height == rowHeight_) return;
    rowHeight_ = height;
    scheduleDelayedItemsLayout();
    if (requestedHeight_ > 0) resize(width(), trimmedHeight());
}

void RunList::place(const QRect& bounds) {
    requestedHeight_ = bounds.height();
    setGeometry(bounds.x(), bounds.y(), bounds.width(), trimmedHeight());
}

void RunList::setHeight(int height) {
    requestedHeight_ = height;
    resize(width(), trimmedHeight());
}

int RunList::trimmedHeight() const {
    const int frame = 2 * frameWidth();
    const int rows = std::max(1, (requestedHeight_ - frame) / rowHeight());
    return rows * rowHeight() + frame;
}

}  // namespace lirvano
