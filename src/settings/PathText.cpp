// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/PathText.h"

#include <QDir>
#include <QFile>

namespace wh {

QString nameText(const std::string& text) {
#ifdef _WIN32
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
#else
    return QFile::decodeName(QByteArray::fromStdString(text));
#endif
}

QString pathText(const std::string& path) {
    return QDir::toNativeSeparators(nameText(path));
}

std::string textPath(const QString& text) {
#ifdef _WIN32
    return QDir::toNativeSeparators(text).toUtf8().toStdString();
#else
    return QFile::encodeName(text).toStdString();
#endif
}

} // namespace wh
