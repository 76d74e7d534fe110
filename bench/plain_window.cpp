// The yardstick for lirvano's start: a plain Qt Widgets window with roughly the
// same controls (a list of the 23 language captions, two line edits, a button,
// labels) at the same size on white, and nothing else: Qt's default font, no
// icon, no translations, shown where Qt and the window manager put it.
// bench/startup starts it side by side with lirvano.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include <lirvano/words.h>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Plain"));
    window.resize(984, 472);
    QPalette white = window.palette();
    white.setColor(QPalette::Window, Qt::white);
    window.setPalette(white);
    window.setAutoFillBackground(true);

    auto* languages = new QListWidget(&window);
    languages->setGeometry(16, 8, 142, 415);
    for (const lirvano::Language& language : lirvano::languages())
        languages->addItem(QString::fromUtf8(language.caption));
    languages->setCurrentRow(0);

    auto* fromLabel = new QLabel(QStringLiteral("от"), &window);
    fromLabel->setGeometry(176, 20, 15, 16);
    auto* from = new QLineEdit(QStringLiteral("1"), &window);
    from->setGeometry(205, 16, 121, 24);
    auto* toLabel = new QLabel(QStringLiteral(" до"), &window);
    toLabel->setGeometry(376, 20, 21, 16);
    auto* to = new QLineEdit(QStringLiteral("200"), &window);
    to->setGeometry(408, 16, 121, 24);

    auto* button = new QPushButton(QStringLiteral("Показать"), &window);
    button->setGeometry(24, 432, 115, 25);
    auto* notice = new QLabel(QStringLiteral("Пожалуйста, обратите внимание: Верхний предел составляет 1 миллиард, "
                                             "максимальное число 25000 слов в объявлении."),
                              &window);
    notice->setGeometry(216, 446, 725, 13);

    window.show();
    return application.exec();
}
