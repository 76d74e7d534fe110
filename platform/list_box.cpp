#include "list_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QWheelEvent>

namespace platform {

// ---- ListItems -------------------------------------------------------------

int ListItems::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Count();
}

QModelIndex ListItems::index(int row, int column, const QModelIndex& parent) const {
    if (parent.isValid() || column != 0 || row < 0 || row >= Count()) return {};
    return createIndex(row, column);
}

QVariant ListItems::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= Count()) return {};
    const std::u16string& text = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole: {
        QString shown(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
        if (stored_ != 0) shown.replace(QChar(stored_), QChar(shown_));
        return shown;
    }
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return readAs_ ? readAs_(text) : QString::fromStdU16String(text);
    default:
        return {};
    }
}

void ListItems::Add(std::u16string text) {
    if (updateCount_ > 0) {
        rows_.push_back(std::move(text));
        return;
    }
    beginInsertRows(QModelIndex(), Count(), Count());
    rows_.push_back(std::move(text));
    endInsertRows();
}

void ListItems::Clear() {
    if (updateCount_ > 0) {
        rows_.clear();
        return;
    }
    beginResetModel();
    rows_.clear();
    endResetModel();
}

// Everything done between the outermost begin and end reaches the view as one reset.
void ListItems::BeginUpdate() {
    if (updateCount_++ == 0) beginResetModel();
}

void ListItems::EndUpdate() {
    if (updateCount_ > 0 && --updateCount_ == 0) endResetModel();
}

void ListItems::SetShownAs(char16_t stored, char16_t shown) {
    stored_ = stored;
    shown_ = shown;
}

// ---- ListBox ---------------------------------------------------------------

namespace {

// The room between a row's edge and its text. Qt's styles leave a few pixels
// on each side, which a nine-digit number in a narrow list cannot spare.
constexpr int TextMargin = 1;

// Rows as wide as the list (so nothing ever scrolls sideways) and as high as
// the list says; each text drawn in the row's room, elided when it does not
// fit, with a tooltip of the whole row then.
class RowDelegate : public QStyledItemDelegate {
public:
    explicit RowDelegate(ListBox* list) : QStyledItemDelegate(list), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        // In list mode a view makes every row as wide as itself, or as its widest row.
        return QSize(0, list_->RowHeight());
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
        const QRect room = ListBox::TextRect(row.rect);
        painter->save();
        painter->setClipRect(row.rect);
        painter->setFont(row.font);
        painter->setPen(row.palette.color(
            group, (row.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
        const QString shown = ListBox::TextFits(row.font, text, row.rect)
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
        if (ListBox::TextFits(option.font, index.data(Qt::DisplayRole).toString(), row)) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(event->globalPos(), index.data(Qt::ToolTipRole).toString(), view->viewport(), row);
        }
        return true;
    }

private:
    ListBox* list_;
};

}  // namespace

ListBox::ListBox(QWidget* parent) : QListView(parent), items_(this) {
    setModel(&items_);
    setItemDelegate(new RowDelegate(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);  // scroll value == top row
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Like the Windows list box: no horizontal scroll bar, which would take a
    // row's height from one list and not from the other.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    windowProc_ = [this](Message& m) { DefaultWindowProc(m); };

    QScrollBar* bar = verticalScrollBar();
    connect(bar, &QScrollBar::actionTriggered, this, [this](int action) { ScrollBarAction(action); });
    // Connected after the view's own handling, so the list has scrolled when this runs.
    connect(bar, &QScrollBar::valueChanged, this, [this] { ScrollBarValueChanged(); });
}

QRect ListBox::TextRect(const QRect& row) {
    return row.adjusted(TextMargin, 0, 0, 0);
}

bool ListBox::TextFits(const QFont& font, const QString& text, const QRect& row) {
    return QFontMetricsF(font).horizontalAdvance(text) <= TextRect(row).width();
}

int ListBox::TopIndex() const {
    const_cast<ListBox*>(this)->executeDelayedItemsLayout();
    return verticalScrollBar()->value();
}

void ListBox::SetTopIndex(int row) {
    executeDelayedItemsLayout();
    if (verticalScrollBar()->value() != row) verticalScrollBar()->setValue(row);
}

int ListBox::ItemIndex() const {
    // The selection, not the current row: a mouse press moves the current row
    // before it selects, the keyboard selects before it moves the current row.
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ListBox::SetItemIndex(int row) {
    selectingInCode_ = true;
    if (row < 0 || row >= items_.Count()) {
        clearSelection();
        setCurrentIndex(QModelIndex());
    } else {
        const QModelIndex index = items_.index(row);
        setCurrentIndex(index);
        selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
        executeDelayedItemsLayout();
        scrollTo(index);
    }
    selectingInCode_ = false;
}

// A list whose rows were all replaced starts again at its first row, as an
// emptied list does; Qt would keep the old scroll position.
void ListBox::reset() {
    QListView::reset();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    // A click below the last row focuses the list with no current row, and Qt
    // then takes every move (End and Page Down too) to the first row. Start
    // from the first row, as focus by keyboard does.
    if (!currentIndex().isValid() && model() != nullptr && model()->rowCount() > 0)
        selectionModel()->setCurrentIndex(model()->index(0, 0), QItemSelectionModel::NoUpdate);
    // When the focus arrives by keyboard Qt makes the first row current without
    // selecting it, and Down would move on to the second. With nothing
    // selected, Down or Up selects the current row instead.
    const QModelIndex current = currentIndex();
    if ((event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && ItemIndex() < 0 && current.isValid()) {
        selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
        scrollTo(current);
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void ListBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QListView::selectionChanged(selected, deselected);
    if (!selectingInCode_ && OnClick) OnClick();
}

void ListBox::wheelEvent(QWheelEvent* event) {
    Message message{WM_MOUSEWHEEL, 0, event->angleDelta().y()};
    wheel_ = event;
    windowProc_(message);
    wheel_ = nullptr;
}

void ListBox::DefaultWindowProc(Message& message) {
    // A scroll-bar message arrives after the bar has moved the list, so only the
    // wheel still has work to do here.
    if (message.Msg == WM_MOUSEWHEEL && wheel_ != nullptr) QListView::wheelEvent(wheel_);
}

void ListBox::ScrollBarAction(int action) {
    // The wheel reaches the bar as an action too; it has its own message.
    if (wheel_ != nullptr) return;
    const QScrollBar* bar = verticalScrollBar();
    pendingAction_ = bar->sliderPosition() != bar->value() ? action : -1;
}

void ListBox::ScrollBarValueChanged() {
    if (pendingAction_ < 0) return;
    Message message{WM_VSCROLL, pendingAction_, 0};
    pendingAction_ = -1;
    windowProc_(message);
}

int ListBox::FontRowHeight() const {
    return QFontMetrics(font()).height() + 2;
}

int ListBox::RowHeight() const {
    return std::max(rowHeight_, FontRowHeight());
}

void ListBox::SetRowHeight(int height) {
    if (height == rowHeight_) return;
    rowHeight_ = height;
    scheduleDelayedItemsLayout();
    ApplyIntegralHeight();
}

void ListBox::SetIntegralHeight(bool on) {
    integralHeight_ = on;
    ApplyIntegralHeight();
}

void ListBox::SetHeight(int height) {
    requestedHeight_ = height;
    ApplyIntegralHeight();
}

void ListBox::SetBounds(const QRect& bounds) {
    requestedHeight_ = bounds.height();
    setGeometry(bounds.x(), bounds.y(), bounds.width(), TrimmedHeight());
}

void ListBox::SetFontNameAndSize(const QString& name, int pointSize) {
    QFont f = font();
    f.setFamily(name);
    f.setPointSize(pointSize);
    setFont(f);
    ApplyIntegralHeight();
}

int ListBox::TrimmedHeight() const {
    if (!integralHeight_) return requestedHeight_;
    const int frame = 2 * frameWidth();
    const int rows = std::max(1, (requestedHeight_ - frame) / RowHeight());
    return rows * RowHeight() + frame;
}

void ListBox::ApplyIntegralHeight() {
    if (requestedHeight_ <= 0) requestedHeight_ = height();
    resize(width(), TrimmedHeight());
}

}  // namespace platform
