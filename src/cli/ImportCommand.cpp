// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliMessages.h"
#include "cli/Commands.h"
#include "cli/FileAccess.h"
#include "cli/JsonWriter.h"
#include "cli/Output.h"
#include "cli/TravelCommon.h"
#include "files/Backups.h"

namespace wh::cli {

namespace {

constexpr const char* kUsage = "Usage: saveforge-cli import FILE --member N CHR [--yes] [--quiet]\n";

std::string importHelp() {
    return std::string(kUsage) +
           ("\nPuts the exported character CHR into party member N (default 0) of FILE, as the\n"
            "editor's File > Import Character... does, and saves FILE as its Save does: a copy\n"
            "of FILE is kept first (see saveforge-cli backups), then it is replaced atomically.\n"
            "The member's record becomes CHR's record byte for byte. Its party entry keeps its\n"
            "area, position and view; a named entry takes CHR's name, the unnamed entry of the\n"
            "player's own character stays unnamed and shows the record's name; a CHR with no\n"
            "name gives a named entry its record's name. A CHR the editor would not open (not\n"
            "an exported character, a record it cannot hold or decode) is refused with the\n"
            "open's own text and FILE is not changed, not even backed up. Neither FILE nor\n"
            "CHR can be standard input.\n"
            "--yes answers Yes to the editor's record-length warning when FILE opens and\n"
            "when CHR's record disagrees with its length.\n\n"
            "Output (standard output), JSON:\n"
            "  {\"file\", \"member\", \"character\", \"name\", \"recordSize\"}\n\n"
            "Exit codes: 0 saved; 1 not saved (CHR refused, FILE changed by someone else since\n"
            "it was read, a write that failed: FILE unchanged); 2 bad usage, or a member FILE\n"
            "does not have.\n\n"
            "Options:\n"
            "  --member N     the party member, counted from 0\n"
            "  --yes          answer Yes to the record-length warning\n"
            "  -q, --quiet    accepted; the JSON is the only output on success\n");
}

int runImport(const Arguments& parsed) {
    if (parsed.positional.size() != 2) return usageError("import takes FILE and CHR.", kUsage);
    const std::string& path = parsed.positional[0];
    const std::string& chr = parsed.positional[1];
    if (isInput(path)) {
        complainAbout(path, "import saves its FILE, so standard input cannot be one.");
        return kExitUsage;
    }
    if (isInput(chr)) {
        complainAbout(chr, "standard input cannot be imported: give the exported character's file.");
        return kExitUsage;
    }

    OpenedFile opened(path, parsed.isSet(kYesOption));
    CWHEditDoc& doc = opened.doc;
    doc.setChangedOnDisk(ChangedOnDisk::Refuse);
    if (!opened.open(path)) return kExitFailed;
    const auto member = memberIndex(path, parsed, doc.characterCount());
    if (!member) return kExitUsage;

    if (!doc.importCharacter(*member, chr)) return kExitFailed;
    if (!doc.OnSave()) return kExitFailed;

    JsonWriter w;
    w.beginObject();
    w.path("file", shown(path));
    w.number("member", *member);
    w.path("character", shown(chr));
    w.latin1("name", doc.characterName(*member));
    w.number("recordSize", int64_t(doc.partyBuffers()[size_t(*member)].size()));
    w.endObject();
    w.print();
    return kExitDone;
}

} // namespace

const Command& importCommand() {
    static const Command command{
        .name = "import",
        .summary = "put an exported character into a party slot, and save (JSON)",
        .usage = kUsage,
        .help = importHelp,
        .options = {kMemberOption, kYesOption, kQuietOption},
        .run = runImport,
    };
    return command;
}

} // namespace wh::cli
