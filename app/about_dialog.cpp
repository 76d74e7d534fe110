#include "about_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include <lirvano/words.h>

#include "script_fonts.h"
#include "translations.h"

namespace lirvano {
namespace {

// The translation context of this dialog's texts.
struct AboutDialog {
    Q_DECLARE_TR_FUNCTIONS(AboutDialog)
};

QString paragraph(const QString& text) { return QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>"); }

// What the source of a script font's outlines is credited with; %1 names the
// rows whose fonts take outlines from it.
const char* credit(GlyphSource glyphs) {
    switch (glyphs) {
    case GlyphSource::DejaVuSans:
        return QT_TRANSLATE_NOOP("AboutDialog",
                                 "Шрифты строк %1 построены из DejaVu Sans: © 2003 Bitstream, Inc., изменения "
                                 "DejaVu переданы в общественное достояние; лицензия Bitstream Vera.");
    case GlyphSource::DroidSansFallback:
        return QT_TRANSLATE_NOOP("AboutDialog",
                                 "Иероглифы шрифтов строк %1 взяты из Droid Sans Fallback: © 2006–2010 Google "
                                 "Corp., лицензия Apache 2.0.");
    }
    return "";
}

// The captions of the rows drawn in a font with outlines from glyphs, in the
// chooser's order: "«русский», «греческий» и «польский»".
QString rowsDrawnFrom(GlyphSource glyphs) {
    QStringList rows;
    const LanguageList list = languages();
    for (std::size_t row = 0; row < list.size(); ++row) {
        const ScriptFont* font = scriptFontOf(list[row].code);
        if (font != nullptr && font->glyphs == glyphs) rows << AboutDialog::tr("«%1»").arg(languageCaption(row));
    }
    if (rows.size() < 2) return rows.join(QString());
    const QString last = rows.takeLast();
    return AboutDialog::tr("%1 и %2").arg(rows.join(QStringLiteral(", ")), last);
}

// A paragraph for each source of the script fonts' outlines, in the order the
// fonts are registered.
QString fontCredits() {
    QString text;
    std::vector<GlyphSource> credited;
    for (const ScriptFont& font : ScriptFonts) {
        if (std::find(credited.begin(), credited.end(), font.glyphs) != credited.end()) continue;
        credited.push_back(font.glyphs);
        text += paragraph(AboutDialog::tr(credit(font.glyphs)).arg(rowsDrawnFrom(font.glyphs)));
    }
    return text;
}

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
        fontCredits();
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
