// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliMessages.h"
#include "cli/Commands.h"
#include "cli/FileAccess.h"
#include "cli/FileList.h"
#include "cli/Output.h"
#include "files/DiskFileStore.h"
#include "format/CharacterRecord.h"
#include "format/SavedGame.h"
#include "repair/Reconstruct.h"

#include <algorithm>
#include <string_view>

namespace wh::cli {

namespace {

constexpr const char* kUsage = "Usage: saveforge-cli repair FILE [--yes] [--quiet]\n"
                               "       saveforge-cli repair --check [--quiet] FILE\n"
                               "       saveforge-cli repair --check [--quiet] --files FILE...|-\n";

constexpr Option kCheckOption{"check"};

// The walk leaves the effect entries behind, so behind a last party member
// that has some it finds the non-party list "mismatched"; that report says
// nothing about damage.
constexpr std::string_view kNonPartyReport = "Non party characters mismatched -- repaired.";

// The walk's reports say what it mended; in memory nothing was, so each
// says what a repair would do instead.
std::string wouldText(std::string text) {
    static constexpr std::string_view kDone = " -- repaired.";
    if (text.size() >= kDone.size() && text.compare(text.size() - kDone.size(), kDone.size(), kDone) == 0)
        text.replace(text.size() - kDone.size(), kDone.size(), " -- repair would mend this.");
    return text;
}

// The party record just before the non-party list, when it has effect entries.
bool effectsEndTheParty(Bytes image) {
    if (image.size() < kGameHeaderSize) return false;
    const GameHeaderView h(image);
    if (h.partyCount() == 0 || h.partyCount() > uint32_t(kMaxPartyEntries) ||
        uint64_t(h.partyOffset()) + uint64_t(h.partyCount()) * kPartyEntrySize > image.size())
        return false;
    const PartyEntryView e(partyEntryBytes(image, int(h.partyCount() - 1)));
    const uint64_t at = e.recordOffset();
    return at + kRecordHeaderSize <= image.size() && at + e.recordSize() == h.nonPartyOffset() &&
           CharacterRecordView(image.subspan(size_t(at), kRecordHeaderSize)).effectsCount() != 0;
}

// The effect entries of each party member, which a repair drops (the game
// makes them again): worth saying, since they are no damage. How many
// members have some. Takes an image the walk got through.
int sayDroppedEffects(const std::string& path, Bytes image) {
    int members = 0;
    const GameHeaderView h(image);
    for (uint32_t i = 0; i < h.partyCount(); ++i) {
        const PartyEntryView e(partyEntryBytes(image, int(i)));
        const uint64_t at = e.recordOffset();
        if (at + kRecordHeaderSize > image.size()) continue;
        const CharacterRecordView r(
            image.subspan(size_t(at), size_t(std::min<uint64_t>(e.recordSize(), image.size() - at))));
        const uint32_t effects = r.effectsCount();
        if (effects == 0) continue;
        ++members;
        const std::string name = e.entryName().empty() ? r.recordName() : e.entryName();
        sayAbout(path, QStringLiteral("repair would drop %1 of %2.")
                           .arg(effects == 1 ? QStringLiteral("1 effect entry")
                                             : QStringLiteral("%1 effect entries").arg(effects))
                           .arg(fromGame(capitalizeName(name))));
    }
    return members;
}

// The reconstruction in memory: its reports, and whether the file would
// come out as it is. Nothing is asked and nothing is written, not even the
// backup.
int checkOne(const std::string& path) {
    DiskFileStore files;
    std::vector<uint8_t> source;
    if (isInput(path)) {
        auto in = inputBytes();
        if (!in) return kExitFailed;
        source = std::move(*in);
    } else if (!files.readFile(path, source)) {
        complainAbout(path, QStringLiteral("Unable to open the save file."));
        return kExitFailed;
    }
    Reconstruction rebuilt = reconstructImage(source);
    if (effectsEndTheParty(source)) std::erase(rebuilt.mends, std::string(kNonPartyReport));
    for (std::string& mend : rebuilt.mends)
        mend = wouldText(mend);
    CliMessages messages(path, CliMessages::YesNo::AnswerNo, true);
    showReconstruction(rebuilt, messages);
    if (!rebuilt) return kExitFailed;
    const int dropping = sayDroppedEffects(path, source);
    if (rebuilt.image == source) {
        sayAbout(path, QStringLiteral("repair would leave the file as it is."));
        return kExitDone;
    }
    sayAbout(path, rebuilt.mends.empty() && dropping > 0
                       ? QStringLiteral("repair would change the file, to drop effect entries only; it finds "
                                        "no damage.")
                       : QStringLiteral("repair would change the file."));
    return kExitWouldChange;
}

QString repairHelp() {
    return QLatin1String(kUsage) +
           QStringLiteral(
               "\nRuns the saved-game reconstruction on FILE (a Wyrmhold.gam): writes the backup\n"
               "Wyrmhold.bak beside it, re-lays every party record out as the editor writes it and\n"
               "re-packs the rest. Each report is printed as saveforge-cli: FILE: TITLE: TEXT on\n"
               "its own line. The confirmation is asked on the terminal unless --yes is given.\n"
               "Exit 0 when the file was rebuilt, 1 on an error or a No (the file is unchanged),\n"
               "2 on bad usage.\n\n"
               "With --check the reconstruction runs in memory only: the reports are printed, no\n"
               "question is asked and nothing is written (no backup either). Exit 0 when the file\n"
               "would come out unchanged, 3 when repair would change it, 1 when it cannot be\n"
               "repaired. Several files may follow --files (or come from standard input, one path\n"
               "a line, with --files -, each checked as soon as it is read); each is checked in\n"
               "turn and the exit code is the worst: 2 over 1 over 3 over 0.\n\n"
               "Options:\n"
               "  --yes        answer Yes to the confirmation\n"
               "  --check      report what repair would do; write nothing\n"
               "  --files      the files to check, up to the next option or \"--\"\n"
               "  --null       with --files -: the paths end in NUL bytes (find -print0)\n"
               "  -q, --quiet  print nothing on standard output (reports, verdicts); errors stay\n");
}

int runRepair(const Arguments& parsed) {
    if (parsed.files() && !parsed.isSet(kCheckOption))
        return usageError(QStringLiteral("repair takes several files only with --check."),
                          QLatin1String(kUsage));
    if (parsed.files() ? !parsed.positional.isEmpty() : parsed.positional.size() != 1)
        return usageError(QStringLiteral("repair takes one FILE, or --check with --files."),
                          QLatin1String(kUsage));

    if (parsed.isSet(kCheckOption))
        return parsed.files() ? forEachFile(parsed, QLatin1String(kUsage), checkOne)
                              : checkOne(pathArg(parsed.positional[0]));

    const std::string path = pathArg(parsed.positional[0]);
    if (isInput(path)) {
        complainAbout(path,
                      QStringLiteral("repair rebuilds its FILE in place, so standard input cannot be one "
                                     "(repair --check - only reports)."));
        return kExitUsage;
    }
    DiskFileStore files;
    CliMessages messages(
        path, parsed.isSet(kYesOption) ? CliMessages::YesNo::AnswerYes : CliMessages::YesNo::AskTerminal,
        true);
    if (reconstructSavedGame(path, files, messages)) return kExitDone;
    if (messages.declined()) complainAbout(path, QStringLiteral("Nothing was changed."));
    return kExitFailed;
}

} // namespace

const Command& repairCommand() {
    static const Command command{
        .name = "repair",
        .summary = "rebuild a damaged saved game in place, after a backup (--check: only say)",
        .usage = kUsage,
        .help = repairHelp,
        .options = {kYesOption, kQuietOption, kCheckOption, kFilesOption, kNullOption},
        .run = runRepair,
    };
    return command;
}

} // namespace wh::cli
