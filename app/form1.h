#pragma once
// The main window: the range, the language chooser, and the two coupled lists.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdint>

#include "form.h"
#include "list_box.h"
#include "radio_group.h"

namespace lirvano {

class TForm1 : public platform::Form {
public:
    explicit TForm1(QWidget* parent = nullptr);

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QPushButton* Button1;
    platform::RadioGroup* RadioGroup1;
    platform::ListBox* ListBox1;  // the numbers in words
    QLabel* Label1;
    QLabel* Label2;
    platform::ListBox* ListBox2;  // the numbers in digits
    QLabel* Label3;
    QLabel* Label4;

    void Button1Click();
    void FormActivate();
    void FormClose();
    void ListBox2Click();
    void ListBox1Click();
    void MyNewWndProc(platform::Message& message);
    void MyNewWndProc2(platform::Message& message);
    void FormCreate();

    // The chosen list rows as "digits<TAB>words<LF>", the words in real Unicode
    // and without the converter's outer blanks; copied by Ctrl+C and the lists'
    // context menu.
    QString RowsAsText(int first, int last) const;
    void CopySelectedRow(const platform::ListBox* list);
    void CopyAllRows();

private:
    void AddCopyActions(platform::ListBox* list);

    platform::WindowProc FOldWindowProc;
    platform::WindowProc FOldWindowProc2;
    int FShownRow = -1;  // the language row whose words the lists hold
};

// The edit box's text as a number, or 0 when it is not one.
std::int32_t ReadBound(const QLineEdit* edit);

}  // namespace lirvano
