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
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtMath>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define LIRVANO_HAVE_XCB 1
#endif
#if defined(LIRVANO_HAVE_XCB) && defined(LIRVANO_LINK_XCB) && QT_CONFIG(xcb)
#include <QGuiApplication>
#include <QThread>
#define LIRVANO_ASK_XCB 1
#endif

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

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
// The time label's name for screen readers once a run has a time: "Время
// выполнения: 57 ms".
const char* const RunTimeIs = QT_TRANSLATE_NOOP("MainWindow", "Время выполнения: %1");
}  // namespace text

// Where each control stands in the window at its designed size. A larger
// window gives the lists the added height, the words list the added width,
// and keeps the button and the red line at the bottom. A window smaller than
// designed (on a screen too small for it) takes the room from the lists.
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
// The least a squeezed window keeps: the range boxes in its width, a few rows
// in the words list.
constexpr int NarrowestWordsList = 150;
constexpr int LeastWidth = WordsList.left() + NarrowestWordsList + (Window.width() - WordsList.right() - 1);
constexpr int Gap = 6;  // between the lists and what stands under them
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

template <class Widget>
Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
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
    // The designed size: the window opens at it and may grow; it shrinks only
    // to fit a screen smaller than itself (fitToScreen).
    setMinimumSize(place::Window);
    resize(place::Window);
    move(252, 177);
    setFont(verdana(10));
    setAutoFillBackground(true);
    setPalette(lightPalette());
    setWindowIcon(programIcon());

    fromLabel_ = named(makeLabel(this, place::FromLabel), "fromLabel");
    toLabel_ = named(makeLabel(this, place::ToLabel), "toLabel");
    noticeLabel_ = named(makeLabel(this, place::Notice), "noticeLabel");
    makeRed(noticeLabel_);
    // On a narrow screen the notice takes more lines.
    noticeLabel_->setWordWrap(true);
    timeLabel_ = named(makeLabel(this, place::Time), "timeLabel");
    makeRed(timeLabel_);

    fromEdit_ = named(new QLineEdit(QStringLiteral("1"), this), "fromEdit");
    fromEdit_->setGeometry(place::FromEdit);
    toEdit_ = named(new QLineEdit(QStringLiteral("200"), this), "toEdit");
    toEdit_->setGeometry(place::ToEdit);
    fromLabel_->setBuddy(fromEdit_);
    toLabel_->setBuddy(toEdit_);

    showButton_ = named(new FocusMarkedButton(this), "showButton");
    showButton_->setGeometry(place::ShowButton);
    // Qt gives default buttons to dialogs only: the window's shortcuts press it
    // for Enter anywhere in it (the keypad's Enter too).
    showButton_->setDefault(true);
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter = new QShortcut(QKeySequence(key), this);
        QObject::connect(enter, &QShortcut::activated, this, [this] {
            if (showButton_->isEnabled()) showButton_->click();
        });
    }

    languageChooser_ = named(new LanguageChooser(static_cast<int>(languages().size()), this), "languageChooser");
    languageChooser_->setGeometry(place::LanguageChooser);

    run_ = named(new RunModel(this), "run");
    selection_ = named(new QItemSelectionModel(run_, this), "selection");
    digitsList_ = named(new RunList(run_, RunModel::DigitsColumn, selection_, this), "digitsList");
    digitsList_->place(place::DigitsList);
    wordsList_ = named(new RunList(run_, RunModel::WordsColumn, selection_, this), "wordsList");
    wordsList_->setFont(verdana(10));
    wordsList_->place(place::WordsList);
    shareRowHeight();
    layOut();

    QWidget::setTabOrder(fromEdit_, toEdit_);
    QWidget::setTabOrder(toEdit_, showButton_);
    QWidget* previous = showButton_;
    for (int i = 0; i < languageChooser_->count(); ++i) {
        QWidget::setTabOrder(previous, languageChooser_->button(i));
        previous = languageChooser_->button(i);
    }
    QWidget::setTabOrder(previous, wordsList_);
    QWidget::setTabOrder(wordsList_, digitsList_);

    QObject::connect(showButton_, &QPushButton::clicked, this, [this] { showNumbers(); });
    createActions();
    coupleScrolling();
    setTexts();
}

MainWindow::~MainWindow() { QCoreApplication::instance()->removeNativeEventFilter(this); }

void MainWindow::setTexts() {
    setWindowTitle(QString::fromUtf8(text::Title));
    fromLabel_->setText(tr(text::From));
    toLabel_->setText(tr(text::To));
    fitLabel(fromLabel_, place::FromLabel, place::FromEdit.left(), text::From);
    fitLabel(toLabel_, place::ToLabel, place::ToEdit.left(), text::To);
    // A screen reader reads the label's words, not its place.
    for (QLabel* label : {fromLabel_, toLabel_}) label->setAccessibleName(label->text().trimmed());
    fromEdit_->setAccessibleName(fromLabel_->accessibleName());
    toEdit_->setAccessibleName(toLabel_->accessibleName());
    digitsList_->setAccessibleName(tr(text::DigitsList));
    wordsList_->setAccessibleName(tr(text::WordsList));
    noticeLabel_->setText(tr(text::Notice));
    milliseconds_ = tr(text::Milliseconds);
    setTime(QString::fromUtf8(text::NoTimeYet));
    showButton_->setText(tr(text::Show));
    languageChooser_->setTitle(tr(text::ChooseLanguage));
    for (int i = 0; i < languageChooser_->count(); ++i)
        languageChooser_->button(i)->setText(languageCaption(static_cast<std::size_t>(i)));
    copyAction_->setText(tr(text::Copy));
    copyAllAction_->setText(tr(text::CopyAll));
    saveAction_->setText(tr(text::Save));
    aboutAction_->setText(tr(text::About));
    layOut();  // the notice's lines follow its text
}

void MainWindow::showCentred() {
    const QMargins frame = expectedFrame();
    fitToScreen(frame);
    moveToCentre(frame);
    show();
}

#ifdef LIRVANO_ASK_XCB
namespace {

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The value of a 32-bit property, or nothing.
std::vector<std::uint32_t> property32(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                                      xcb_atom_t type) {
    std::vector<std::uint32_t> value;
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, 1024), nullptr);
    if (reply != nullptr && reply->format == 32) {
        const auto* first = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        value.assign(first, first + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return value;
}

// The frame an X11 window manager will put round window, in device pixels,
// asked for before the window is mapped (_NET_REQUEST_FRAME_EXTENTS, which
// it answers by setting _NET_FRAME_EXTENTS on the window). Nothing when the
// window manager does not offer it or does not answer within a moment.
std::optional<QMargins> askFrameExtents(xcb_window_t window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return std::nullopt;
    xcb_connection_t* connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t request = internAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = internAtom(connection, "_NET_FRAME_EXTENTS");
    const std::vector<std::uint32_t> supported =
        property32(connection, root, internAtom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    if (request == XCB_ATOM_NONE || std::find(supported.begin(), supported.end(), request) == supported.end())
        return std::nullopt;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    for (int attempt = 0; attempt < 50; ++attempt) {
        const std::vector<std::uint32_t> sides = property32(connection, window, extents, XCB_ATOM_CARDINAL);
        if (sides.size() == 4)  // left, right, top, bottom
            return QMargins(static_cast<int>(sides[0]), static_cast<int>(sides[2]), static_cast<int>(sides[1]),
                            static_cast<int>(sides[3]));
        QThread::msleep(2);
    }
    return std::nullopt;
}

}  // namespace
#endif

// The frame round the window once it is shown. Where the platform knows it
// before the window is shown, it is taken as it is; an X11 window manager is
// asked for it. One that cannot say frames the window only once it is mapped,
// so there the frame is taken to be a title bar and thin borders as the style
// draws them.
QMargins MainWindow::expectedFrame() {
    winId();  // the native window, which knows its frame on most platforms
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    const QMargins known(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                         frame.bottom() - client.bottom());
    if (!known.isNull() || QGuiApplication::platformName() != QLatin1String("xcb")) return known;
#ifdef LIRVANO_ASK_XCB
    if (const std::optional<QMargins> asked = askFrameExtents(static_cast<xcb_window_t>(winId()))) {
        // Device pixels to the window's own.
        const qreal ratio = devicePixelRatioF();
        return QMargins(qCeil(asked->left() / ratio), qCeil(asked->top() / ratio), qCeil(asked->right() / ratio),
                        qCeil(asked->bottom() / ratio));
    }
#endif
    const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    return QMargins(border, titleBar, border, border);
}

QSize MainWindow::leastSize() const {
    return {place::LeastWidth, place::LanguageChooser.top() + languageChooser_->leastHeight() +
                                   (place::Window.height() - place::ShowButton.bottom() - 1)};
}

// A screen too small for the designed size (a small laptop's at twice the
// scale) gets a window as large as it holds, down to leastSize(); a screen
// that holds it changes nothing.
void MainWindow::fitToScreen(const QMargins& frame) {
    const QScreen* screen = this->screen();
    if (screen == nullptr) return;
    const QSize room = screen->availableGeometry().size().shrunkBy(frame);
    const QSize fitted = place::Window.boundedTo(room).expandedTo(leastSize());
    setMinimumSize(fitted);
    if (!isVisible()) resize(fitted.expandedTo(size().boundedTo(room)));
}

// Centred once, before the window is shown: moving it again once a window
// manager has framed it would delay its first frame. An X11 window manager
// puts the client area where it was asked to, so the client area is placed
// within the frame expected: the frame lands on the centre.
void MainWindow::moveToCentre(const QMargins& frameMargins) {
    const QScreen* screen = this->screen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const QSize frame = size().grownBy(frameMargins);
    // Where the platform knows the frame, move() places the frame; elsewhere the client area.
    const QPoint clientInFrame =
        frameGeometry() != geometry() ? QPoint(0, 0) : QPoint(frameMargins.left(), frameMargins.top());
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
    if (wordsList_ == nullptr) return;                  // not built yet
    const int wider = width() - place::Window.width();  // negative in a window smaller than designed
    const int taller = height() - place::Window.height();
    // Shorter than designed, the chooser reaches down to the button's bottom
    // line, and the button moves right, under the lists, before the time.
    const bool shorter = taller < 0;
    languageChooser_->setGeometry(place::LanguageChooser.adjusted(
        0, 0, 0, shorter ? place::ShowButton.bottom() - place::LanguageChooser.bottom() + taller : 0));
    const QPoint button(shorter ? place::DigitsList.left() : place::ShowButton.left(),
                        place::ShowButton.top() + taller);
    showButton_->move(button);
    const QPoint time(shorter
                          ? button.x() + place::ShowButton.width() + place::Time.left() - place::ShowButton.right() - 1
                          : place::Time.left(),
                      place::Time.top() + taller);
    timeLabel_->move(time);

    // The notice keeps its bottom line; in a narrow window it wraps upwards.
    const int noticeLeft = time.x() + place::Notice.left() - place::Time.left();
    const int noticeWidth = std::min(place::Notice.width(), width() - noticeLeft - place::Gap);
    const int noticeHeight = QFontMetrics(noticeLabel_->font()).horizontalAdvance(noticeLabel_->text()) <= noticeWidth
                                 ? place::Notice.height()
                                 : noticeLabel_->heightForWidth(noticeWidth);
    const int noticeTop = place::Notice.bottom() + 1 + taller - noticeHeight;
    noticeLabel_->setGeometry(noticeLeft, noticeTop, noticeWidth, noticeHeight);

    // The lists take what is left above the line under them.
    int listsBottom = place::DigitsList.bottom() + 1 + taller;
    if (noticeHeight > place::Notice.height())
        listsBottom = std::min(listsBottom, noticeTop - place::Gap - place::WordsListTaller);
    if (shorter) listsBottom = std::min(listsBottom, button.y() - place::Gap - place::WordsListTaller);
    digitsList_->place(QRect(place::DigitsList.topLeft(), QPoint(place::DigitsList.right(), listsBottom - 1)));
    wordsList_->place({place::WordsList.topLeft(),
                       QSize(place::WordsList.width() + wider, digitsList_->height() + place::WordsListTaller)});
}

// Both lists get the row height the larger of their fonts needs, so that the
// same top row puts the same numbers on the same screen rows in both, and both
// hold the same number of whole rows.
void MainWindow::shareRowHeight() {
    const int height = std::max(wordsList_->fontRowHeight(), digitsList_->fontRowHeight());
    wordsList_->setRowHeight(height);
    digitsList_->setRowHeight(height);
}

// One scroll position for both lists: whatever moves one list's scroll bar
// (the wheel, the keys, the bar's buttons, its menu, a drag, the code) moves
// the other's. A bar given the value it has emits nothing, so the echo stops
// there; where one list could scroll a row further, its clamped value comes
// back once and both settle on it.
void MainWindow::coupleScrolling() {
    QScrollBar* digits = digitsList_->verticalScrollBar();
    QScrollBar* words = wordsList_->verticalScrollBar();
    QObject::connect(digits, &QScrollBar::valueChanged, words, &QScrollBar::setValue);
    QObject::connect(words, &QScrollBar::valueChanged, digits, &QScrollBar::setValue);
}

void MainWindow::showNumbers() {
    const Language& language = languages()[static_cast<std::size_t>(languageChooser_->currentRow())];
    const ListFont font = wordsListFont(language.code);
    // Before the run is timed: the first one in a script font adds the fonts.
    if (isScriptFont(font.family)) scriptFonts().registerMissing();
    // The first run of all follows one of the largest range, neither timed
    // nor shown: the run's words and both lists' layouts grow into their
    // memory then, and not on the first large run.
    if (run_->rows() == 0) {
        run_->makeRoom(language, MaxRows);
        digitsList_->layOutRows();
        wordsList_->layOutRows();
    }

    QElapsedTimer timer;
    timer.start();
    QFont wordsFont = wordsList_->font();
    wordsFont.setFamily(isScriptFont(font.family) ? QString::fromLatin1(font.family) : ordinaryFamily());
    wordsFont.setPointSize(font.pointSize);
    wordsList_->setFont(wordsFont);
    shareRowHeight();
    wordsList_->setHeight(digitsList_->height() + place::WordsListTaller);

    // A bound in words ("сто") is read in the chosen language and shown in digits.
    const RangeBound fromBound = readRangeBound(*fromEdit_, language);
    std::int32_t from = fromBound.value;
    if (from < LowestBound || from > HighestBound) {
        from = LowestBound;
        fromEdit_->setText(QStringLiteral("1"));
    } else if (fromBound.inWords) {
        fromEdit_->setText(QString::number(from));
    }
    const RangeBound toBound = readRangeBound(*toEdit_, language);
    std::int32_t to = toBound.value;
    if (to < LowestBound || to > HighestBound) {
        to = MaxRows;
        toEdit_->setText(QStringLiteral("25000"));
    } else if (toBound.inWords) {
        toEdit_->setText(QString::number(to));
    }
    if (from + (MaxRows - 1) < to) {
        to = from + (MaxRows - 1);
        toEdit_->setText(QString::number(to));
    }
    run_->fill(language, from, to);

    // The milliseconds as an unsigned 32-bit count, as the run has always shown them.
    const auto elapsed = static_cast<std::uint32_t>(timer.elapsed());
    setTime(QString::number(elapsed) + milliseconds_);
    updateActions();
}

// A screen reader reads a label by its name: the caption alone would hide the
// time, the time alone would not say what it is. With a time, the name says
// both and changes with every run, which screen readers are told of.
void MainWindow::setTime(const QString& time) {
    timeLabel_->setText(time);
    timeLabel_->adjustSize();
    timeLabel_->setAccessibleName(time == QString::fromUtf8(text::NoTimeYet) ? tr(text::RunTime)
                                                                             : tr(text::RunTimeIs).arg(time));
    // Qt 6.4 renames without telling; a screen reader learns the time from this.
    QAccessibleEvent renamed(timeLabel_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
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

    for (RunList* list : {wordsList_, digitsList_}) {
        list->addActions({copyAction_, copyAllAction_, saveAction_, separator, aboutAction_});
        list->setContextMenuPolicy(Qt::ActionsContextMenu);
        list->installEventFilter(this);
    }
    QObject::connect(selection_, &QItemSelectionModel::selectionChanged, this, [this] { updateActions(); });
    updateActions();
}

void MainWindow::updateActions() {
    const bool hasRows = run_->rows() > 0;
    copyAction_->setEnabled(hasRows && selection_->hasSelection());
    copyAllAction_->setEnabled(hasRows);
    saveAction_->setEnabled(hasRows);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // With "Копировать" disabled, Ctrl+C would reach the list view itself,
    // which copies its current row's stored letters, not the real ones; with no
    // row selected there is nothing to copy.
    if ((watched == wordsList_ || watched == digitsList_) && key->matches(QKeySequence::Copy)) {
        copySelectedRow();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::copySelectedRow() {
    const int row = digitsList_->selectedRow();
    if (row >= 0) QGuiApplication::clipboard()->setText(run_->rowsAsText(row, row));
}

void MainWindow::copyAllRows() {
    if (run_->rows() > 0) QGuiApplication::clipboard()->setText(run_->rowsAsText(0, run_->rows() - 1));
}

void MainWindow::saveRun() {
    if (run_->rows() == 0) return;
    // lirvano-ru-1-200.txt: what the run was, for a file dialog's first suggestion.
    const QString name = QStringLiteral("lirvano-%1-%2-%3.txt")
                             .arg(QString::fromLatin1(run_->language()->code), QString::number(run_->number(0)),
                                  QString::number(run_->number(run_->rows() - 1)));
    saveRunAs(this, run_->rowsAsText(0, run_->rows() - 1), name);
}

void MainWindow::showAbout() { showAboutDialog(this, scriptFonts().failed()); }

}  // namespace lirvano
