#pragma once
// A fixed-size top-level window in the manner of a Windows form: a client size,
// centred when shown, activate and close events, and a default button that Enter
// presses anywhere in the window.

#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <functional>

namespace platform {

class Form : public QWidget {
public:
    explicit Form(QWidget* parent = nullptr);

    void SetClientSize(int width, int height);  // fixed: the user cannot resize
    void SetDefaultButton(QPushButton* button);
    void ShowCentred();

    std::function<void()> OnActivate;  // each time the window becomes active
    std::function<void()> OnClose;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QPushButton> defaultButton_;
};

}  // namespace platform
