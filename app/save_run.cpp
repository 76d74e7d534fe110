#include "save_run.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>

namespace lirvano {
namespace {

// The translation context of the Save texts.
struct SaveRun {
    Q_DECLARE_TR_FUNCTIONS(SaveRun)
};

}  // namespace

SaveResult writeTextFile(const QString& path, const QString& text) {
    QSaveFile file(path);
    // A folder that refuses a new file may still hold a file the user may
    // write: then it is written in place, as editors do.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) return {false, file.errorString()};
    const QByteArray bytes = text.toUtf8();
    // A short write (a full disk, a file size limit) shows in write() or in the
    // flush; commit() then drops the temporary file but may report no reason.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return {false, reason};
    }
    if (!file.commit()) return {false, file.errorString()};
    return {true, {}};
}

bool saveRunTo(QWidget* parent, const QString& path, const QString& text) {
    const SaveResult result = writeTextFile(path, text);
    if (!result.ok) {
        QMessageBox::warning(
            parent, SaveRun::tr("Сохранение"),
            SaveRun::tr("Не удалось сохранить файл «%1»:\n%2").arg(QDir::toNativeSeparators(path), result.error));
    }
    return result.ok;
}

bool saveRunAs(QWidget* parent, const QString& text, const QString& suggestedName) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();

    QFileDialog dialog(parent, SaveRun::tr("Сохранить"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({SaveRun::tr("Текстовые файлы (*.txt)"), SaveRun::tr("Все файлы (*)")});
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setDirectory(folder);
    dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    return saveRunTo(parent, dialog.selectedFiles().constFirst(), text);
}

}  // namespace lirvano
