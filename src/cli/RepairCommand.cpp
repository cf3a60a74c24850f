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
#include <optional>
#include <string_view>

namespace wh::cli {

namespace {

constexpr const char* kUsage = "Usage: saveforge-cli repair FILE [--yes] [--quiet]\n"
                               "       saveforge-cli repair --check [--quiet] FILE\n"
                               "       saveforge-cli repair --check [--quiet] --files FILE...|-\n";

constexpr Option kCheckOption{"check"};

// The walk's reports say what it mended; in memory nothing was, so each
// says what a repair would do instead.
std::string wouldText(std::string text) {
    static constexpr std::string_view kDone = " -- repaired.";
    if (text.size() >= kDone.size() && text.compare(text.size() - kDone.size(), kDone.size(), kDone) == 0)
        text.replace(text.size() - kDone.size(), kDone.size(), " -- repair would mend this.");
    return text;
}

// The effect entries of each party member, which a repair does not copy:
// worth saying, since no report names them. Takes an image the walk got
// through.
void sayDroppedEffects(const std::string& path, Bytes image) {
    const GameHeaderView h(image);
    for (uint32_t i = 0; i < h.partyCount(); ++i) {
        const PartyEntryView e(partyEntryBytes(image, int(i)));
        const uint64_t at = e.recordOffset();
        if (at + kRecordHeaderSize > image.size()) continue;
        const CharacterRecordView r(
            image.subspan(size_t(at), size_t(std::min<uint64_t>(e.recordSize(), image.size() - at))));
        const uint32_t effects = r.effectsCount();
        if (effects == 0) continue;
        const std::string name = e.entryName().empty() ? r.recordName() : e.entryName();
        const std::string who = fromGame(capitalizeName(name));
        sayAbout(path, effects == 1 ? "1 effect entry of " + who + " is not kept by a repair."
                                    : std::to_string(effects) + " effect entries of " + who +
                                          " are not kept by a repair.");
    }
}

// The image less its party members' effect entries, with every offset and
// size behind them moved up: what a repair makes of a file when dropping the
// effects is all it changes. Nothing when an effect table lies outside the
// image or over another one. Takes an image the walk got through.
std::optional<std::vector<uint8_t>> withoutEffects(Bytes image) {
    struct Cut {
        uint64_t at, length;
    };
    std::vector<Cut> cuts;
    const GameHeaderView h(image);
    for (uint32_t i = 0; i < h.partyCount(); ++i) {
        const PartyEntryView e(partyEntryBytes(image, int(i)));
        const CharacterRecordView r(image.subspan(e.recordOffset(), kRecordHeaderSize));
        const uint64_t length = uint64_t(r.effectsCount()) * kEffectEntrySize;
        const uint64_t at = uint64_t(e.recordOffset()) + r.effectsOffset();
        if (length == 0) continue;
        if (at + length > image.size()) return std::nullopt;
        cuts.push_back({at, length});
    }
    std::sort(cuts.begin(), cuts.end(), [](const Cut& a, const Cut& b) { return a.at < b.at; });
    std::vector<uint8_t> out;
    uint64_t from = 0;
    for (const Cut& c : cuts) {
        if (c.at < from) return std::nullopt; // over another member's table
        out.insert(out.end(), image.begin() + ptrdiff_t(from), image.begin() + ptrdiff_t(c.at));
        from = c.at + c.length;
    }
    out.insert(out.end(), image.begin() + ptrdiff_t(from), image.end());

    // Where a byte of the image lands once the cuts before it are gone. A cut
    // over an entry or a record header leaves bytes no repair would make, and
    // the image compares unequal.
    auto moved = [&](uint64_t at) {
        uint64_t gone = 0;
        for (const Cut& c : cuts)
            if (c.at + c.length <= at) gone += c.length;
        return uint32_t(at - gone);
    };
    auto part = [&](uint64_t at, size_t length) {
        const uint32_t to = moved(at);
        return fits(out.size(), to, length) ? MutableBytes(out).subspan(to, length) : MutableBytes();
    };
    for (uint32_t i = 0; i < h.partyCount(); ++i) {
        const PartyEntryView in(partyEntryBytes(image, int(i)));
        const CharacterRecordView r(image.subspan(in.recordOffset(), kRecordHeaderSize));
        PartyEntry entry(part(h.partyOffset() + uint64_t(i) * kPartyEntrySize, kPartyEntrySize));
        entry.setRecordOffset(moved(in.recordOffset()));
        entry.setRecordSize(in.recordSize() - r.effectsCount() * uint32_t(kEffectEntrySize));
        const MutableBytes record = part(in.recordOffset(), kRecordHeaderSize);
        wr32(record, rec::effectsOffset, 0);
        wr32(record, rec::effectsCount, 0);
    }
    for (uint32_t j = 0; j < h.nonPartyCount(); ++j) {
        const PartyEntryView in(partyEntryBytes(image, int(j), true));
        PartyEntry(part(h.nonPartyOffset() + uint64_t(j) * kPartyEntrySize, kPartyEntrySize))
            .setRecordOffset(moved(in.recordOffset()));
    }
    GameHeader header(part(0, kGameHeaderSize));
    header.setNonPartyOffset(moved(h.nonPartyOffset()));
    header.setTailOffset(moved(h.tailOffset()));
    header.setTailInnerOffset(moved(h.tailInnerOffset()));
    return out;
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
        complainAbout(path, "Unable to open the save file.");
        return kExitFailed;
    }
    Reconstruction rebuilt = reconstructImage(source);
    for (std::string& mend : rebuilt.mends)
        mend = wouldText(mend);
    CliMessages messages(path, CliMessages::YesNo::AnswerNo, true);
    showReconstruction(rebuilt, messages);
    if (!rebuilt) return kExitFailed;
    sayDroppedEffects(path, source);
    if (rebuilt.image == source) {
        sayAbout(path, "repair would leave the file as it is.");
        return kExitDone;
    }
    if (withoutEffects(source) != rebuilt.image)
        sayAbout(path, "repair would change the file.");
    else if (rebuilt.mends.empty())
        sayAbout(path, "repair would change the file only in that effect entries are not kept; "
                       "it finds no damage.");
    else
        // Behind a last member's effects the non-party list is reported mismatched.
        sayAbout(path, "repair would change the file only in that effect entries are not kept.");
    return kExitWouldChange;
}

std::string repairHelp() {
    return std::string(kUsage) +
           ("\nRuns the saved-game reconstruction on FILE (a Wyrmhold.gam): writes the backup\n"
            "Wyrmhold.bak beside it, re-lays every party record out as the editor writes it and\n"
            "re-packs the rest. Each report is printed as saveforge-cli: FILE: TITLE: TEXT on\n"
            "its own line. The confirmation is asked on the terminal unless --yes is given.\n"
            "Exit 0 when the file was rebuilt, 1 on an error or a No (the file is unchanged),\n"
            "2 on bad usage.\n\n"
            "With --check the reconstruction runs in memory only: the reports are printed, no\n"
            "question is asked and nothing is written (no backup either). Exit 0 when the file\n"
            "would come out unchanged, 3 when repair would change it, 1 when it cannot be\n"
            "repaired. The party members' effect entries, which a repair does not keep, are\n"
            "named member by member. Several files may follow --files (or come from standard\n"
            "input, one path a line, with --files -, each checked as soon as it is read); each\n"
            "is checked in turn and the exit code is the worst: 2 over 1 over 3 over 0.\n\n"
            "Options:\n"
            "  --yes        answer Yes to the confirmation\n"
            "  --check      report what repair would do; write nothing\n"
            "  --files      the files to check, up to the next option or \"--\"\n"
            "  --null       with --files -: the paths end in NUL bytes (find -print0)\n"
            "  -q, --quiet  print nothing on standard output (reports, verdicts); errors stay\n");
}

int runRepair(const Arguments& parsed) {
    if (parsed.files() && !parsed.isSet(kCheckOption))
        return usageError("repair takes several files only with --check.", kUsage);
    if (parsed.files() ? !parsed.positional.empty() : parsed.positional.size() != 1)
        return usageError("repair takes one FILE, or --check with --files.", kUsage);

    if (parsed.isSet(kCheckOption))
        return parsed.files() ? forEachFile(parsed, kUsage, checkOne) : checkOne(parsed.positional[0]);

    const std::string& path = parsed.positional[0];
    if (isInput(path)) {
        complainAbout(path, "repair rebuilds its FILE in place, so standard input cannot be one "
                            "(repair --check - only reports).");
        return kExitUsage;
    }
    DiskFileStore files;
    CliMessages messages(
        path, parsed.isSet(kYesOption) ? CliMessages::YesNo::AnswerYes : CliMessages::YesNo::AskTerminal,
        true);
    if (reconstructSavedGame(path, files, messages)) return kExitDone;
    if (messages.declined()) complainAbout(path, "Nothing was changed.");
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
