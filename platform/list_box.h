#pragma once
// A list box in the manner of the Windows control: rows of text, a top row and a
// selected row by index, suspended updates, integral height, and a replaceable
// message handler that sees wheel and scroll-bar messages.

#include <QAbstractListModel>
#include <QListView>

#include <functional>
#include <string>
#include <vector>

namespace platform {

constexpr unsigned WM_VSCROLL = 0x0115;
constexpr unsigned WM_MOUSEWHEEL = 0x020A;

// What a list box's message handler is given. Only the two messages above
// are ever dispatched through it.
struct Message {
    unsigned Msg = 0;
    int action = 0;    // for WM_VSCROLL: the QAbstractSlider action
    int wheelDelta = 0;  // for WM_MOUSEWHEEL: the angle delta in eighths of a degree
};

using WindowProc = std::function<void(Message&)>;

// The rows, held as the texts they were added with. Rows are turned into QStrings
// only when the view asks for one, which it does for the visible rows alone.
class ListItems : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // The view asks for the index of every row each time it lays the list out;
    // answered here without the base class's round of virtual calls.
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = QModelIndex()) const override;

    void Add(std::u16string text);
    void Clear();
    void BeginUpdate();
    void EndUpdate();
    int Count() const { return static_cast<int>(rows_.size()); }
    const std::u16string& operator[](int i) const { return rows_[static_cast<std::size_t>(i)]; }
    void Reserve(std::size_t n) { rows_.reserve(n); }

    // A character that is stored as one and shown as another (display only).
    void SetShownAs(char16_t stored, char16_t shown);

    // What a row says, for its tooltip and for accessibility, when its stored
    // text is written for a font of its own; unset, the row says its text.
    void SetReadAs(std::function<QString(const std::u16string&)> readAs) { readAs_ = std::move(readAs); }

private:
    std::vector<std::u16string> rows_;
    int updateCount_ = 0;
    char16_t stored_ = 0;
    char16_t shown_ = 0;
    std::function<QString(const std::u16string&)> readAs_;
};

class ListBox : public QListView {
public:
    explicit ListBox(QWidget* parent = nullptr);

    ListItems& Items() { return items_; }
    const ListItems& Items() const { return items_; }

    int TopIndex() const;
    void SetTopIndex(int row);
    int ItemIndex() const;       // -1 when no row is selected
    void SetItemIndex(int row);  // selects in code: raises no click, brings the row into view

    // Trims the height to a whole number of rows whenever height, font or row height change.
    void SetIntegralHeight(bool on);
    void SetHeight(int height);
    // Places the list; with integral height its height is trimmed to whole rows.
    void SetBounds(const QRect& bounds);

    // Every row is RowHeight() high: what the font needs, or more when a
    // larger height is set (two lists in different fonts can so share rows).
    int RowHeight() const;
    int FontRowHeight() const;
    void SetRowHeight(int height);
    void SetFontNameAndSize(const QString& name, int pointSize);

    // Qt paints every widget through a back buffer; the flag records that the
    // window asked for it, as it does on activation.
    void SetDoubleBuffered(bool on) { doubleBuffered_ = on; }
    bool DoubleBuffered() const { return doubleBuffered_; }

    // The message handler. Its initial value does the list's own work; a window
    // may save it and install another that calls the saved one.
    WindowProc GetWindowProc() const { return windowProc_; }
    void SetWindowProc(WindowProc proc) { windowProc_ = std::move(proc); }

    // Raised when the user changes the selected row, by mouse or keyboard.
    std::function<void()> OnClick;

    // Where a row's text is drawn within the row, and whether all of it fits there.
    static QRect TextRect(const QRect& row);
    static bool TextFits(const QFont& font, const QString& text, const QRect& row);

    void reset() override;

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    void DefaultWindowProc(Message& message);
    void ScrollBarAction(int action);
    void ScrollBarValueChanged();
    int TrimmedHeight() const;  // the requested height, trimmed to whole rows when asked
    void ApplyIntegralHeight();

    ListItems items_;
    WindowProc windowProc_;
    QWheelEvent* wheel_ = nullptr;  // the wheel event being dispatched
    int pendingAction_ = -1;        // a scroll-bar action whose value change is due
    bool selectingInCode_ = false;
    bool integralHeight_ = false;
    bool doubleBuffered_ = false;
    int requestedHeight_ = 0;
    int rowHeight_ = 0;
};

}  // namespace platform
