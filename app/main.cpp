#include <QApplication>

#include "fonts.h"
#include "main_window.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lirvano"));
    QApplication::setApplicationDisplayName(QStringLiteral("Lirvano"));
    // Lets desktops match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.lirvano.Lirvano"));
    platform::InstallFontSubstitutes();

    lirvano::MainWindow window;
    window.ShowCentred();
    return application.exec();
}
