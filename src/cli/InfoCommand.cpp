// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/InfoCommand.h"

#include "cli/Commands.h"
#include "cli/FileAccess.h"
#include "cli/JsonWriter.h"
#include "cli/LengthDisagreements.h"
#include "cli/Output.h"
#include "format/CharacterRecord.h"
#include "format/ExportedCharacter.h"
#include "format/SavedGame.h"

namespace wh::cli {

namespace {

constexpr const char* kUsage = "Usage: saveforge-cli info FILE [--quiet]\n";

// Each object's members written in key order, so the writer has nothing
// to move.
void writeEntry(JsonWriter& w, Bytes image, int i, bool nonParty) {
    PartyEntryView e(partyEntryBytes(image, i, nonParty));
    const Bytes record = image.subspan(e.recordOffset(), e.recordSize());
    const CharacterRecordView r(record);
    std::string name = e.entryName();
    if (name.empty()) name = r.recordName();

    w.beginObject();
    if (!nonParty) w.latin1("areaName", e.areaName());
    w.latin1("entryName", e.entryName());
    w.number("index", i);
    // Party members as their buttons show them; the others are never shown,
    // so their display name as stored.
    w.latin1("name", nonParty ? name : capitalizeName(name));
    if (!nonParty) {
        w.number("positionX", e.positionX());
        w.number("positionY", e.positionY());
    }
    w.number("recordLength", int64_t(RecordLength(record)));
    w.latin1("recordName", r.recordName());
    w.number("recordOffset", int64_t(e.recordOffset()));
    w.number("recordSize", int64_t(e.recordSize()));
    if (!nonParty) {
        w.number("viewX", e.viewX());
        w.number("viewY", e.viewY());
    }
    w.endObject();
}

// With a path, info's object; without, the layout alone.
void writeLayoutOf(JsonWriter& w, const std::string* path, Bytes image, bool exported) {
    w.beginObject();
    if (exported) {
        ExportedCharacterFileView f(image);
        const Bytes record = image.subspan(f.exportRecordOffset(), f.exportRecordSize());
        w.latin1("exportName", f.exportName());
        w.number("exportRecordOffset", int64_t(f.exportRecordOffset()));
        w.number("exportRecordSize", int64_t(f.exportRecordSize()));
        if (path) w.path("file", shown(*path));
        w.latin1("kind", "exported-character");
        w.number("length", int64_t(image.size()));
        w.number("recordLength", int64_t(RecordLength(record)));
        if (path) {
            w.key("recordLengthDisagreements");
            writeLengthDisagreements(w, *path, image, exported);
        }
        w.latin1("recordName", CharacterRecordView(record).recordName());
    } else {
        GameHeaderView h(image);
        if (path) w.path("file", shown(*path));
        w.latin1("kind", "saved-game");
        w.number("length", int64_t(image.size()));
        w.key("nonParty").beginArray();
        for (uint32_t i = 0; i < h.nonPartyCount(); ++i)
            writeEntry(w, image, int(i), true);
        w.endArray();
        w.number("nonPartyCount", int64_t(h.nonPartyCount()));
        w.number("nonPartyOffset", int64_t(h.nonPartyOffset()));
        w.key("party").beginArray();
        for (uint32_t i = 0; i < h.partyCount(); ++i)
            writeEntry(w, image, int(i), false);
        w.endArray();
        w.number("partyCount", int64_t(h.partyCount()));
        w.number("partyGold", int64_t(h.partyGold()));
        w.number("partyOffset", int64_t(h.partyOffset()));
        if (path) {
            w.key("recordLengthDisagreements");
            writeLengthDisagreements(w, *path, image, exported);
        }
        w.number("tailInnerOffset", int64_t(h.tailInnerOffset()));
        w.number("tailOffset", int64_t(h.tailOffset()));
    }
    w.endObject();
}

} // namespace

void writeInfo(JsonWriter& w, const std::string& path, Bytes image, bool exported) {
    writeLayoutOf(w, &path, image, exported);
}

void writeLayout(JsonWriter& w, Bytes image, bool exported) {
    writeLayoutOf(w, nullptr, image, exported);
}

namespace {

std::string infoHelp() {
    return std::string(kUsage) +
           ("\nPrints the layout of a saved game (Wyrmhold.gam) or an exported character (*.chr)\n"
            "as JSON. Files ending in .chr are read as exported characters, all others as saved\n"
            "games. Nothing is written and nothing is asked: a record whose size differs from\n"
            "the length its counts call for is listed in recordLengthDisagreements (and noted\n"
            "on standard error); that is what repair mends.\n\n"
            "JSON of a saved game: {\"file\", \"kind\": \"saved-game\", \"length\", \"partyGold\",\n"
            "  \"partyOffset\", \"partyCount\", \"nonPartyOffset\", \"nonPartyCount\", \"tailOffset\",\n"
            "  \"tailInnerOffset\",\n"
            "  \"party\": [{\"index\", \"name\" (as its button shows it), \"entryName\", \"recordName\",\n"
            "      \"recordOffset\", \"recordSize\", \"recordLength\", \"areaName\", \"positionX\",\n"
            "      \"positionY\", \"viewX\", \"viewY\"}],\n"
            "  \"nonParty\": [the same without the location],\n"
            "  \"recordLengthDisagreements\": [{\"member\", \"name\", \"recordSize\", "
            "\"recordLength\"}]}\n"
            "JSON of an exported character: {\"file\", \"kind\": \"exported-character\", \"length\",\n"
            "  \"exportName\", \"recordName\", \"exportRecordOffset\", \"exportRecordSize\",\n"
            "  \"recordLength\", \"recordLengthDisagreements\"}\n"
            "FILE - reads standard input (an exported character when it holds one).\n"
            "Exit 0 done, 1 when the file cannot be read or its layout is broken, 2 bad usage.\n\n"
            "Options:\n"
            "  -q, --quiet  accepted for symmetry; info prints no success line\n"
            "  --json       accepted; the output is JSON already\n");
}

int runInfo(const Arguments& parsed) {
    if (parsed.positional.size() != 1) return usageError("info takes one FILE.", kUsage);

    const std::string& path = parsed.positional[0];
    const bool exported = isExportedCharacterPath(path);
    const auto bytes = readCheckedFile(path, exported);
    if (!bytes) return kExitFailed;

    JsonWriter w;
    writeInfo(w, path, *bytes, exported);
    w.print();
    return kExitDone;
}

} // namespace

const Command& infoCommand() {
    static const Command command{
        .name = "info",
        .summary = "the file's layout: header, entries, record sizes (JSON)",
        .usage = kUsage,
        .help = infoHelp,
        .options = {kQuietOption, kJsonOption},
        .run = runInfo,
    };
    return command;
}

} // namespace wh::cli
