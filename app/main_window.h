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

    // Shows the window with its frame centred on the screen, or, on a screen
    // smaller than the window, as large as the screen holds (not below
    // leastSize()) with its title bar at the top left.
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

    // The window's parts, each named (QObject::objectName) as its member here
    // without the underscore: for tests and benchmarks, which reach them by
    // name (window_parts.h).

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* fromEdit_ = nullptr;
    QLineEdit* toEdit_ = nullptr;
    QPushButton* showButton_ = nullptr;
    LanguageChooser* languageChooser_ = nullptr;
    RunList* wordsList_ = nullptr;  // the numbers in words
    QLabel* fromLabel_ = nullptr;
    QLabel* toLabel_ = nullptr;
    RunList* digitsList_ = nullptr;             // the numbers in digits
    QLabel* noticeLabel_ = nullptr;             // the range's limits, in red
    QLabel* timeLabel_ = nullptr;               // the time of the last run
    RunModel* run_ = nullptr;                   // what both lists show
    QItemSelectionModel* selection_ = nullptr;  // what both lists select

    void coupleScrolling();
    void createActions();
    void setTexts();
    void layOut();
    void shareRowHeight();
    QMargins expectedFrame();
    void fitToScreen(const QMargins& frame);
    void moveToCentre(const QMargins& frame);
    // The least size at which every control stays whole and the lists show a few rows.
    QSize leastSize() const;
    // Enables each menu entry that has something to work on.
    void updateActions();
    // Shows the run's time, and names it so for screen readers.
    void setTime(const QString& time);

    QAction* copyAction_ = nullptr;
    QAction* copyAllAction_ = nullptr;
    // Shared by both lists' menus and the window, whose shortcuts they carry.
    QAction* saveAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QString milliseconds_;  // " ms" in the window's language, after the run's time
};

}  // namespace lirvano
