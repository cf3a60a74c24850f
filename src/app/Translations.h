// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace wh {

// The language whose catalogue the window speaks, from the user's languages
// in order of preference (QLocale::uiLanguages: "de-DE", "en"). English is
// the program's own language and ends the search, so LANGUAGE=en:de is
// English. A locale for messages of C or POSIX (LC_ALL, else LC_MESSAGES,
// else LANG) is English whatever LANGUAGE says, as for every program on the
// system. Empty for English.
QString catalogueLanguage(const QStringList& uiLanguages, const QByteArray& messagesLocale);

// The locale for messages as the C library takes it from the environment.
QByteArray messagesLocaleFromEnvironment();

// Installs the program's catalogue for language and Qt's own (its standard
// buttons), owned by app. False when the program has none for it. Qt's
// catalogue is read from qtFolder, Qt's translations folder, as the running
// Qt's own; where it has none, the copy the program carries.
bool installTranslations(QCoreApplication& app, const QString& language, const QString& qtFolder = {});

// The catalogue languages the program carries, as resources.
QStringList catalogueLanguages();

} // namespace wh
