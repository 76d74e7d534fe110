#include "form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>

namespace platform {

Form::Form(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {}

void Form::SetClientSize(int width, int height) {
    setFixedSize(width, height);
}

void Form::SetDefaultButton(QPushButton* button) {
    if (defaultButton_ == nullptr) qApp->installEventFilter(this);
    defaultButton_ = button;
    button->setDefault(true);
}

void Form::ShowCentred() {
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    show();
}

void Form::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && OnActivate) OnActivate();
}

void Form::closeEvent(QCloseEvent* event) {
    if (OnClose) OnClose();
    QWidget::closeEvent(event);
}

// Qt gives default buttons to dialogs only; a form wants Enter to press its
// default button whichever of its controls has the focus.
bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && defaultButton_ != nullptr && defaultButton_->isEnabled()) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && widget != nullptr &&
            widget->window() == this) {
            defaultButton_->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace platform
