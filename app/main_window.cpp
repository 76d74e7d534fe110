#include "main_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QIcon>
#include <QImageReader>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define LIRVANO_HAVE_XCB 1
#endif

#include <algorithm>
#include <cstdint>

#include <lirvano/words.h>

#include "about_dialog.h"
#include "language_fonts.h"
#include "range_bound.h"
#include "save_run.h"
#include "script_fonts.h"
#include "translations.h"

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
const char* const RunTime = QT_TRANSLATE_NOOP("MainWindow", "Время выполнения");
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

QFont verdana(int pointSize) { return QFont(ordinaryFamily(), pointSize); }

// A push button that shows when it has the focus even as the default button:
// some styles (Fusion among them) draw the default button and the focused one
// alike, so tabbing to it would show nothing.
class FocusMarkedButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        if (!hasFocus()) return;
        // A dotted rectangle inside the face.
        QStyleOptionButton option;
        initStyleOption(&option);
        const QRect mark = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.drawRect(mark.adjusted(1, 1, -2, -2));
    }
};

// Screen readers take a plain top-level QWidget for a filler; ours is the
// program's window.
QAccessibleInterface* windowAccessible(const QString&, QObject* object) {
    if (auto* window = dynamic_cast<MainWindow*>(object)) return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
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

// The sizes title bars and task bars use; the larger ones are the installed
// icon theme's. Read as PNG, which Qt reads itself: a reader left to detect
// the format would load every image-format plugin to ask it first.
QIcon programIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        QImageReader reader(QStringLiteral(":/icons/%1/io.github.lirvano.Lirvano.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint) {
    static const bool accessibleAsWindow = (QAccessible::installFactory(windowAccessible), true);
    (void)accessibleAsWindow;
    QCoreApplication::instance()->installNativeEventFilter(this);
    // The designed size: the window opens at it and may grow, never shrink.
    setMinimumSize(place::Window);
    resize(place::Window);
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

    showButton = new FocusMarkedButton(this);
    showButton->setGeometry(place::ShowButton);
    // Qt gives default buttons to dialogs only: eventFilter() presses it for
    // Enter anywhere in the window.
    showButton->setDefault(true);
    qApp->installEventFilter(this);

    languageChooser = new LanguageChooser(static_cast<int>(languages().size()), this);
    languageChooser->setGeometry(place::LanguageChooser);

    run = new RunModel(this);
    selection = new QItemSelectionModel(run, this);
    digitsList = new RunList(run, RunModel::DigitsColumn, selection, this);
    digitsList->place(place::DigitsList);
    wordsList = new RunList(run, RunModel::WordsColumn, selection, this);
    wordsList->setFont(verdana(10));
    wordsList->place(place::WordsList);
    shareRowHeight();
    layOut();

    QWidget::setTabOrder(fromEdit, toEdit);
    QWidget::setTabOrder(toEdit, showButton);
    QWidget* previous = showButton;
    for (int i = 0; i < languageChooser->count(); ++i) {
        QWidget::setTabOrder(previous, languageChooser->button(i));
        previous = languageChooser->button(i);
    }
    QWidget::setTabOrder(previous, wordsList);
    QWidget::setTabOrder(wordsList, digitsList);

    QObject::connect(showButton, &QPushButton::clicked, this, [this] { showNumbers(); });
    createActions();
    coupleScrolling();
    setTexts();
}

MainWindow::~MainWindow() { QCoreApplication::instance()->removeNativeEventFilter(this); }

void MainWindow::setTexts() {
    setWindowTitle(QString::fromUtf8(text::Title));
    fromLabel->setText(tr(text::From));
    toLabel->setText(tr(text::To));
    fitLabel(fromLabel, place::FromLabel, place::FromEdit.left(), text::From);
    fitLabel(toLabel, place::ToLabel, place::ToEdit.left(), text::To);
    // A screen reader reads the label's words, not its place.
    for (QLabel* label : {fromLabel, toLabel}) label->setAccessibleName(label->text().trimmed());
    fromEdit->setAccessibleName(fromLabel->accessibleName());
    toEdit->setAccessibleName(toLabel->accessibleName());
    digitsList->setAccessibleName(tr(text::DigitsList));
    wordsList->setAccessibleName(tr(text::WordsList));
    timeLabel->setAccessibleName(tr(text::RunTime));
    noticeLabel->setText(tr(text::Notice));
    milliseconds_ = tr(text::Milliseconds);
    timeLabel->setText(QString::fromUtf8(text::NoTimeYet));
    showButton->setText(tr(text::Show));
    languageChooser->setTitle(tr(text::ChooseLanguage));
    for (int i = 0; i < languageChooser->count(); ++i)
        languageChooser->button(i)->setText(languageCaption(static_cast<std::size_t>(i)));
    copyAction_->setText(tr(text::Copy));
    copyAllAction_->setText(tr(text::CopyAll));
    saveAction_->setText(tr(text::Save));
    aboutAction_->setText(tr(text::About));
}

void MainWindow::showCentred() {
    moveToCentre();
    show();
}

// Centred once, before the window is shown: moving it again once a window
// manager has framed it would delay its first frame. Where the platform knows
// the frame before the window is shown, it is taken as it is. An X11 window
// manager tells its frame only once it has framed the window and puts the
// client area where it was asked to, so there the frame is taken to be a title
// bar and thin borders as the style draws them, and the client area is placed
// within it: the frame lands within a few pixels of the centre.
void MainWindow::moveToCentre() {
    const QScreen* screen = this->screen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    winId();  // the native window, which knows its frame on most platforms
    QSize frame = frameGeometry().size();
    QPoint clientInFrame(0, 0);  // where the client area will stand in the frame
    if (frame == size() && QGuiApplication::platformName() == QLatin1String("xcb")) {
        const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
        const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
        frame += QSize(2 * border, titleBar + border);
        clientInFrame = QPoint(border, titleBar);
    }
    // Never above or left of the screen: the title bar stays where it can be reached.
    move(QPoint(std::max(area.x(), area.x() + (area.width() - frame.width()) / 2),
                std::max(area.y(), area.y() + (area.height() - frame.height()) / 2)) +
         clientInFrame);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    scriptFonts().removeRegistered();
    QWidget::closeEvent(event);
}

bool MainWindow::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
#ifdef LIRVANO_HAVE_XCB
    if (eventType != "xcb_generic_event_t" || message == nullptr) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY) return false;
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    if (internalWinId() != 0 && destroyed->window == internalWinId()) close();
#else
    (void)eventType;
    (void)message;
#endif
    return false;
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut();
}

void MainWindow::layOut() {
    if (wordsList == nullptr) return;  // not built yet
    const int wider = std::max(0, width() - place::Window.width());
    const int taller = std::max(0, height() - place::Window.height());
    digitsList->place(place::DigitsList.adjusted(0, 0, 0, taller));
    wordsList->place({place::WordsList.topLeft(),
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
    const int height = std::max(wordsList->fontRowHeight(), digitsList->fontRowHeight());
    wordsList->setRowHeight(height);
    digitsList->setRowHeight(height);
}

// One scroll position for both lists: whatever moves one list's scroll bar
// (the wheel, the keys, the bar's buttons, its menu, a drag, the code) moves
// the other's. A bar given the value it has emits nothing, so the echo stops
// there; where one list could scroll a row further, its clamped value comes
// back once and both settle on it.
void MainWindow::coupleScrolling() {
    QScrollBar* digits = digitsList->verticalScrollBar();
    QScrollBar* words = wordsList->verticalScrollBar();
    QObject::connect(digits, &QScrollBar::valueChanged, words, &QScrollBar::setValue);
    QObject::connect(words, &QScrollBar::valueChanged, digits, &QScrollBar::setValue);
}

void MainWindow::showNumbers() {
    const Language& language = languages()[static_cast<std::size_t>(languageChooser->currentRow())];
    const ListFont font = wordsListFont(language.code);
    // Before the run is timed: the first one in a script font adds the fonts.
    if (isScriptFont(font.family)) scriptFonts().registerMissing();

    QElapsedTimer timer;
    timer.start();
    QFont wordsFont = wordsList->font();
    wordsFont.setFamily(isScriptFont(font.family) ? QString::fromLatin1(font.family) : ordinaryFamily());
    wordsFont.setPointSize(font.pointSize);
    wordsList->setFont(wordsFont);
    shareRowHeight();
    wordsList->setHeight(digitsList->height() + place::WordsListTaller);

    std::int32_t from = readRangeBound(*fromEdit);
    if (from < LowestBound || from > HighestBound) {
        from = LowestBound;
        fromEdit->setText(QStringLiteral("1"));
    }
    std::int32_t to = readRangeBound(*toEdit);
    if (to < LowestBound || to > HighestBound) {
        to = MaxRows;
        toEdit->setText(QStringLiteral("25000"));
    }
    if (from + (MaxRows - 1) < to) {
        to = from + (MaxRows - 1);
        toEdit->setText(QString::number(to));
    }
    run->fill(language, from, to);

    // The milliseconds as an unsigned 32-bit count, as the run has always shown them.
    const auto elapsed = static_cast<std::uint32_t>(timer.elapsed());
    timeLabel->setText(QString::number(elapsed) + milliseconds_);
    timeLabel->adjustSize();
    updateActions();
}

// Both lists' context menus: copy the selected row, copy every row, save the
// run, About (texts in setTexts). Save's Ctrl+S and About's F1 work anywhere
// in the window; Ctrl+C in either list.
void MainWindow::createActions() {
    copyAction_ = new QAction(this);
    copyAction_->setShortcut(QKeySequence::Copy);
    copyAction_->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(copyAction_, &QAction::triggered, this, [this] { copySelectedRow(); });
    copyAllAction_ = new QAction(this);
    QObject::connect(copyAllAction_, &QAction::triggered, this, [this] { copyAllRows(); });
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

    for (RunList* list : {wordsList, digitsList}) {
        list->addActions({copyAction_, copyAllAction_, saveAction_, separator, aboutAction_});
        list->setContextMenuPolicy(Qt::ActionsContextMenu);
        list->installEventFilter(this);
    }
    QObject::connect(selection, &QItemSelectionModel::selectionChanged, this, [this] { updateActions(); });
    updateActions();
}

void MainWindow::updateActions() {
    const bool hasRows = run->rows() > 0;
    copyAction_->setEnabled(hasRows && selection->hasSelection());
    copyAllAction_->setEnabled(hasRows);
    saveAction_->setEnabled(hasRows);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // With "Копировать" disabled, Ctrl+C would reach the list view itself,
    // which copies its current row's stored letters, not the real ones; with no
    // row selected there is nothing to copy.
    if ((watched == wordsList || watched == digitsList) && key->matches(QKeySequence::Copy)) {
        copySelectedRow();
        return true;
    }
    // Enter anywhere in the window presses the default button.
    auto* widget = qobject_cast<QWidget*>(watched);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && widget != nullptr && widget->window() == this &&
        showButton->isEnabled()) {
        showButton->click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::copySelectedRow() {
    const int row = digitsList->selectedRow();
    if (row >= 0) QGuiApplication::clipboard()->setText(run->rowsAsText(row, row));
}

void MainWindow::copyAllRows() {
    if (run->rows() > 0) QGuiApplication::clipboard()->setText(run->rowsAsText(0, run->rows() - 1));
}

void MainWindow::saveRun() {
    if (run->rows() == 0) return;
    // lirvano-ru-1-200.txt: what the run was, for a file dialog's first suggestion.
    const QString name = QStringLiteral("lirvano-%1-%2-%3.txt")
                             .arg(QString::fromLatin1(run->language()->code), QString::number(run->number(0)),
                                  QString::number(run->number(run->rows() - 1)));
    saveRunAs(this, run->rowsAsText(0, run->rows() - 1), name);
}

void MainWindow::showAbout() { showAboutDialog(this, scriptFonts().failed()); }

}  // namespace lirvano
