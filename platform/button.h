#pragma once
// A push button that shows when it has the focus even as the default button:
// some styles (Fusion among them) draw the default button and the focused one
// alike, so tabbing to it would show nothing.

#include <QPushButton>

namespace platform {

class Button : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform
