#include "radio_group.h"

#include <QFontMetrics>

namespace platform {

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent) {
    group_.setExclusive(true);
}

void RadioGroup::AddItem(const QString& caption) {
    auto* button = new QRadioButton(caption, this);
    group_.addButton(button, Count());
    buttons_.push_back(button);
    ArrangeItems();
    button->show();
}

void RadioGroup::SetItemIndex(int i) {
    if (i >= 0 && i < Count()) buttons_[static_cast<std::size_t>(i)]->setChecked(true);
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    ArrangeItems();
}

// The items share the room under the caption evenly, as the Windows control does.
void RadioGroup::ArrangeItems() {
    if (buttons_.empty()) return;
    const int top = QFontMetrics(font()).height() + 2;
    const int left = 6;
    const int room = height() - top - 4;
    const int step = std::max(1, room / Count());
    for (int i = 0; i < Count(); ++i)
        buttons_[static_cast<std::size_t>(i)]->setGeometry(left, top + i * step, width() - left - 2, step);
}

}  // namespace platform
