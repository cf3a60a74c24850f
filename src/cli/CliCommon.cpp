#include "cli/CliCommon.h"

#include "files/DiskFileStore.h"
#include "files/Utf8.h"
#include "format/CharacterRecord.h"
#include "format/ExportedCharacter.h"
#include "format/SavedGame.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFile>
#include <QJsonObject>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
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
    // Through the path encoding, so a path shown can be pasted back byte for byte.
    const std::string bytes = pathArg(text);
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
    std::fflush(stream);
}

bool quiet = false;

// The first line gets the prefix; the lines after it belong to the same
// message.
QString prefixed(const std::string& path, const QString& text) {
    return filePrefix(path) + text + QLatin1Char('\n');
}

// NAME=VALUE, NAME+=VALUE or NAME-=VALUE with NAME of letters, digits, '.'
// and '_': what ends a --files list without "--".
bool looksLikeAssignment(const QString& arg) {
    qsizetype eq = arg.indexOf(QLatin1Char('='));
    if (eq <= 0) return false;
    if (arg[eq - 1] == QLatin1Char('+') || arg[eq - 1] == QLatin1Char('-')) --eq;
    if (eq <= 0) return false;
    for (qsizetype i = 0; i < eq; ++i) {
        const QChar c = arg[i];
        if (!c.isLetterOrNumber() && c != QLatin1Char('.') && c != QLatin1Char('_')) return false;
    }
    return true;
}

// "--files -": one path a line, as the bytes given; a CR of a CRLF file is
// no part of the name. A line longer than any path the system takes is
// refused by its number, and only that much of it is ever held.
bool readPathLines(std::vector<std::string>& files) {
    constexpr size_t kLongest = PATH_MAX - 1; // PATH_MAX counts the terminating NUL
    std::vector<uint64_t> overlong;
    uint64_t number = 1;
    std::string line;
    bool tooLong = false;
    auto endLine = [&] {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (tooLong || line.size() > kLongest)
            overlong.push_back(number);
        else if (!line.empty())
            files.push_back(line);
        line.clear();
        tooLong = false;
        ++number;
    };
    char buffer[1 << 16];
    for (;;) {
        const size_t n = std::fread(buffer, 1, sizeof buffer, stdin);
        if (n == 0) break;
        for (size_t i = 0; i < n;) {
            const char* nl = static_cast<const char*>(std::memchr(buffer + i, '\n', n - i));
            const size_t end = nl ? size_t(nl - buffer) : n;
            // One byte past the longest, for the CR.
            if (!tooLong) {
                const size_t room = kLongest + 1 - std::min(line.size(), kLongest + 1);
                line.append(buffer + i, std::min(end - i, room));
                tooLong = end - i > room;
            }
            i = end;
            if (nl) {
                endLine();
                ++i;
            }
        }
    }
    if (!line.empty() || tooLong) endLine();
    for (uint64_t at : overlong)
        err(QStringLiteral(
                "saveforge-cli: --files -: line %1 is longer than the longest path the system takes "
                "(%2 bytes).\n")
                .arg(at)
                .arg(kLongest));
    return overlong.empty();
}

int severity(int code) {
    switch (code) {
    case kExitDone:
        return 0;
    case kExitWouldChange:
        return 1;
    case kExitFailed:
        return 2;
    default:
        return 3;
    }
}

} // namespace

int worseExit(int a, int b) {
    return severity(b) > severity(a) ? b : a;
}

void setQuiet(bool q) {
    quiet = q;
}

QString filePrefix(const std::string& path) {
    if (path.empty()) return QStringLiteral("saveforge-cli: ");
    return QStringLiteral("saveforge-cli: ") + fromPath(path) + QLatin1String(": ");
}

void sayAbout(const std::string& path, const QString& text) {
    if (!quiet) out(prefixed(path, text));
}

void complainAbout(const std::string& path, const QString& text) {
    err(prefixed(path, text));
}

QString tidyPath(const QString& path) {
    QString t;
    t.reserve(path.size());
    for (QChar c : path)
        if (c != QLatin1Char('/') || !t.endsWith(QLatin1Char('/'))) t += c;
    return t;
}

void out(const QString& text) {
    write(stdout, text);
}
void err(const QString& text) {
    write(stderr, text);
}

void printJson(const QJsonDocument& doc) {
    write(stdout, QString::fromUtf8(doc.toJson(QJsonDocument::Indented)));
}

namespace {

constexpr char16_t kEscapeBase = 0xDC00; // + a byte 0x80-0xFF that is no part of UTF-8

// Length of the well-formed UTF-8 sequence at s[i] and its code point; 0
// when there is none (a stray, overlong, surrogate or out-of-range sequence).
size_t utf8Sequence(const std::string& s, size_t i, char32_t& c) {
    const auto b = uint8_t(s[i]);
    if (b < 0x80) return c = b, 1;
    const size_t n = b >= 0xF8 ? 0 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    c = b & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) {
        const auto t = uint8_t(s[i + k]);
        if ((t & 0xC0) != 0x80) return 0;
        c = (c << 6) | (t & 0x3F);
    }
    static const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < least[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return n;
}

} // namespace

// File names are bytes. UTF-8 is taken as text; any other byte B stands as
// the lone surrogate U+DC00+B, so every name survives the trip through a
// QString and back (and JSON shows it as "\udcB").
std::string pathArg(const QString& arg) {
    std::string out;
    out.reserve(size_t(arg.size()));
    for (qsizetype i = 0; i < arg.size(); ++i) {
        const char16_t u = arg[i].unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < arg.size() && QChar::isLowSurrogate(arg[i + 1].unicode())) {
            appendUtf8(out, QChar::surrogateToUcs4(u, arg[++i].unicode()));
        } else if (u >= kEscapeBase + 0x80 && u <= kEscapeBase + 0xFF) {
            out += char(u - kEscapeBase);
        } else {
            appendUtf8(out, QChar::isSurrogate(u) ? char32_t(0xFFFD) : char32_t(u));
        }
    }
    return out;
}

QString fromPath(const std::string& path) {
    QString out;
    out.reserve(qsizetype(path.size()));
    for (size_t i = 0; i < path.size();) {
        char32_t c = 0;
        const size_t n = utf8Sequence(path, i, c);
        if (n == 0) {
            out += QChar(char16_t(kEscapeBase + uint8_t(path[i])));
            ++i;
            continue;
        }
        if (c >= 0x10000) {
            out += QChar(QChar::highSurrogate(c));
            out += QChar(QChar::lowSurrogate(c));
        } else {
            out += QChar(char16_t(c));
        }
        i += n;
    }
    return out;
}

MsgAnswer CliMessages::show(const std::string& text, const std::string& title, MsgButtons buttons,
                            MsgIcon icon) {
    return showWithDetail(text, {}, title, buttons, icon);
}

MsgAnswer CliMessages::showWithDetail(const std::string& text, const std::string& detail,
                                      const std::string& title, MsgButtons buttons, MsgIcon icon) {
    if (buttons != MsgButtons::Ok && yesNo_ == YesNo::AnswerYesSilently) return MsgAnswer::Yes;
    const QString titled = title == kAppTitle ? QString() : fromGame(title) + QLatin1String(": ");
    QString line = titled + plainLines(fromGame(text));
    // The system's reason and the path, where the editor shows them as the box's detail.
    if (!detail.empty()) line += QLatin1String(" (") + fromPath(detail) + QLatin1Char(')');
    if (buttons == MsgButtons::Ok) {
        if (icon == MsgIcon::Information && infoToStdout_)
            sayAbout(path_, line);
        else
            complainAbout(path_, line);
        return MsgAnswer::Ok;
    }

    complainAbout(path_, line);
    // Nothing the command line runs has unsaved changes to ask about.
    if (buttons == MsgButtons::SaveDiscardCancel) return MsgAnswer::Cancel;
    bool yes = false;
    switch (yesNo_) {
    case YesNo::AnswerYes:
    case YesNo::AnswerYesSilently:
        complainAbout(path_, QStringLiteral("-> Yes (--yes)"));
        yes = true;
        break;
    case YesNo::AnswerNo:
        complainAbout(path_, QStringLiteral("-> No (give --yes to answer Yes)"));
        break;
    case YesNo::AskTerminal: {
        err(filePrefix(path_) + QStringLiteral("[y/N] "));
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

std::optional<std::vector<uint8_t>> readCheckedFile(const std::string& path, bool exported,
                                                    std::optional<FileIdentity>* identity) {
    DiskFileStore files;
    std::vector<uint8_t> bytes;
    if (!files.readFile(path, bytes)) {
        const FileFailure failure = files.lastFailure();
        QString text = failure.fault == FileFault::TooLarge ? QString::fromLatin1(kTooLargeText)
                                                            : QStringLiteral("Unable to open the file.");
        if (!failure.reason.empty())
            text += QLatin1String(" (") + fromPath(failure.reason) + QLatin1Char(')');
        complainAbout(path, text);
        return std::nullopt;
    }
    std::string fault;
    if (exported) {
        fault = describeFault(checkExportedCharacter(bytes));
    } else {
        fault = describeFault(checkSavedGame(bytes));
    }
    if (!fault.empty()) {
        complainAbout(path, fromGame(fault));
        return std::nullopt;
    }
    if (identity) *identity = files.lastReadIdentity();
    return bytes;
}

void ReadOnceStore::hold(std::string path, std::vector<uint8_t> bytes, std::optional<FileIdentity> identity) {
    held_.emplace(std::move(path), std::move(bytes));
    heldIdentity_ = identity;
}

bool ReadOnceStore::readFile(const std::string& path, std::vector<uint8_t>& out) {
    servedHeld_ = held_ && held_->first == path;
    if (!servedHeld_) return DiskFileStore::readFile(path, out);
    out = std::move(held_->second);
    held_.reset();
    return true;
}

std::optional<FileIdentity> ReadOnceStore::lastReadIdentity() const {
    return servedHeld_ ? heldIdentity_ : DiskFileStore::lastReadIdentity();
}

bool openDocument(CWHEditDoc& doc, ReadOnceStore& files, const std::string& path) {
    const bool exported = isExportedCharacterPath(path);
    // Refuse a broken layout here, with its reason, before the document
    // splits anything out of it.
    std::optional<FileIdentity> identity;
    auto bytes = readCheckedFile(path, exported, &identity);
    if (!bytes) return false;
    files.hold(path, std::move(*bytes), identity);
    const std::string name = path.substr(path.rfind('/') + 1);
    return exported ? doc.openExportedCharacter(path, name) : doc.openSavedGame(path, name);
}

QJsonArray lengthDisagreements(const std::string& path, Bytes image, bool exported) {
    QJsonArray list;
    auto check = [&](int member, Bytes record, const std::string& name) {
        const uint64_t expected = RecordLength(record);
        if (record.size() == expected) return;
        QJsonObject o;
        o[QStringLiteral("member")] = member;
        o[QStringLiteral("name")] = fromGame(name);
        o[QStringLiteral("recordSize")] = qint64(record.size());
        o[QStringLiteral("recordLength")] = qint64(expected);
        list.append(o);
        complainAbout(path, QStringLiteral("member %1 (%2): the record is %3 bytes long, its counts call for "
                                           "%4; the editor will not rebuild it (repair mends this in a saved "
                                           "game).")
                                .arg(member)
                                .arg(fromGame(name))
                                .arg(record.size())
                                .arg(expected));
    };
    if (exported) {
        ExportedCharacterFileView f(image);
        check(0, image.subspan(f.exportRecordOffset(), f.exportRecordSize()), f.exportName());
        return list;
    }
    // Only party records are checked and rebuilt; the others are carried.
    const uint32_t count = GameHeaderView(image).partyCount();
    for (uint32_t i = 0; i < count; ++i) {
        PartyEntryView e(partyEntryBytes(image, int(i)));
        const Bytes record = image.subspan(e.recordOffset(), e.recordSize());
        std::string name = e.entryName();
        if (name.empty()) name = CharacterRecordView(record).recordName();
        check(int(i), record, capitalizeName(name));
    }
    return list;
}

bool parseArgs(const QStringList& args, const OptionSet& allowed, ParsedArgs& parsed) {
    // --files takes every argument after it up to "--", the next option or
    // the first assignment; the parser never sees them.
    QStringList rest;
    std::optional<QStringList> listed;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (!allowed.files || args[i] != QLatin1String("--files")) {
            rest << args[i];
            continue;
        }
        if (!listed) listed.emplace();
        for (++i; i < args.size(); ++i) {
            const QString& a = args[i];
            if (a == QLatin1String("--")) break;
            if ((a.startsWith(QLatin1Char('-')) && a.size() > 1) || looksLikeAssignment(a)) {
                --i;
                break;
            }
            *listed << a;
        }
    }

    QCommandLineParser parser;
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption yes(QStringLiteral("yes"));
    const QCommandLineOption member(QStringLiteral("member"), QString(), QStringLiteral("N"));
    const QCommandLineOption multiplayer(QStringLiteral("multiplayer"));
    const QCommandLineOption storeGamePath(QStringLiteral("store-game-path"));
    const QCommandLineOption json(QStringLiteral("json"));
    const QCommandLineOption backup(QStringLiteral("backup"), QString(), QStringLiteral("N"));
    const QCommandLineOption quietOption(QStringList{QStringLiteral("q"), QStringLiteral("quiet")});
    const QCommandLineOption check(QStringLiteral("check"));
    const QCommandLineOption from(QStringLiteral("from"), QString(), QStringLiteral("STATE.json"));
    const QCommandLineOption noBackup(QStringLiteral("no-backup"));
    parser.addOption(help);
    if (allowed.yes) parser.addOption(yes);
    if (allowed.member) parser.addOption(member);
    if (allowed.multiplayer) parser.addOption(multiplayer);
    if (allowed.storeGamePath) parser.addOption(storeGamePath);
    if (allowed.json) parser.addOption(json);
    if (allowed.quiet) parser.addOption(quietOption);
    if (allowed.check) parser.addOption(check);
    if (allowed.from) parser.addOption(from);
    if (allowed.backup) parser.addOption(backup);
    if (allowed.noBackup) parser.addOption(noBackup);

    rest.prepend(QStringLiteral("saveforge-cli"));
    if (!parser.parse(rest)) {
        err(QStringLiteral("saveforge-cli: ") + parser.errorText() + QLatin1Char('\n'));
        return false;
    }
    parsed.help = parser.isSet(help);
    parsed.yes = allowed.yes && parser.isSet(yes);
    parsed.multiplayer = allowed.multiplayer && parser.isSet(multiplayer);
    parsed.storeGamePath = allowed.storeGamePath && parser.isSet(storeGamePath);
    parsed.json = allowed.json && parser.isSet(json);
    if (allowed.backup && parser.isSet(backup)) parsed.backup = parser.value(backup);
    parsed.quiet = allowed.quiet && parser.isSet(quietOption);
    parsed.check = allowed.check && parser.isSet(check);
    parsed.noBackup = allowed.noBackup && parser.isSet(noBackup);
    if (allowed.from && parser.isSet(from)) parsed.from = parser.value(from);
    if (allowed.member && parser.isSet(member)) {
        bool ok = false;
        const QString text = parser.value(member);
        // A number too large for an int is still a number: no file has
        // that member.
        const qlonglong n = text.trimmed().toLongLong(&ok);
        if (!ok) {
            err(QStringLiteral("saveforge-cli: --member takes a number, the party member counted from 0 "
                               "(not \"%1\").\n")
                    .arg(text));
            return false;
        }
        parsed.member = int64_t(n);
    }
    parsed.positional = parser.positionalArguments();
    setQuiet(parsed.quiet);

    if (listed) {
        std::vector<std::string> files;
        bool stdinRead = false;
        for (const QString& a : *listed) {
            if (a != QLatin1String("-")) {
                files.push_back(pathArg(a));
                continue;
            }
            if (stdinRead) continue;
            stdinRead = true;
            if (!readPathLines(files)) return false;
        }
        if (files.empty()) {
            err(QStringLiteral("saveforge-cli: --files lists no file.\n"));
            return false;
        }
        parsed.files = std::move(files);
    }
    return true;
}

std::optional<int> memberIndex(const std::string& path, const ParsedArgs& parsed, int characterCount) {
    const int64_t n = parsed.member.value_or(0);
    if (n < 0 || n >= characterCount) {
        complainAbout(path,
                      QStringLiteral("--member: the file has no character %1 (it has %2, counted from 0).")
                          .arg(n)
                          .arg(characterCount));
        return std::nullopt;
    }
    return int(n);
}

int usageError(const QString& complaint, const QString& usage) {
    if (!complaint.isEmpty()) err(QStringLiteral("saveforge-cli: ") + complaint + QLatin1Char('\n'));
    err(usage);
    return kExitUsage;
}

} // namespace wh::cli
