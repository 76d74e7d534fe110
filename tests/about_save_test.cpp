// The About box and saving a run to a file, offscreen.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <functional>
#include <memory>
#include <vector>

#include <lirvano/words.h>

#include "about_dialog.h"
#include "save_run.h"
#include "script_fonts.h"
#include "translations.h"

namespace lirvano {
namespace {

// Runs action on the modal dialog that the next exec() opens, from inside its
// event loop; the action must close it.
template <typename Dialog>
void onNextModal(std::function<void(Dialog*)> action) {
    QTimer::singleShot(0, qApp, [action] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "no modal dialog of the expected kind";
        action(dialog);
    });
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QStringList entries(const QString& directory) {
    return QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// --- About -------------------------------------------------------------------

// The version as the command-line tool prints it: "lirvano-words 1.0.0\n".
QString toolVersion() {
    QProcess tool;
    tool.start(QStringLiteral(LIRVANO_WORDS_TOOL), {QStringLiteral("--version")});
    if (!tool.waitForFinished(10000) || tool.exitCode() != 0) return {};
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed().section(u' ', -1);
}

TEST(AboutDialog, ShowsTheToolsVersionAndTheLicencesInTheWindowsLanguage) {
    const QString version = toolVersion();
    ASSERT_FALSE(version.isEmpty()) << "lirvano-words --version printed no version";

    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "Russian");
        if (english) {
            ASSERT_EQ(installTranslations(*qApp, {"en"}, QStringLiteral(":/i18n"),
                                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
                      UiLanguage::English);
        }
        std::unique_ptr<QDialog> dialog(createAboutDialog(nullptr));
        auto* label = dialog->findChild<QLabel*>(QStringLiteral("aboutText"));
        ASSERT_NE(label, nullptr);
        const QString text = label->text();
        EXPECT_TRUE(text.contains(QStringLiteral("Lirvano ") + version)) << text.toStdString();
        for (const char* licence : {"MIT", "DejaVu", "Bitstream Vera", "Apache"})
            EXPECT_TRUE(text.contains(QLatin1String(licence))) << licence;
        EXPECT_EQ(dialog->windowTitle(),
                  english ? QStringLiteral("About Lirvano") : QStringLiteral("О программе Lirvano"));
        const QString count = QString::number(lirvano::languages().size());
        EXPECT_EQ(text.contains(count + QStringLiteral(" languages")), english);
        EXPECT_EQ(text.contains(count + QStringLiteral(" языках")), !english);
        // The credits name, by their captions, the rows a script font draws,
        // and no other.
        for (std::size_t row = 0; row < lirvano::languages().size(); ++row) {
            const QString caption = languageCaption(row);
            SCOPED_TRACE(caption.toStdString());
            EXPECT_EQ(text.contains(caption), scriptFontOf(lirvano::languages()[row].code) != nullptr)
                << text.toStdString();
        }
    }
    qDeleteAll(qApp->findChildren<QTranslator*>());
}

TEST(AboutDialog, ShowsModallyAndCloses) {
    bool shown = false;
    onNextModal<QDialog>([&](QDialog* dialog) {
        shown = dialog->findChild<QLabel*>(QStringLiteral("aboutText")) != nullptr;
        dialog->reject();
    });
    showAboutDialog(nullptr);
    EXPECT_TRUE(shown);
}

// --- Save ----------------------------------------------------------------------

// Two rows as the window copies them: Russian and Japanese words in real letters.
const QString runText = QStringLiteral("1\tодин\n2\t二\n");
const QByteArray runBytes = "1\t\xD0\xBE\xD0\xB4\xD0\xB8\xD0\xBD\n2\t\xE4\xBA\x8C\n";

class SaveTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(directory.isValid()); }
    QString path(const char* name) const { return directory.filePath(QString::fromUtf8(name)); }
    QTemporaryDir directory;
};

TEST_F(SaveTest, WritesExactlyTheTextAsUtf8AndReplacesAWholeFile) {
    const QString target = path("run.txt");
    struct Case {
        const char* name;
        QByteArray before;  // null: no file yet
        QString text;
        QByteArray after;
    };
    const std::vector<Case> cases = {
        {"new file", QByteArray(), runText, runBytes},
        {"longer file replaced", QByteArray(1000, 'x'), runText, runBytes},
        {"one row, no blanks added", QByteArray("old"), QStringLiteral("999999999\tnine\n"), "999999999\tnine\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(target);
        if (!c.before.isNull()) {
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.before);
        }
        const SaveResult result = writeTextFile(target, c.text);
        EXPECT_TRUE(result.ok) << result.error.toStdString();
        EXPECT_EQ(fileBytes(target), c.after);
        EXPECT_EQ(entries(directory.path()), QStringList{QStringLiteral("run.txt")});
    }
}

TEST_F(SaveTest, AnUnwritablePlaceFailsWithAReasonAndLeavesNoFile) {
    ASSERT_TRUE(QDir(directory.path()).mkdir(QStringLiteral("folder")));
    struct Case {
        const char* name;
        QString target;
        QString watched;  // the directory that must not change
    };
    std::vector<Case> cases = {
        {"missing directory", path("missing/run.txt"), directory.path()},
        {"a directory's name", path("folder"), path("folder")},
        // No file can be made in /proc, not even by root.
        {"system directory", QStringLiteral("/proc/lirvano-run.txt"), QString()},
    };
    if (geteuid() != 0) {  // root writes into read-only directories
        ASSERT_TRUE(QDir(directory.path()).mkdir(QStringLiteral("readonly")));
        ASSERT_TRUE(QFile::setPermissions(path("readonly"), QFile::ReadOwner | QFile::ExeOwner));
        cases.push_back({"read-only directory", path("readonly/run.txt"), path("readonly")});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList before = c.watched.isEmpty() ? QStringList() : entries(c.watched);
        const SaveResult result = writeTextFile(c.target, runText);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.trimmed().isEmpty());
        EXPECT_FALSE(QFileInfo(c.target).isFile());
        if (!c.watched.isEmpty()) {
            EXPECT_EQ(entries(c.watched), before);
        }
    }
    QFile::setPermissions(path("readonly"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A folder that refuses new files (the user may not write to it) holding a file
// the user may write: the temporary file cannot be made beside it, so the file
// is written in place, as editors write it. Run as an unprivileged user; for
// root, whom no folder refuses, in a child process that has become nobody.
TEST_F(SaveTest, AWritableFileInAFolderThatRefusesNewFilesIsWrittenInPlace) {
    ASSERT_TRUE(QDir(directory.path()).mkdir(QStringLiteral("locked")));
    const QString target = path("locked/run.txt");
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1000, 'x'));
    }
    const bool root = geteuid() == 0;
    constexpr uid_t Nobody = 65534;
    const QFile::Permissions readAndEnter =
        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(directory.path(), readAndEnter | QFile::WriteOwner));
    ASSERT_TRUE(QFile::setPermissions(path("locked"), readAndEnter));
    if (root) {
        ASSERT_EQ(chown(target.toLocal8Bit().constData(), Nobody, Nobody), 0);
    }

    SaveResult result;
    if (root) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (setgid(Nobody) != 0 || setuid(Nobody) != 0) _exit(2);
            _exit(writeTextFile(target, runText).ok ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_NE(WEXITSTATUS(status), 2) << "could not become nobody";
        result.ok = WEXITSTATUS(status) == 0;
    } else {
        result = writeTextFile(target, runText);
    }
    QFile::setPermissions(path("locked"), readAndEnter | QFile::WriteOwner);
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(fileBytes(target), runBytes);
    EXPECT_EQ(entries(path("locked")), QStringList{QStringLiteral("run.txt")});
}

// A disk that fills up during the write, made with a file size limit: the
// write fails part way, and the file that was there stays as it was.
TEST_F(SaveTest, AWriteThatRunsOutOfSpaceKeepsTheOldFile) {
    const QString target = path("run.txt");
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old run\n");
    }
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);

    const SaveResult result = writeTextFile(target, runText.repeated(2000));

    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.trimmed().isEmpty());
    EXPECT_EQ(fileBytes(target), QByteArray("old run\n"));
    EXPECT_EQ(entries(directory.path()), QStringList{QStringLiteral("run.txt")});
}

TEST_F(SaveTest, AFailedSaveSaysWhereAndWhyInAMessageBox) {
    const QString target = path("missing/run.txt");
    const QString reason = writeTextFile(target, runText).error;
    QString shown;
    onNextModal<QMessageBox>([&](QMessageBox* box) {
        shown = box->text();
        box->accept();
    });
    EXPECT_FALSE(saveRunTo(nullptr, target, runText));
    EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(target))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(reason)) << shown.toStdString();
    EXPECT_FALSE(QFileInfo::exists(target));
}

TEST_F(SaveTest, TheDialogsChoiceIsWrittenAndCancelWritesNothing) {
    onNextModal<QFileDialog>([](QFileDialog* dialog) {
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        dialog->reject();
    });
    EXPECT_FALSE(saveRunAs(nullptr, runText, QStringLiteral("lirvano-1-2.txt")));

    const QString target = path("chosen.txt");
    onNextModal<QFileDialog>([&](QFileDialog* dialog) {
        dialog->selectFile(target);
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog's own accept() is protected
    });
    EXPECT_TRUE(saveRunAs(nullptr, runText, QStringLiteral("lirvano-1-2.txt")));
    EXPECT_EQ(fileBytes(target), runBytes);
    EXPECT_EQ(entries(directory.path()), QStringList{QStringLiteral("chosen.txt")});
}

}  // namespace
}  // namespace lirvano
