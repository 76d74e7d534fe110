#include "about_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include <lirvano/words.h>

namespace lirvano {
namespace {

// The translation context of this dialog's texts.
struct AboutDialog {
    Q_DECLARE_TR_FUNCTIONS(AboutDialog)
};

QString paragraph(const QString& text) { return QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>"); }

}  // namespace

QDialog* createAboutDialog(QWidget* parent, const QStringList& unregisteredFonts) {
    auto* dialog = new QDialog(parent);
    dialog->setWindowTitle(AboutDialog::tr("О программе Lirvano"));

    // The version is the words library's, the one `lirvano-words --version` prints.
    const QString version = QString::fromUtf8(lirvano::version());
    QString text =
        QStringLiteral("<h3>Lirvano ") + version.toHtmlEscaped() + QStringLiteral("</h3>") +
        paragraph(
            AboutDialog::tr("Пишет целые числа от 1 до 999 999 999 словами на %1 языках.").arg(languages().size())) +
        paragraph(AboutDialog::tr("© 2026 Разработчики Lirvano. Программа распространяется по лицензии MIT.")) +
        paragraph(AboutDialog::tr("Шрифты русского, греческого, польского, лужицкого, чешского, турецкого "
                                  "и венгерского построены из DejaVu Sans: © 2003 Bitstream, Inc., изменения "
                                  "DejaVu переданы в общественное достояние; лицензия Bitstream Vera.")) +
        paragraph(AboutDialog::tr("Иероглифы японского шрифта взяты из Droid Sans Fallback: "
                                  "© 2006–2010 Google Corp., лицензия Apache 2.0."));
    if (!unregisteredFonts.isEmpty()) {
        text += paragraph(AboutDialog::tr("Не удалось зарегистрировать шрифты: %1. Слова этих языков "
                                          "показаны другим шрифтом и могут читаться неверно.")
                              .arg(unregisteredFonts.join(QStringLiteral(", "))));
    }

    auto* label = new QLabel(text, dialog);
    label->setObjectName(QStringLiteral("aboutText"));
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setMinimumWidth(420);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);

    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(label);
    layout->addWidget(buttons);
    return dialog;
}

void showAboutDialog(QWidget* parent, const QStringList& unregisteredFonts) {
    QDialog* dialog = createAboutDialog(parent, unregisteredFonts);
    dialog->exec();
    delete dialog;
}

}  // namespace lirvano
