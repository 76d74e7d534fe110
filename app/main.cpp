#include <QApplication>

#include "main_window.h"
#include "translations.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lirvano"));
    QApplication::setApplicationDisplayName(QStringLiteral("Lirvano"));
    // Lets desktops match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.lirvano.Lirvano"));
    // English on an English desktop, the Russian the window is written in elsewhere.
    lirvano::installTranslations(application);

    lirvano::MainWindow window;
    window.showCentred();
    return application.exec();
}
