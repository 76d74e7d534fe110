#include "button.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace platform {

void Button::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!hasFocus()) return;
    // A dotted rectangle inside the face, where Windows draws its focus mark.
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect mark = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
    painter.drawRect(mark.adjusted(1, 1, -2, -2));
}

}  // namespace platform
