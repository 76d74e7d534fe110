#include "language_chooser.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

#include <algorithm>

namespace lirvano {

LanguageChooser::LanguageChooser(int rows, QWidget* parent) : QGroupBox(parent) {
    group_.setExclusive(true);
    for (int row = 0; row < rows; ++row) {
        auto* button = new QRadioButton(this);
        group_.addButton(button, row);
        buttons_.push_back(button);
    }
    arrangeButtons();
    setCurrentRow(0);
}

void LanguageChooser::setCurrentRow(int row) {
    if (row >= 0 && row < count()) buttons_[static_cast<std::size_t>(row)]->setChecked(true);
}

void LanguageChooser::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    arrangeButtons();
}

namespace {
constexpr int Below = 4;  // the room under the last button
}  // namespace

// Each button's caption needs its letters' height (the font's pixel size) and
// a pixel; the line spacing between them can go on a small screen.
int LanguageChooser::leastHeight() const {
    return QFontMetrics(font()).height() + 2 + count() * (QFontInfo(font()).pixelSize() + 1) + Below;
}

// The buttons share the room under the caption evenly.
void LanguageChooser::arrangeButtons() {
    if (buttons_.empty()) return;
    const int top = QFontMetrics(font()).height() + 2;
    const int left = 6;
    const int room = height() - top - Below;
    const int step = std::max(1, room / count());
    for (int i = 0; i < count(); ++i)
        buttons_[static_cast<std::size_t>(i)]->setGeometry(left, top + i * step, width() - left - 2, step);
}

// Fusion draws a group box's frame from a PNG it reads without naming the
// format, which loads every image-format plugin to ask it first; the same
// faint rounded frame is drawn here, and the style draws the rest.
void LanguageChooser::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    QRect frame = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);
    frame.setTop(frame.top() +
                 std::max(style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight), option.fontMetrics.height()) + 3);
    // The style's faint tint and its grey edge at a fifth of its strength,
    // worked out against the window's colour: opaque lines cost less than
    // blended ones.
    const QColor ground = palette().color(QPalette::Window);
    const auto tint = [](int channel) { return channel * 252 / 255; };
    painter.fillRect(frame.adjusted(2, 2, -1, -1),
                     QColor(tint(ground.red()), tint(ground.green()), tint(ground.blue())));
    const auto edgeOver = [](int channel) { return channel + (0x75 - channel) * 50 / 255; };
    painter.setPen(QColor(edgeOver(ground.red()), edgeOver(ground.green()), edgeOver(ground.blue())));
    // One pixel all round, the corners cut.
    const QRect edge = frame.adjusted(1, 1, 0, 0);
    painter.drawLine(edge.left() + 1, edge.top(), edge.right() - 1, edge.top());
    painter.drawLine(edge.left() + 1, edge.bottom(), edge.right() - 1, edge.bottom());
    painter.drawLine(edge.left(), edge.top() + 1, edge.left(), edge.bottom() - 1);
    painter.drawLine(edge.right(), edge.top() + 1, edge.right(), edge.bottom() - 1);
    option.subControls &= ~QStyle::SC_GroupBoxFrame;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

}  // namespace lirvano
