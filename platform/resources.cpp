#include "resources.h"

#include <QDir>
#include <QFile>

namespace platform {

namespace {

QString FindEntry(const QString& folder, const QString& name, QDir::Filters filter) {
    const QStringList entries = QDir(folder).entryList(filter);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return folder + QLatin1Char('/') + entry;
    return {};
}

}  // namespace

QString FindResource(const QString& type, const QString& name) {
    const QString folder = FindEntry(QStringLiteral(":"), type, QDir::Dirs);
    return folder.isEmpty() ? QString() : FindEntry(folder, name, QDir::Files);
}

QByteArray LoadResource(const QString& type, const QString& name) {
    const QString path = FindResource(type, name);
    if (path.isEmpty()) return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace platform
