#include "form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define LIRVANO_HAVE_XCB 1
#endif

namespace platform {

Form::Form(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

void Form::SetClientSize(int width, int height) {
    setMinimumSize(width, height);
    resize(width, height);
}

void Form::SetDefaultButton(QPushButton* button) {
    if (defaultButton_ == nullptr) qApp->installEventFilter(this);
    defaultButton_ = button;
    button->setDefault(true);
}

void Form::ShowCentred() {
    MoveToCentre();
    centreWhenFramed_ = true;
    show();
}

void Form::MoveToCentre() {
    const QScreen* screen = this->screen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    // Until a window manager has framed the window, its frame is its client area.
    const QSize frame = frameGeometry().size();
    move(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
}

void Form::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // The window manager adds its frame only when the window is shown: centre
    // once more, frame and all, as soon as the frame is known.
    if (centreWhenFramed_ && frameGeometry().size() != size()) {
        centreWhenFramed_ = false;
        MoveToCentre();
    }
}

void Form::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && OnActivate) OnActivate();
}

void Form::closeEvent(QCloseEvent* event) {
    if (OnClose) OnClose();
    QWidget::closeEvent(event);
}

bool Form::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
#ifdef LIRVANO_HAVE_XCB
    if (eventType != "xcb_generic_event_t" || message == nullptr) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY) return false;
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    if (internalWinId() != 0 && destroyed->window == internalWinId()) close();
#else
    (void)eventType;
    (void)message;
#endif
    return false;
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
