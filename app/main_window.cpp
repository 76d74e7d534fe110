#include "main_window.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QIcon>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPalette>

#include <algorithm>
#include <string>

#include <lirvano/words.h>

#include "about_dialog.h"
#include "button.h"
#include "language_table.h"
#include "range_bound.h"
#include "save_run.h"
#include "script_fonts.h"
#include "tick_count.h"
#include "translations.h"
#include "word_table.h"

namespace lirvano {

namespace {

// Every text the window shows, in one place, written in Russian; the marked
// ones are translated through tr() (context "MainWindow"), the language
// captions through languageCaption(). The run's words are never translated.
namespace text {
const char* const Title = "Lirvano";  // the program's name, in every language
const char* const From = QT_TRANSLATE_NOOP("MainWindow", "от");
const char* const To = QT_TRANSLATE_NOOP("MainWindow", " до");  // the leading blank is part of the label
const char* const Notice = QT_TRANSLATE_NOOP("MainWindow",
    "Пожалуйста, обратите внимание: Верхний предел составляет 1 миллиард, "
    "максимальное число 25000 слов в объявлении.");
const char* const NoTimeYet = "-";
const char* const Milliseconds = QT_TRANSLATE_NOOP("MainWindow", " ms");  // after the run's time
const char* const Show = QT_TRANSLATE_NOOP("MainWindow", "Показать");
const char* const ChooseLanguage = QT_TRANSLATE_NOOP("MainWindow", "Выберите язык");
const char* const Copy = QT_TRANSLATE_NOOP("MainWindow", "Копировать");
const char* const CopyAll = QT_TRANSLATE_NOOP("MainWindow", "Копировать всё");
const char* const Save = QT_TRANSLATE_NOOP("MainWindow", "Сохранить…");
const char* const About = QT_TRANSLATE_NOOP("MainWindow", "О программе");
// For screen readers (the edit boxes are named by their labels).
const char* const DigitsList = QT_TRANSLATE_NOOP("MainWindow", "Числа цифрами");
const char* const WordsList = QT_TRANSLATE_NOOP("MainWindow", "Числа прописью");
}  // namespace text

// Where each control stands in the window at its designed size. A larger
// window gives the lists the added height, the words list the added width,
// and keeps the button and the red line at the bottom.
namespace place {
constexpr QSize Window(984, 472);
constexpr QRect FromLabel(176, 20, 15, 16);
constexpr QRect ToLabel(376, 20, 21, 16);
constexpr QRect Notice(216, 446, 725, 13);
constexpr QRect Time(160, 446, 5, 13);  // grows with its text
constexpr QRect FromEdit(205, 16, 121, 24);
constexpr QRect ToEdit(408, 16, 121, 24);
constexpr QRect ShowButton(24, 432, 115, 25);
constexpr QRect LanguageChooser(16, 8, 142, 415);
constexpr QRect WordsList(264, 50, 712, 388);
constexpr QRect DigitsList(168, 50, 92, 388);
constexpr int WordsListTaller = 12;  // than the digits list, before both trim to whole rows
}  // namespace place

// A run lists numbers of the range every language spells, at most MaxRows.
constexpr std::int32_t LowestBound = minNumber;
constexpr std::int32_t HighestBound = maxNumber;
constexpr int MaxRows = 25000;

QFont verdana(int pointSize) {
    return QFont(QStringLiteral("Verdana"), pointSize);
}

// The decimal text of n, plain digits.
void decimal(std::int32_t n, std::u16string& out) {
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

QLabel* makeLabel(QWidget* parent, QRect geometry) {
    auto* label = new QLabel(parent);
    label->setGeometry(geometry);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

// The Russian labels stand where they were designed for their texts. A
// translation whose letters need more room widens its label towards its edit
// box, keeping a small gap, and then to the left.
void fitLabel(QLabel* label, const QRect& designed, int boxLeft, const char* source) {
    QRect place = designed;
    const int needed = label->fontMetrics().boundingRect(label->text()).right() + 1;
    if (label->text() != QString::fromUtf8(source) && needed > designed.width()) {
        place.setRight(std::min(designed.left() + needed, boxLeft - 6) - 1);
        place.setLeft(std::min(designed.left(), place.right() + 1 - needed));
    }
    label->setGeometry(place);
}

void makeRed(QLabel* label) {
    label->setFont(verdana(8));
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(p);
}

// Dark text on white and a selection that reads, whatever colour scheme the
// desktop has: the window is white, so it cannot take its text colours from a
// dark scheme. Every role is set, so nothing of the scheme shows through.
QPalette lightPalette() {
    QPalette p(QColor(0xef, 0xef, 0xef), Qt::white);  // button, window; text black, boxes white
    p.setColor(QPalette::Highlight, QColor(0x1e, 0x66, 0xb4));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xdc));
    p.setColor(QPalette::ToolTipText, Qt::black);
    p.setColor(QPalette::PlaceholderText, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Link, QColor(0x00, 0x00, 0xcc));
    p.setColor(QPalette::LinkVisited, QColor(0x55, 0x1a, 0x8b));
    p.setColor(QPalette::BrightText, Qt::white);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    return p;
}

QIcon programIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1/io.github.lirvano.Lirvano.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace

std::int32_t readBound(const QLineEdit* edit) {
    return readRangeBound(*edit);
}

MainWindow::MainWindow(QWidget* parent) : platform::Form(parent) {
    SetClientSize(place::Window.width(), place::Window.height());
    move(252, 177);
    setFont(verdana(10));
    setAutoFillBackground(true);
    setPalette(lightPalette());
    setWindowIcon(programIcon());

    fromLabel = makeLabel(this, place::FromLabel);
    toLabel = makeLabel(this, place::ToLabel);
    noticeLabel = makeLabel(this, place::Notice);
    makeRed(noticeLabel);
    timeLabel = makeLabel(this, place::Time);
    makeRed(timeLabel);

    fromEdit = new QLineEdit(QStringLiteral("1"), this);
    fromEdit->setGeometry(place::FromEdit);
    toEdit = new QLineEdit(QStringLiteral("200"), this);
    toEdit->setGeometry(place::ToEdit);
    fromLabel->setBuddy(fromEdit);
    toLabel->setBuddy(toEdit);

    showButton = new platform::Button(this);
    showButton->setGeometry(place::ShowButton);
    SetDefaultButton(showButton);

    languageChooser = new platform::RadioGroup(this);
    languageChooser->setGeometry(place::LanguageChooser);
    for (std::size_t i = 0; i < LanguageTable.size(); ++i) languageChooser->AddItem(QString());
    languageChooser->SetItemIndex(0);

    wordsList = new platform::ListBox(this);
    wordsList->setGeometry(place::WordsList);
    wordsList->setFont(verdana(10));
    wordsList->SetIntegralHeight(true);
    // Qt draws the soft hyphen as nothing; the script font draws the letter it
    // stands for at U+0161, so the list shows it there. The row's text keeps U+00AD.
    wordsList->Items().SetShownAs(u'\u00AD', u'\u0161');
    // Tooltips and screen readers get the words in real letters.
    wordsList->Items().SetReadAs([this](const std::u16string& words) { return readableWords(words); });

    digitsList = new platform::ListBox(this);
    digitsList->setGeometry(place::DigitsList);
    digitsList->SetIntegralHeight(true);
    shareRowHeight();
    layOut();

    QWidget::setTabOrder(fromEdit, toEdit);
    QWidget::setTabOrder(toEdit, showButton);
    QWidget* previous = showButton;
    for (int i = 0; i < languageChooser->Count(); ++i) {
        QWidget::setTabOrder(previous, languageChooser->Item(i));
        previous = languageChooser->Item(i);
    }
    QWidget::setTabOrder(previous, wordsList);
    QWidget::setTabOrder(wordsList, digitsList);

    QObject::connect(showButton, &QPushButton::clicked, this, [this] { showNumbers(); });
    wordsList->OnClick = [this] { wordsSelectionChanged(); };
    digitsList->OnClick = [this] { digitsSelectionChanged(); };
    createContextMenus();
    OnActivate = [this] { windowActivated(); };
    OnClose = [this] { windowClosed(); };

    setTexts();
    coupleScrolling();
}

void MainWindow::setTexts() {
    setWindowTitle(QString::fromUtf8(text::Title));
    fromLabel->setText(tr(text::From));
    toLabel->setText(tr(text::To));
    fitLabel(fromLabel, place::FromLabel, place::FromEdit.left(), text::From);
    fitLabel(toLabel, place::ToLabel, place::ToEdit.left(), text::To);
    fromEdit->setAccessibleName(fromLabel->text().trimmed());
    toEdit->setAccessibleName(toLabel->text().trimmed());
    digitsList->setAccessibleName(tr(text::DigitsList));
    wordsList->setAccessibleName(tr(text::WordsList));
    noticeLabel->setText(tr(text::Notice));
    milliseconds_ = tr(text::Milliseconds);
    if (shownLanguage_ < 0) timeLabel->setText(QString::fromUtf8(text::NoTimeYet));
    showButton->setText(tr(text::Show));
    languageChooser->setTitle(tr(text::ChooseLanguage));
    for (int i = 0; i < languageChooser->Count(); ++i)
        languageChooser->Item(i)->setText(languageCaption(static_cast<std::size_t>(i)));
    for (const ListActions* actions : {&wordsActions_, &digitsActions_}) {
        actions->copy->setText(tr(text::Copy));
        actions->copyAll->setText(tr(text::CopyAll));
    }
    saveAction_->setText(tr(text::Save));
    aboutAction_->setText(tr(text::About));
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    platform::Form::resizeEvent(event);
    layOut();
}

void MainWindow::layOut() {
    if (digitsList == nullptr) return;  // not built yet
    const int wider = std::max(0, width() - place::Window.width());
    const int taller = std::max(0, height() - place::Window.height());
    digitsList->SetBounds(place::DigitsList.adjusted(0, 0, 0, taller));
    wordsList->SetBounds({place::WordsList.topLeft(),
                          QSize(place::WordsList.width() + wider, digitsList->height() + place::WordsListTaller)});
    const QPoint down(0, taller);
    showButton->move(place::ShowButton.topLeft() + down);
    timeLabel->move(place::Time.topLeft() + down);
    noticeLabel->move(place::Notice.topLeft() + down);
}

// Both lists get the row height the larger of their fonts needs, so that the
// same top row puts the same numbers on the same screen rows in both, and both
// hold the same number of whole rows.
void MainWindow::shareRowHeight() {
    const int height = std::max(wordsList->FontRowHeight(), digitsList->FontRowHeight());
    wordsList->SetRowHeight(height);
    digitsList->SetRowHeight(height);
}

// Replaces each list's message handler with one that couples the scrolling,
// keeping the list's own to do its normal work first.
void MainWindow::coupleScrolling() {
    wordsListOwnHandler_ = wordsList->GetWindowProc();
    wordsList->SetWindowProc([this](platform::Message& m) { wordsListMessage(m); });
    digitsListOwnHandler_ = digitsList->GetWindowProc();
    digitsList->SetWindowProc([this](platform::Message& m) { digitsListMessage(m); });
}

void MainWindow::wordsListMessage(platform::Message& message) {
    wordsListOwnHandler_(message);
    if (message.Msg == platform::WM_VSCROLL || message.Msg == platform::WM_MOUSEWHEEL)
        digitsList->SetTopIndex(wordsList->TopIndex());
}

void MainWindow::digitsListMessage(platform::Message& message) {
    digitsListOwnHandler_(message);
    if (message.Msg == platform::WM_VSCROLL || message.Msg == platform::WM_MOUSEWHEEL)
        wordsList->SetTopIndex(digitsList->TopIndex());
}

void MainWindow::wordsSelectionChanged() {
    const int index = wordsList->ItemIndex();
    if (index >= 0) digitsList->SetItemIndex(index);
}

void MainWindow::digitsSelectionChanged() {
    const int index = digitsList->ItemIndex();
    if (index >= 0) wordsList->SetItemIndex(index);
}

void MainWindow::windowActivated() {
    wordsList->SetDoubleBuffered(true);
    digitsList->SetDoubleBuffered(true);
    ScriptFontSlots().Activate();
}

void MainWindow::windowClosed() {
    ScriptFontSlots().Close();
}

void MainWindow::showNumbers() {
    const std::uint32_t start = platform::GetTickCount();
    wordsList->Items().BeginUpdate();
    digitsList->Items().BeginUpdate();

    const LanguageRow& row = LanguageTable[static_cast<std::size_t>(languageChooser->ItemIndex())];
    wordsList->SetFontNameAndSize(QString::fromLatin1(row.fontName), row.fontSize);
    shareRowHeight();
    wordsList->SetHeight(digitsList->height() + place::WordsListTaller);
    wordsList->Items().Clear();
    digitsList->Items().Clear();

    std::int32_t from = readBound(fromEdit);
    if (from < LowestBound || from > HighestBound) {
        from = LowestBound;
        fromEdit->setText(QStringLiteral("1"));
    }
    std::int32_t to = readBound(toEdit);
    if (to < LowestBound || to > HighestBound) {
        to = MaxRows;
        toEdit->setText(QStringLiteral("25000"));
    }
    if (from + (MaxRows - 1) < to) {
        to = from + (MaxRows - 1);
        toEdit->setText(QString::number(to));
    }

    const std::size_t rows = from > to ? 1 : static_cast<std::size_t>(to - from) + 1;
    wordsList->Items().Reserve(rows);
    digitsList->Items().Reserve(rows);
    // One string serves the whole loop: it takes n's decimal text, which goes to
    // the digits list, and then the converter replaces it with n's words. Each
    // row gets a copy of just its size; a fresh string per number would grow
    // (and move) several times while a converter appends its pieces.
    std::u16string s;
    std::int32_t n = from;
    do {
        decimal(n, s);
        digitsList->Items().Add(s);
        row.converter(n, s);
        wordsList->Items().Add(s);
        ++n;
    } while (n <= to);

    wordsList->Items().EndUpdate();
    digitsList->Items().EndUpdate();

    shownLanguage_ = languageChooser->ItemIndex();

    const std::uint32_t elapsed = platform::GetTickCount() - start;
    timeLabel->setText(QString::number(elapsed) + milliseconds_);
    timeLabel->adjustSize();
    updateActions();
}

// Both lists' context menus: copy the selected row, copy every row, save the
// run, About (texts in setTexts). Save's Ctrl+S and About's F1 work anywhere
// in the window; Ctrl+C in the list that has the focus.
void MainWindow::createContextMenus() {
    saveAction_ = new QAction(this);
    saveAction_->setShortcut(QKeySequence::Save);
    saveAction_->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(saveAction_, &QAction::triggered, this, [this] { saveRun(); });
    aboutAction_ = new QAction(this);
    aboutAction_->setShortcut(Qt::Key_F1);
    aboutAction_->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(aboutAction_, &QAction::triggered, this, [this] { showAbout(); });
    addAction(saveAction_);
    addAction(aboutAction_);
    auto* separator = new QAction(this);
    separator->setSeparator(true);

    for (auto [list, actions] : {std::pair{wordsList, &wordsActions_}, std::pair{digitsList, &digitsActions_}}) {
        actions->copy = new QAction(list);
        actions->copy->setShortcut(QKeySequence::Copy);
        actions->copy->setShortcutContext(Qt::WidgetShortcut);
        QObject::connect(actions->copy, &QAction::triggered, this, [this, list = list] { copySelectedRow(list); });
        actions->copyAll = new QAction(list);
        QObject::connect(actions->copyAll, &QAction::triggered, this, [this] { copyAllRows(); });
        list->addActions({actions->copy, actions->copyAll, saveAction_, separator, aboutAction_});
        list->setContextMenuPolicy(Qt::ActionsContextMenu);
        QObject::connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                         [this] { updateActions(); });
        list->installEventFilter(this);
    }
    updateActions();
}

void MainWindow::updateActions() {
    const bool hasRows = digitsList->Items().Count() > 0;
    for (auto [list, actions] : {std::pair{wordsList, &wordsActions_}, std::pair{digitsList, &digitsActions_}}) {
        actions->copy->setEnabled(hasRows && list->ItemIndex() >= 0);
        actions->copyAll->setEnabled(hasRows);
    }
    saveAction_->setEnabled(hasRows);
}

// With "Копировать" disabled, Ctrl+C would reach the list view itself, which
// copies its current row's stored text (the script fonts' letters, not the
// real ones); with no row selected there is nothing to copy.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == wordsList || watched == digitsList) &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        copySelectedRow(static_cast<platform::ListBox*>(watched));
        return true;
    }
    return platform::Form::eventFilter(watched, event);
}

QString MainWindow::rowsAsText(int first, int last) const {
    QString text;
    const platform::ListItems& digits = digitsList->Items();
    const platform::ListItems& words = wordsList->Items();
    for (int i = std::max(first, 0); i <= last && i < digits.Count() && i < words.Count(); ++i) {
        text += QString::fromStdU16String(digits[i]);
        text += QLatin1Char('\t');
        text += readableWords(words[i]);
        text += QLatin1Char('\n');
    }
    return text;
}

QString MainWindow::readableWords(const std::u16string& words) const {
    if (shownLanguage_ < 0) return QString::fromStdU16String(words);
    std::u16string real = ToUnicode(static_cast<std::size_t>(shownLanguage_), words);
    trim(real);
    return QString::fromStdU16String(real);
}

void MainWindow::copySelectedRow(const platform::ListBox* list) {
    const int row = list->ItemIndex();
    if (row >= 0) QGuiApplication::clipboard()->setText(rowsAsText(row, row));
}

void MainWindow::copyAllRows() {
    if (digitsList->Items().Count() > 0)
        QGuiApplication::clipboard()->setText(rowsAsText(0, digitsList->Items().Count() - 1));
}

void MainWindow::saveRun() {
    const platform::ListItems& digits = digitsList->Items();
    if (digits.Count() == 0 || shownLanguage_ < 0) return;
    // lirvano-ru-1-200.txt: what the run was, for a file dialog's first suggestion.
    const QString name = QStringLiteral("lirvano-%1-%2-%3.txt")
                             .arg(QString::fromLatin1(LanguageTable[static_cast<std::size_t>(shownLanguage_)].code),
                                  QString::fromStdU16String(digits[0]),
                                  QString::fromStdU16String(digits[digits.Count() - 1]));
    saveRunAs(this, rowsAsText(0, digits.Count() - 1), name);
}

void MainWindow::showAbout() {
    showAboutDialog(this);
}

}  // namespace lirvano
