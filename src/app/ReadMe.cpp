// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ReadMe.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#ifdef _WIN32
#include <QProcess>
#endif

namespace wh {

QStringList readMeFolders() {
    const QString program = QCoreApplication::applicationDirPath();
    return {QDir::currentPath(),
            QDir::cleanPath(program + QStringLiteral("/../") + QStringLiteral(SAVEFORGE_DOCDIR)), program};
}

QString findReadMe(const QStringList& folders) {
    for (const QString& folder : folders) {
        const QFileInfo file(QDir(folder), QString::fromLatin1(kReadMeName));
        if (file.isFile()) return file.absoluteFilePath();
    }
    return {};
}

QString readMePath() {
    // A menu entry or a shell rarely starts the editor in the read-me's folder,
    // so the installed copy and the one beside the program are tried after it.
    // With none anywhere the current folder's name goes to the viewer as
    // before, and its outcome is not checked.
    const QString path = findReadMe(readMeFolders());
    return path.isEmpty() ? QDir::current().absoluteFilePath(QString::fromLatin1(kReadMeName)) : path;
}

void openReadMe() {
    const QString path = readMePath();
#ifdef _WIN32
    QProcess::startDetached(QStringLiteral("notepad.exe"), {QDir::toNativeSeparators(path)});
#else
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
#endif
}

} // namespace wh
