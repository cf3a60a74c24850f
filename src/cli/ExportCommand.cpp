// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliMessages.h"
#include "cli/Commands.h"
#include "cli/FileAccess.h"
#include "cli/JsonWriter.h"
#include "cli/Output.h"
#include "cli/TravelCommon.h"
#include "files/Backups.h"
#include "files/CharacterTravel.h"
#include "files/ExportedCharacterList.h"

namespace wh::cli {

namespace {

constexpr const char* kUsage =
    "Usage: saveforge-cli export FILE --member N [OUT.chr] [--model CHR] [--yes] [--quiet]\n";

constexpr Option kModelOption{"model", 0, Option::Kind::Value, "CHR"};

std::string exportHelp() {
    return std::string(kUsage) +
           ("\nWrites party member N (default 0) of FILE, as the file holds it, to OUT.chr as an\n"
            "exported character: the member's record byte for byte behind a 100-byte header.\n"
            "The game writes parts of that header that nothing describes, so the header is\n"
            "copied from an exported character the game wrote, CHR, with only its name, its\n"
            "record offset (100) and its record size replaced. By default CHR is the first\n"
            ".chr of the game folder's Characters folder in the order the editor's picker\n"
            "lists them that can give its header (each damaged one before it is named on\n"
            "standard error); with none there and no --model, nothing is written: export any\n"
            "character from the game once. OUT cannot be standard output (-), which carries\n"
            "the JSON.\n\n"
            "The default OUT is the game folder's Characters/NAME.chr, when FILE lies in a\n"
            "game folder (GAME/save/NNNNNNNNN-NAME/FILE, GAME/mpsave/..., GAME/Characters/).\n"
            "An existing OUT is replaced only with --yes, after a copy of it is kept as the\n"
            "editor keeps one (see saveforge-cli backups), through an atomic replace.\n"
            "--yes also answers Yes to the editor's record-length warning when FILE opens.\n\n"
            "Output (standard output), JSON:\n"
            "  {\"file\", \"member\", \"name\", \"out\", \"model\", \"recordSize\"}\n\n"
            "Exit codes: 0 written; 1 not written (no model, a model that is not an exported\n"
            "character, OUT exists without --yes, a write that failed); 2 bad usage, or a\n"
            "member FILE does not have.\n\n"
            "Options:\n"
            "  --member N     the party member, counted from 0\n"
            "  --model CHR    the exported character whose header to copy\n"
            "  --yes          replace an existing OUT\n"
            "  -q, --quiet    accepted; the JSON is the only output on success\n");
}

int runExport(const Arguments& parsed) {
    const std::optional<std::string> modelArg = parsed.value(kModelOption);
    if (parsed.positional.empty() || parsed.positional.size() > 2)
        return usageError("export takes FILE and at most one OUT.chr.", kUsage);
    const std::string& path = parsed.positional[0];
    // Standard output carries the JSON result; the .chr goes to a file.
    if (parsed.positional.size() == 2 && isInput(parsed.positional[1])) {
        complainAbout("-", "export prints its result on standard output and writes the "
                           "character to OUT.chr, so standard output cannot be one.");
        return kExitUsage;
    }

    OpenedFile opened(path, parsed.isSet(kYesOption));
    CWHEditDoc& doc = opened.doc;
    if (!opened.open(path)) return kExitFailed;
    const auto member = memberIndex(path, parsed, doc.characterCount());
    if (!member) return kExitUsage;

    const std::string game = gameFolderOf(path);
    std::string outPath;
    if (parsed.positional.size() == 2) {
        outPath = parsed.positional[1];
    } else if (!game.empty()) {
        outPath = charactersFolder(game) + exportFileName(doc.characterName(*member));
    } else {
        complainAbout(path, "the file lies in no game folder: give OUT.chr.");
        return kExitUsage;
    }
    ExportModel model;
    if (modelArg)
        model.path = *modelArg;
    else if (!game.empty())
        model = firstExportedCharacter(opened.files, charactersFolder(game));
    if (!modelArg && model.path.empty() && game.empty())
        complainAbout(path, "the file lies in no game folder, so there is no Characters "
                            "folder to take a model from: give --model CHR.");

    if (!exportCharacter(doc, *member, outPath, model)) return kExitFailed;

    JsonWriter w;
    w.beginObject();
    w.path("file", shown(path));
    w.number("member", *member);
    w.latin1("name", doc.characterName(*member));
    w.path("out", shown(outPath));
    w.path("model", shown(model.path));
    w.number("recordSize", int64_t(doc.partyBuffers()[size_t(*member)].size()));
    w.endObject();
    w.print();
    return kExitDone;
}

} // namespace

const Command& exportCommand() {
    static const Command command{
        .name = "export",
        .summary = "write a party member as an exported character (JSON)",
        .usage = kUsage,
        .help = exportHelp,
        .options = {kMemberOption, kModelOption, kYesOption, kQuietOption},
        .run = runExport,
    };
    return command;
}

} // namespace wh::cli
