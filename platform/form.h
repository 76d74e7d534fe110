#pragma once
// A top-level window in the manner of a Windows form: a client size (here the
// smallest it may be made), centred when shown, activate and close events, and
// a default button that Enter presses anywhere in the window.

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <functional>

namespace platform {

class Form : public QWidget, public QAbstractNativeEventFilter {
public:
    explicit Form(QWidget* parent = nullptr);

    // The designed client size: the window opens at it and may grow, never shrink.
    void SetClientSize(int width, int height);
    void SetDefaultButton(QPushButton* button);
    // Shows the window with its frame centred on the screen.
    void ShowCentred();

    std::function<void()> OnActivate;  // each time the window becomes active
    std::function<void()> OnClose;

    // Ends the window as if it had been closed when another program destroys
    // its native window (X11's DestroyNotify); otherwise the process would live
    // on without a window.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MoveToCentre();

    QPointer<QPushButton> defaultButton_;
    bool centreWhenFramed_ = false;
};

}  // namespace platform
