#include "cli/CliCommon.h"
#include "cli/Commands.h"

#include "files/DiskFileStore.h"
#include "sample/SampleFolder.h"
#include "settings/Settings.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace wh::cli {

namespace {

constexpr const char* kUsage = "Usage: saveforge-cli sample DIR\n";

// Writes every sample file that is not in folder yet. False at the first
// file that cannot be written (failedPath); written lists the files made.
bool writeSampleFolder(const std::string& folder, std::vector<std::string>& written,
                       std::string& failedPath) {
    namespace fs = std::filesystem;
    DiskFileStore files;
    for (const sample::SampleFile& f : sample::sampleGameFolder()) {
        const fs::path path = fs::path(folder) / f.path;
        std::error_code ec;
        if (fs::exists(path, ec)) continue;
        fs::create_directories(path.parent_path(), ec);
        if (ec || !files.replaceFile(path.string(), f.bytes)) {
            failedPath = path.string();
            return false;
        }
        written.push_back(path.string());
    }
    return true;
}

} // namespace

QString sampleHelp() {
    return QLatin1String(kUsage) +
           QStringLiteral(
               "\nWrites a small sample game folder of synthetic games into DIR to try the editor\n"
               "on: saves in save/ (a full party of six, and a short party led by the player's own\n"
               "character), a multiplayer save in mpsave/ and three exported characters in\n"
               "Characters/. Files already there are kept as they are, so a sample that was\n"
               "edited keeps its edits; remove DIR for a fresh one. Point the editor's Settings >\n"
               "Game Location at DIR.\n");
}

int runSample(const QStringList& args) {
    ParsedArgs parsed;
    // --store-game-path (not in the help): also makes DIR the editor's game
    // folder in the user settings; the front door runs it with its own
    // settings folder, never the user's.
    if (!parseArgs(args, {.storeGamePath = true}, parsed))
        return usageError(QString(), QLatin1String(kUsage));
    if (parsed.positional.size() != 1)
        return usageError(QStringLiteral("sample takes one DIR."), QLatin1String(kUsage));

    const QString dir = QDir::cleanPath(QFileInfo(parsed.positional[0]).absoluteFilePath());
    std::vector<std::string> written;
    std::string failed;
    const bool ok = writeSampleFolder(pathArg(dir), written, failed);
    for (const std::string& path : written)
        out(fromPath(path) + QLatin1Char('\n'));
    if (!ok) {
        complainAbout(failed, QStringLiteral("Unable to write the file."));
        return kExitFailed;
    }
    if (parsed.storeGamePath) saveGamePath(pathArg(dir));
    return kExitDone;
}

} // namespace wh::cli
