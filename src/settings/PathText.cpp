// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/PathText.h"

#include <QDir>
#include <QFile>

namespace wh {

QString pathText(const std::string& path) {
#ifdef _WIN32
    return QDir::toNativeSeparators(QString::fromUtf8(path.data(), qsizetype(path.size())));
#else
    return QFile::decodeName(QByteArray::fromStdString(path));
#endif
}

std::string textPath(const QString& text) {
#ifdef _WIN32
    return QDir::toNativeSeparators(text).toUtf8().toStdString();
#else
    return QFile::encodeName(text).toStdString();
#endif
}

} // namespace wh
