#pragma once

// What every command of saveforge-cli shares: exit codes, the message
// service that prints, the document host without pickers, and output.

#include "files/DiskFileStore.h"
#include "model/CWHEditDoc.h"
#include "model/Messages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wh::cli {

// kExitWouldChange: repair --check found something to mend.
enum ExitCode : int { kExitDone = 0, kExitFailed = 1, kExitUsage = 2, kExitWouldChange = 3 };

// The exit code of several files: the worst of them. Bad usage or values
// outrank a failure, which outranks "would change", which outranks done.
int worseExit(int a, int b);

// --quiet: success messages are not printed. Errors always are.
void setQuiet(bool quiet);

// Every message about a file starts "saveforge-cli: PATH: ", so a loop over
// many files says which one it means; without a file, "saveforge-cli: ".
QString filePrefix(const std::string& path);
// Success, on standard output unless quiet.
void sayAbout(const std::string& path, const QString& text);
// Trouble, on standard error.
void complainAbout(const std::string& path, const QString& text);

// Prints every message as "saveforge-cli: PATH: TITLE: TEXT" (the title left
// out when it is just the application's name). Warnings go to standard
// error; information goes to standard output unless the command writes JSON
// there. A Yes/No question is answered from the flags, or asked on the
// terminal; AnswerYesSilently is for commands that write nothing and report
// what the question was about themselves.
class CliMessages : public Messages {
public:
    enum class YesNo { AnswerNo, AnswerYes, AskTerminal, AnswerYesSilently };

    CliMessages(std::string path, YesNo yesNo, bool informationToStdout)
        : path_(std::move(path)), yesNo_(yesNo), infoToStdout_(informationToStdout) {}

    MsgAnswer show(const std::string& text, const std::string& title, MsgButtons buttons,
                   MsgIcon icon) override;
    // The detail (a path and the system's reason) follows the text in brackets.
    MsgAnswer showWithDetail(const std::string& text, const std::string& detail, const std::string& title,
                             MsgButtons buttons, MsgIcon icon) override;

    // True once a question was answered No.
    bool declined() const { return declined_; }

private:
    std::string path_;
    YesNo yesNo_;
    bool infoToStdout_;
    bool declined_ = false;
};

// The document's host for a command line: there is nothing to pick, no
// caption to show, and the commands commit the member themselves, so the
// save must not rebuild it a second time.
class CliHost : public DocumentHost {
public:
    bool pickSavedGame(std::string&, std::string&) override { return false; }
    bool pickExportedCharacter(std::string&, std::string&) override { return false; }
    void setCaption(const std::string& caption) override { caption_ = caption; }
    bool updateViews(UpdateHint) override { return true; }

    const std::string& caption() const { return caption_; }

private:
    std::string caption_;
};

// Standard output and error, in the terminal's encoding.
void out(const QString& text);
void err(const QString& text);
void printJson(const QJsonDocument& doc);

// Game text is 8-bit Latin-1; file names are the file system's bytes (see pathArg).
inline QString fromGame(const std::string& s) {
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}
std::string pathArg(const QString& arg);
QString fromPath(const std::string& path);

// Files ending in ".chr" (any case) are exported characters; everything
// else is taken for a saved game.
bool isExportedCharacterPath(const std::string& path);

// Reads a file and checks its layout before anything looks inside. On
// failure the reason has been printed (prefixed by the path) and the result
// is empty.
// identity, when given, gets the store's identity of what was read.
std::optional<std::vector<uint8_t>> readCheckedFile(const std::string& path, bool exported,
                                                    std::optional<FileIdentity>* identity = nullptr);

// The disk, except that the one file handed to hold() is read from memory,
// once: the layout check and the document then share a single read.
class ReadOnceStore : public DiskFileStore {
public:
    void hold(std::string path, std::vector<uint8_t> bytes, std::optional<FileIdentity> identity);
    bool readFile(const std::string& path, std::vector<uint8_t>& out) override;
    std::optional<FileIdentity> lastReadIdentity() const override;

private:
    std::optional<std::pair<std::string, std::vector<uint8_t>>> held_;
    std::optional<FileIdentity> heldIdentity_;
    bool servedHeld_ = false;
};

// Opens a file into the document as the editor's open commands do, after
// the layout check; files is the document's store. False when it did not
// open (the reason is printed).
bool openDocument(CWHEditDoc& doc, ReadOnceStore& files, const std::string& path);

// The party records (or the exported record) whose size is not the length
// their counts call for: what the editor asks about on opening and will not
// rebuild. Each is also noted on standard error. Takes a checked image.
// [{"member", "name", "recordSize", "recordLength"}]
QJsonArray lengthDisagreements(const std::string& path, Bytes image, bool exported);

// One command's arguments parsed: options by name, and the positionals.
// Each command lists its options; anything else is bad usage.
struct ParsedArgs {
    QStringList positional;
    bool help = false;
    bool yes = false;
    bool multiplayer = false;
    bool storeGamePath = false;
    bool json = false;
    bool quiet = false;
    bool check = false;
    bool noBackup = false;
    std::optional<int64_t> member;
    std::optional<QString> backup;
    std::optional<QString> from;
    // --files: the paths listed after it, or read from standard input for
    // "--files -". Empty when the option was not given.
    std::optional<std::vector<std::string>> files;
};

struct OptionSet {
    bool yes = false;
    bool member = false;
    bool multiplayer = false;
    bool storeGamePath = false;
    bool json = false;
    bool backup = false;
    bool quiet = false;
    bool check = false;
    bool from = false;
    bool files = false;
    bool noBackup = false;
};

// False on bad usage, with the complaint printed. --member must be a number
// here, before any file is opened.
bool parseArgs(const QStringList& args, const OptionSet& allowed, ParsedArgs& parsed);

// --member N against the characters of the open file; prints and returns
// nothing when out of range.
std::optional<int> memberIndex(const std::string& path, const ParsedArgs& parsed, int characterCount);

// A path with every run of separators made one, for printing: the pickers
// build paths with a harmless doubled separator.
QString tidyPath(const QString& path);

// The complaint (when there is one; the parser has already printed its own)
// and the usage line, for bad usage.
int usageError(const QString& complaint, const QString& usage);

} // namespace wh::cli
