#include "list_box.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <QStyledItemDelegate>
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
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    const std::u16string& text = rows_[static_cast<std::size_t>(index.row())];
    QString shown(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
    if (stored_ != 0) shown.replace(QChar(stored_), QChar(shown_));
    return shown;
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

// Every row is as high as the list's font asks, so that integral height and the
// scroll range agree with what is drawn.
class RowDelegate : public QStyledItemDelegate {
public:
    explicit RowDelegate(ListBox* list) : QStyledItemDelegate(list), list_(list) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(list_->RowHeight());
        return size;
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
    windowProc_ = [this](Message& m) { DefaultWindowProc(m); };

    QScrollBar* bar = verticalScrollBar();
    connect(bar, &QScrollBar::actionTriggered, this, [this](int action) { ScrollBarAction(action); });
    // Connected after the view's own handling, so the list has scrolled when this runs.
    connect(bar, &QScrollBar::valueChanged, this, [this] { ScrollBarValueChanged(); });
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

int ListBox::RowHeight() const {
    return QFontMetrics(font()).height() + 2;
}

void ListBox::SetIntegralHeight(bool on) {
    integralHeight_ = on;
    ApplyIntegralHeight();
}

void ListBox::SetHeight(int height) {
    requestedHeight_ = height;
    ApplyIntegralHeight();
}

void ListBox::SetFontNameAndSize(const QString& name, int pointSize) {
    QFont f = font();
    f.setFamily(name);
    f.setPointSize(pointSize);
    setFont(f);
    ApplyIntegralHeight();
}

void ListBox::ApplyIntegralHeight() {
    if (requestedHeight_ <= 0) requestedHeight_ = height();
    int h = requestedHeight_;
    if (integralHeight_) {
        const int frame = 2 * frameWidth();
        const int rows = std::max(1, (requestedHeight_ - frame) / RowHeight());
        h = rows * RowHeight() + frame;
    }
    resize(width(), h);
}

}  // namespace platform
