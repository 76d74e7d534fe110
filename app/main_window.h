#pragma once
// The main window: the range, the language chooser, and the run in two lists,
// its digits and its words, that select and scroll as one.

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "language_chooser.h"
#include "run_list.h"
#include "run_model.h"

class QAction;
class QItemSelectionModel;

namespace lirvano {

// Its texts are written in Russian and go through tr() (context "MainWindow");
// installTranslations() decides, before the window is made, what they read.
class MainWindow : public QWidget, public QAbstractNativeEventFilter {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    QLineEdit* fromEdit = nullptr;
    QLineEdit* toEdit = nullptr;
    QPushButton* showButton = nullptr;
    LanguageChooser* languageChooser = nullptr;
    RunList* wordsList = nullptr;  // the numbers in words
    QLabel* fromLabel = nullptr;
    QLabel* toLabel = nullptr;
    RunList* digitsList = nullptr;             // the numbers in digits
    QLabel* noticeLabel = nullptr;             // the range's limits, in red
    QLabel* timeLabel = nullptr;               // the time of the last run
    RunModel* run = nullptr;                   // what both lists show
    QItemSelectionModel* selection = nullptr;  // what both lists select

    // Shows the window with its frame centred on the screen, or, on a screen
    // smaller than the window, with its title bar at the top left.
    void showCentred();

    // The run: fills both lists with the chosen range in the chosen language.
    void showNumbers();

    // The selected row as "digits<TAB>words<LF>", the words in real letters;
    // Ctrl+C and the lists' "Копировать". Nothing when no row is selected.
    void copySelectedRow();
    // Every row so; the lists' "Копировать всё".
    void copyAllRows();
    // Ctrl+S and the lists' "Сохранить…": the whole run, as "Копировать всё"
    // copies it, to a file the user chooses. Nothing happens before a run.
    void saveRun();
    // F1 and the lists' "О программе".
    void showAbout();

    // Ends the window as if it had been closed when another program destroys
    // its native window (X11's DestroyNotify, `xdotool windowclose`); otherwise
    // the process would live on without a window.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void coupleScrolling();
    void createActions();
    void setTexts();
    void layOut();
    void shareRowHeight();
    void moveToCentre();
    // Enables each menu entry that has something to work on.
    void updateActions();

    QAction* copyAction_ = nullptr;
    QAction* copyAllAction_ = nullptr;
    // Shared by both lists' menus and the window, whose shortcuts they carry.
    QAction* saveAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QString milliseconds_;  // " ms" in the window's language, after the run's time
};

}  // namespace lirvano
