#pragma once

#include <QString>
#include <QStringList>

namespace wh::cli {

// Each command takes the arguments after its name and returns the exit code.
struct Command {
    const char* name;
    const char* summary;
    QString (*help)();
    int (*run)(const QStringList& args);
};

QString infoHelp();
QString showHelp();
QString setHelp();
QString repairHelp();
QString diffHelp();
QString fieldsHelp();
QString savesHelp();
QString charactersHelp();
QString sampleHelp();
QString gamePathHelp();
QString backupsHelp();
QString restoreHelp();
QString exportHelp();
QString importHelp();
QString saveAsHelp();

int runInfo(const QStringList& args);
int runShow(const QStringList& args);
int runSet(const QStringList& args);
int runRepair(const QStringList& args);
int runDiff(const QStringList& args);
int runFields(const QStringList& args);
int runSaves(const QStringList& args);
int runCharacters(const QStringList& args);
int runSample(const QStringList& args);
int runGamePath(const QStringList& args);
int runBackups(const QStringList& args);
int runRestore(const QStringList& args);
int runExport(const QStringList& args);
int runImport(const QStringList& args);
int runSaveAs(const QStringList& args);

} // namespace wh::cli
