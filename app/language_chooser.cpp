#include "language_chooser.h"

#include <QFontMetrics>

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

// The buttons share the room under the caption evenly.
void LanguageChooser::arrangeButtons() {
    if (buttons_.empty()) return;
    const int top = QFontMetrics(font()).height() + 2;
    const int left = 6;
    const int room = height() - top - 4;
    const int step = std::max(1, room / count());
    for (int i = 0; i < count(); ++i)
        buttons_[static_cast<std::size_t>(i)]->setGeometry(left, top + i * step, width() - left - 2, step);
}

}  // namespace lirvano
