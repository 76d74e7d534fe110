#pragma once
// The main window: the range, the language chooser, and the two coupled lists.

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdint>
#include <string>

#include "form.h"
#include "list_box.h"
#include "radio_group.h"

class QAction;

namespace lirvano {

// Its texts are written in Russian and go through tr() (context "MainWindow");
// installTranslations() decides, before the window is made, what they read.
class MainWindow : public platform::Form {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    explicit MainWindow(QWidget* parent = nullptr);

    QLineEdit* fromEdit = nullptr;
    QLineEdit* toEdit = nullptr;
    QPushButton* showButton = nullptr;
    platform::RadioGroup* languageChooser = nullptr;
    platform::ListBox* wordsList = nullptr;   // the numbers in words
    QLabel* fromLabel = nullptr;
    QLabel* toLabel = nullptr;
    platform::ListBox* digitsList = nullptr;  // the numbers in digits
    QLabel* noticeLabel = nullptr;            // the range's limits, in red
    QLabel* timeLabel = nullptr;              // the time of the last run

    // The run: fills both lists with the chosen range in the chosen language.
    void showNumbers();

    void windowActivated();
    void windowClosed();

    // A row chosen in one list, by mouse or keyboard, is chosen in the other too.
    void wordsSelectionChanged();
    void digitsSelectionChanged();

    // The lists' message handlers: each does its list's own work, then gives
    // the other list the same top row when the wheel or the scroll bar moved it.
    void wordsListMessage(platform::Message& message);
    void digitsListMessage(platform::Message& message);

    // The chosen list rows as "digits<TAB>words<LF>", the words in real Unicode
    // and without the converter's outer blanks; copied by Ctrl+C and the lists'
    // context menu.
    QString rowsAsText(int first, int last) const;
    // A words row as it reads: real Unicode, without the converter's outer blanks.
    QString readableWords(const std::u16string& words) const;
    void copySelectedRow(const platform::ListBox* list);
    void copyAllRows();

    // Ctrl+S and the lists' "Сохранить…": the whole run, as "Копировать всё"
    // copies it, to a file the user chooses. Nothing happens before a run.
    void saveRun();
    // F1 and the lists' "О программе".
    void showAbout();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void coupleScrolling();
    void createContextMenus();
    void setTexts();
    void layOut();
    void shareRowHeight();
    // Enables each menu entry that has something to work on.
    void updateActions();

    struct ListActions {
        QAction* copy = nullptr;
        QAction* copyAll = nullptr;
    };
    ListActions wordsActions_;
    ListActions digitsActions_;
    // Shared by both lists' menus and the window, whose shortcuts they carry.
    QAction* saveAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QString milliseconds_;  // " ms" in the window's language, after the run's time

    platform::WindowProc wordsListOwnHandler_;
    platform::WindowProc digitsListOwnHandler_;
    int shownLanguage_ = -1;  // the language row whose words the lists hold
};

// The edit box's text as a number, or 0 when it is not one.
std::int32_t readBound(const QLineEdit* edit);

}  // namespace lirvano
