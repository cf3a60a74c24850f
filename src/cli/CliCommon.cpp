#include "cli/CliCommon.h"

#include "files/DiskFileStore.h"
#include "format/ExportedCharacter.h"
#include "format/SavedGame.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFile>

#include <cstdio>
#include <iostream>

namespace wh::cli {

namespace {

// The core writes line breaks the way the game's platform does ("\r\n",
// "\n\r"); a terminal wants plain line feeds.
QString plainLines(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    text.remove(QLatin1Char('\r'));
    return text;
}

void write(FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

void out(const QString& text) {
    write(stdout, text);
}
void err(const QString& text) {
    write(stderr, text);
}

void printJson(const QJsonDocument& doc) {
    write(stdout, QString::fromUtf8(doc.toJson(QJsonDocument::Indented)));
}

std::string pathArg(const QString& arg) {
    return QFile::encodeName(arg).toStdString();
}
QString fromPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

MsgAnswer CliMessages::show(const std::string& text, const std::string& title, MsgButtons buttons,
                            MsgIcon icon) {
    const QString line =
        fromGame(title) + QLatin1String(": ") + plainLines(fromGame(text)) + QLatin1Char('\n');
    if (buttons == MsgButtons::Ok) {
        if (icon == MsgIcon::Information && infoToStdout_)
            out(line);
        else
            err(line);
        return MsgAnswer::Ok;
    }

    err(line);
    // Nothing the command line runs has unsaved changes to ask about.
    if (buttons == MsgButtons::SaveDiscardCancel) return MsgAnswer::Cancel;
    bool yes = false;
    switch (yesNo_) {
    case YesNo::AnswerYes:
        err(QStringLiteral("-> Yes (--yes)\n"));
        yes = true;
        break;
    case YesNo::AnswerNo:
        err(QStringLiteral("-> No (give --yes to answer Yes)\n"));
        break;
    case YesNo::AskTerminal: {
        err(QStringLiteral("[y/N] "));
        std::string answer;
        if (!std::getline(std::cin, answer)) err(QStringLiteral("\n"));
        yes = !answer.empty() && (answer[0] == 'y' || answer[0] == 'Y');
        break;
    }
    }
    if (!yes) declined_ = true;
    return yes ? MsgAnswer::Yes : MsgAnswer::No;
}

bool isExportedCharacterPath(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    for (char& c : ext)
        c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return ext == ".chr";
}

std::optional<std::vector<uint8_t>> readCheckedFile(const std::string& path, bool exported) {
    DiskFileStore files;
    std::vector<uint8_t> bytes;
    if (!files.readFile(path, bytes)) {
        err(fromPath(path) + QLatin1String(": Unable to open the file.\n"));
        return std::nullopt;
    }
    std::string fault;
    if (exported) {
        fault = describeFault(checkExportedCharacter(bytes));
    } else {
        fault = describeFault(checkSavedGame(bytes));
    }
    if (!fault.empty()) {
        err(fromPath(path) + QLatin1String(": ") + fromGame(fault) + QLatin1Char('\n'));
        return std::nullopt;
    }
    return bytes;
}

bool openDocument(CWHEditDoc& doc, const std::string& path) {
    const bool exported = isExportedCharacterPath(path);
    // Refuse a broken layout here, with its reason, before the document
    // splits anything out of it.
    if (!readCheckedFile(path, exported)) return false;
    const std::string name =
        QFile::decodeName(QByteArray::fromStdString(path)).section('/', -1).toStdString();
    return exported ? doc.openExportedCharacter(path, name) : doc.openSavedGame(path, name);
}

bool parseArgs(const QStringList& args, const OptionSet& allowed, ParsedArgs& parsed) {
    QCommandLineParser parser;
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption yes(QStringLiteral("yes"));
    const QCommandLineOption member(QStringLiteral("member"), QString(), QStringLiteral("N"));
    const QCommandLineOption multiplayer(QStringLiteral("multiplayer"));
    const QCommandLineOption storeGamePath(QStringLiteral("store-game-path"));
    const QCommandLineOption json(QStringLiteral("json"));
    const QCommandLineOption backup(QStringLiteral("backup"), QString(), QStringLiteral("N"));
    parser.addOption(help);
    if (allowed.yes) parser.addOption(yes);
    if (allowed.member) parser.addOption(member);
    if (allowed.multiplayer) parser.addOption(multiplayer);
    if (allowed.storeGamePath) parser.addOption(storeGamePath);
    if (allowed.json) parser.addOption(json);
    if (allowed.backup) parser.addOption(backup);

    QStringList withProgram = args;
    withProgram.prepend(QStringLiteral("saveforge-cli"));
    if (!parser.parse(withProgram)) {
        err(QStringLiteral("saveforge-cli: ") + parser.errorText() + QLatin1Char('\n'));
        return false;
    }
    parsed.help = parser.isSet(help);
    parsed.yes = allowed.yes && parser.isSet(yes);
    parsed.multiplayer = allowed.multiplayer && parser.isSet(multiplayer);
    parsed.storeGamePath = allowed.storeGamePath && parser.isSet(storeGamePath);
    parsed.json = allowed.json && parser.isSet(json);
    if (allowed.member && parser.isSet(member)) parsed.member = parser.value(member);
    if (allowed.backup && parser.isSet(backup)) parsed.backup = parser.value(backup);
    parsed.positional = parser.positionalArguments();
    return true;
}

std::optional<int> memberIndex(const ParsedArgs& parsed, int characterCount) {
    if (!parsed.member && characterCount > 0) return 0;
    const QString text = parsed.member.value_or(QStringLiteral("0"));
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok || n < 0 || n >= characterCount) {
        err(QStringLiteral("--member: the file has no character %1 (it has %2, counted from 0).\n")
                .arg(text)
                .arg(characterCount));
        return std::nullopt;
    }
    return n;
}

int usageError(const QString& complaint, const QString& usage) {
    if (!complaint.isEmpty()) err(QStringLiteral("saveforge-cli: ") + complaint + QLatin1Char('\n'));
    err(usage);
    return kExitUsage;
}

} // namespace wh::cli
