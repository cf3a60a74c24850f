// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

// The catalogues are a resource of the app library: kept in when a program
// links it. Outside any namespace, as the resource's function is.
static void keepCatalogues() {
    Q_INIT_RESOURCE(translations);
}

namespace wh {

namespace {

QString baseLanguage(const QString& name) {
    const qsizetype cut = name.indexOf(QRegularExpression(QStringLiteral("[-_.@]")));
    return (cut < 0 ? name : name.left(cut)).toLower();
}

} // namespace

QStringList catalogueLanguages() {
    keepCatalogues();
    QStringList languages;
    for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("saveforge_*.qm")}))
        languages << file.mid(10, file.size() - 13);
    return languages;
}

QString catalogueLanguage(const QStringList& uiLanguages, const QByteArray& messagesLocale) {
    if (messagesLocale == "C" || messagesLocale == "POSIX" || messagesLocale.startsWith("C.")) return {};
    const QStringList carried = catalogueLanguages();
    for (const QString& name : uiLanguages) {
        const QString language = baseLanguage(name);
        if (language == QLatin1String("en") || language == QLatin1String("c")) return {};
        if (carried.contains(language)) return language;
    }
    return {};
}

QByteArray messagesLocaleFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(name);
        if (!value.isEmpty()) return value;
    }
    return {};
}

bool installTranslations(QCoreApplication& app, const QString& language, const QString& qtFolder) {
    if (language.isEmpty()) return false;
    keepCatalogues();
    auto* own = new QTranslator(&app);
    if (!own->load(QStringLiteral(":/i18n/saveforge_%1.qm").arg(language))) {
        delete own;
        return false;
    }
    auto* qt = new QTranslator(&app);
    const QString qtName = QStringLiteral("qtbase_%1").arg(language);
    if (qt->load(qtName,
                 qtFolder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : qtFolder) ||
        qt->load(qtName, QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    QCoreApplication::installTranslator(own);
    return true;
}

} // namespace wh
