#include "form1.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPalette>

#include <string>

#include "language_table.h"
#include "read_bound.h"
#include "script_fonts.h"
#include "tick_count.h"
#include "word_table.h"

namespace lirvano {

namespace {

constexpr int LowestBound = 1;
constexpr int HighestBound = 999999999;
constexpr int MaxRows = 25000;

QFont Verdana(int pointSize) {
    return QFont(QStringLiteral("Verdana"), pointSize);
}

// The decimal text of n, plain digits.
void Decimal(std::int32_t n, std::u16string& out) {
    char16_t buffer[12];
    char16_t* end = buffer + 12;
    char16_t* p = end;
    auto v = static_cast<std::uint32_t>(n);
    if (n < 0) v = 0u - v;
    do {
        *--p = static_cast<char16_t>(u'0' + v % 10);
        v /= 10;
    } while (v != 0);
    if (n < 0) *--p = u'-';
    out.assign(p, end);
}

QLabel* MakeLabel(QWidget* parent, const QString& text, QRect geometry) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    return label;
}

void MakeRed(QLabel* label) {
    label->setFont(Verdana(8));
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(p);
}

}  // namespace

std::int32_t ReadBound(const QLineEdit* edit) {
    return ParseInteger(edit->text().toStdU16String()).value_or(0);
}

TForm1::TForm1(QWidget* parent) : platform::Form(parent) {
    setWindowTitle(QStringLiteral("Lirvano"));
    SetClientSize(984, 472);
    move(252, 177);
    setFont(Verdana(10));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    Label1 = MakeLabel(this, QStringLiteral("от"), {176, 20, 15, 16});
    Label2 = MakeLabel(this, QStringLiteral(" до"), {376, 20, 21, 16});
    Label3 = MakeLabel(this,
                       QStringLiteral("Пожалуйста, обратите внимание: Верхний предел составляет 1 миллиард, "
                                      "максимальное число 25000 слов в объявлении."),
                       {216, 446, 725, 13});
    MakeRed(Label3);
    Label4 = MakeLabel(this, QStringLiteral("-"), {160, 446, 5, 13});
    MakeRed(Label4);

    Edit1 = new QLineEdit(QStringLiteral("1"), this);
    Edit1->setGeometry(205, 16, 121, 24);
    Edit2 = new QLineEdit(QStringLiteral("200"), this);
    Edit2->setGeometry(408, 16, 121, 24);

    Button1 = new QPushButton(QStringLiteral("Показать"), this);
    Button1->setGeometry(24, 432, 115, 25);
    SetDefaultButton(Button1);

    RadioGroup1 = new platform::RadioGroup(this);
    RadioGroup1->setTitle(QStringLiteral("Выберите язык"));
    RadioGroup1->setGeometry(16, 8, 142, 415);
    for (const LanguageRow& row : LanguageTable) RadioGroup1->AddItem(QString::fromUtf8(row.caption));
    RadioGroup1->SetItemIndex(0);

    ListBox1 = new platform::ListBox(this);
    ListBox1->setGeometry(264, 50, 712, 388);
    ListBox1->setFont(Verdana(10));
    ListBox1->SetIntegralHeight(true);
    // Qt draws the soft hyphen as nothing; the script font draws the letter it
    // stands for at U+0161, so the list shows it there. The row's text keeps U+00AD.
    ListBox1->Items().SetShownAs(u'\u00AD', u'\u0161');

    ListBox2 = new platform::ListBox(this);
    ListBox2->setGeometry(168, 50, 92, 388);
    ListBox2->SetIntegralHeight(true);

    for (QLabel* label : {Label1, Label2, Label3, Label4}) label->setFocusPolicy(Qt::NoFocus);
    QWidget::setTabOrder(Edit1, Edit2);
    QWidget::setTabOrder(Edit2, Button1);
    QWidget* previous = Button1;
    for (int i = 0; i < RadioGroup1->Count(); ++i) {
        QWidget::setTabOrder(previous, RadioGroup1->Item(i));
        previous = RadioGroup1->Item(i);
    }
    QWidget::setTabOrder(previous, ListBox1);
    QWidget::setTabOrder(ListBox1, ListBox2);

    QObject::connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    ListBox1->OnClick = [this] { ListBox1Click(); };
    ListBox2->OnClick = [this] { ListBox2Click(); };
    AddCopyActions(ListBox1);
    AddCopyActions(ListBox2);
    OnActivate = [this] { FormActivate(); };
    OnClose = [this] { FormClose(); };

    FormCreate();
}

void TForm1::FormCreate() {
    FOldWindowProc = ListBox1->GetWindowProc();
    ListBox1->SetWindowProc([this](platform::Message& m) { MyNewWndProc(m); });
    FOldWindowProc2 = ListBox2->GetWindowProc();
    ListBox2->SetWindowProc([this](platform::Message& m) { MyNewWndProc2(m); });
}

void TForm1::MyNewWndProc(platform::Message& message) {
    FOldWindowProc(message);
    if (message.Msg == platform::WM_VSCROLL || message.Msg == platform::WM_MOUSEWHEEL)
        ListBox2->SetTopIndex(ListBox1->TopIndex());
}

void TForm1::MyNewWndProc2(platform::Message& message) {
    FOldWindowProc2(message);
    if (message.Msg == platform::WM_VSCROLL || message.Msg == platform::WM_MOUSEWHEEL)
        ListBox1->SetTopIndex(ListBox2->TopIndex());
}

void TForm1::ListBox1Click() {
    const int index = ListBox1->ItemIndex();
    if (index >= 0) ListBox2->SetItemIndex(index);
}

void TForm1::ListBox2Click() {
    const int index = ListBox2->ItemIndex();
    if (index >= 0) ListBox1->SetItemIndex(index);
}

void TForm1::FormActivate() {
    ListBox1->SetDoubleBuffered(true);
    ListBox2->SetDoubleBuffered(true);
    ScriptFontSlots().Activate();
}

void TForm1::FormClose() {
    ScriptFontSlots().Close();
}

void TForm1::Button1Click() {
    const std::uint32_t start = platform::GetTickCount();
    ListBox1->Items().BeginUpdate();
    ListBox2->Items().BeginUpdate();

    const LanguageRow& row = LanguageTable[static_cast<std::size_t>(RadioGroup1->ItemIndex())];
    ListBox1->SetFontNameAndSize(QString::fromLatin1(row.fontName), row.fontSize);
    ListBox1->SetHeight(ListBox2->height() + 12);
    ListBox1->Items().Clear();
    ListBox2->Items().Clear();

    std::int32_t from = ReadBound(Edit1);
    if (from < LowestBound || from > HighestBound) {
        from = LowestBound;
        Edit1->setText(QStringLiteral("1"));
    }
    std::int32_t to = ReadBound(Edit2);
    if (to < LowestBound || to > HighestBound) {
        to = MaxRows;
        Edit2->setText(QStringLiteral("25000"));
    }
    if (from + (MaxRows - 1) < to) {
        to = from + (MaxRows - 1);
        Edit2->setText(QString::number(to));
    }

    const std::size_t rows = from > to ? 1 : static_cast<std::size_t>(to - from) + 1;
    ListBox1->Items().Reserve(rows);
    ListBox2->Items().Reserve(rows);
    // One string serves the whole loop: it takes n's decimal text, which goes to
    // the digits list, and then the converter replaces it with n's words. Each
    // row gets a copy of just its size; a fresh string per number would grow
    // (and move) several times while a converter appends its pieces.
    std::u16string s;
    std::int32_t n = from;
    do {
        Decimal(n, s);
        ListBox2->Items().Add(s);
        row.converter(n, s);
        ListBox1->Items().Add(s);
        ++n;
    } while (n <= to);

    ListBox1->Items().EndUpdate();
    ListBox2->Items().EndUpdate();

    FShownRow = RadioGroup1->ItemIndex();

    const std::uint32_t elapsed = platform::GetTickCount() - start;
    Label4->setText(QString::number(elapsed) + QStringLiteral(" ms"));
    Label4->adjustSize();
}

void TForm1::AddCopyActions(platform::ListBox* list) {
    auto* copy = new QAction(QStringLiteral("Копировать"), list);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(copy, &QAction::triggered, this, [this, list] { CopySelectedRow(list); });
    auto* copyAll = new QAction(QStringLiteral("Копировать всё"), list);
    QObject::connect(copyAll, &QAction::triggered, this, [this] { CopyAllRows(); });
    list->addAction(copy);
    list->addAction(copyAll);
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
}

QString TForm1::RowsAsText(int first, int last) const {
    QString text;
    const platform::ListItems& digits = ListBox2->Items();
    const platform::ListItems& words = ListBox1->Items();
    for (int i = std::max(first, 0); i <= last && i < digits.Count() && i < words.Count(); ++i) {
        text += QString::fromStdU16String(digits[i]);
        text += QLatin1Char('\t');
        std::u16string real = ToUnicode(static_cast<std::size_t>(FShownRow), words[i]);
        trim(real);
        text += QString::fromStdU16String(real);
        text += QLatin1Char('\n');
    }
    return text;
}

void TForm1::CopySelectedRow(const platform::ListBox* list) {
    const int row = list->ItemIndex();
    if (row >= 0) QGuiApplication::clipboard()->setText(RowsAsText(row, row));
}

void TForm1::CopyAllRows() {
    if (ListBox2->Items().Count() > 0) QGuiApplication::clipboard()->setText(RowsAsText(0, ListBox2->Items().Count() - 1));
}

}  // namespace lirvano
