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

#include <QJsonArray>
#include <QJsonObject>

namespace wh::cli {

namespace {

constexpr const char* kUsage = "Usage: saveforge-cli info FILE [--quiet]\n";

QJsonValue number(uint64_t v) {
    return QJsonValue(qint64(v));
}

QJsonObject recordFields(Bytes record) {
    QJsonObject o;
    o[QStringLiteral("recordLength")] = number(RecordLength(record));
    return o;
}

QJsonObject entryObject(Bytes image, int i, bool nonParty) {
    PartyEntryView e(partyEntryBytes(image, i, nonParty));
    const Bytes record = image.subspan(e.recordOffset(), e.recordSize());
    const CharacterRecordView r(record);
    std::string name = e.entryName();
    if (name.empty()) name = r.recordName();

    QJsonObject o = recordFields(record);
    o[QStringLiteral("index")] = i;
    // Party members as their buttons show them; the others are never shown,
    // so their display name as stored.
    o[QStringLiteral("name")] = fromGame(nonParty ? name : capitalizeName(name));
    o[QStringLiteral("entryName")] = fromGame(e.entryName());
    o[QStringLiteral("recordName")] = fromGame(r.recordName());
    o[QStringLiteral("recordOffset")] = number(e.recordOffset());
    o[QStringLiteral("recordSize")] = number(e.recordSize());
    if (!nonParty) {
        o[QStringLiteral("areaName")] = fromGame(e.areaName());
        o[QStringLiteral("positionX")] = e.positionX();
        o[QStringLiteral("positionY")] = e.positionY();
        o[QStringLiteral("viewX")] = e.viewX();
        o[QStringLiteral("viewY")] = e.viewY();
    }
    return o;
}

// info's text: what savedGameInfo and exportedCharacterInfo build, member
// for member (a test holds the two together), with each object's members
// written in key order.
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

} // namespace

void writeInfo(JsonWriter& w, const std::string& path, Bytes image, bool exported) {
    w.beginObject();
    if (exported) {
        ExportedCharacterFileView f(image);
        const Bytes record = image.subspan(f.exportRecordOffset(), f.exportRecordSize());
        w.latin1("exportName", f.exportName());
        w.number("exportRecordOffset", int64_t(f.exportRecordOffset()));
        w.number("exportRecordSize", int64_t(f.exportRecordSize()));
        w.path("file", path);
        w.latin1("kind", "exported-character");
        w.number("length", int64_t(image.size()));
        w.number("recordLength", int64_t(RecordLength(record)));
        w.key("recordLengthDisagreements");
        writeLengthDisagreements(w, path, image, exported);
        w.latin1("recordName", CharacterRecordView(record).recordName());
    } else {
        GameHeaderView h(image);
        w.path("file", path);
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
        w.key("recordLengthDisagreements");
        writeLengthDisagreements(w, path, image, exported);
        w.number("tailInnerOffset", int64_t(h.tailInnerOffset()));
        w.number("tailOffset", int64_t(h.tailOffset()));
    }
    w.endObject();
}

QJsonObject savedGameInfo(Bytes image) {
    GameHeaderView h(image);
    QJsonObject o;
    o[QStringLiteral("kind")] = QStringLiteral("saved-game");
    o[QStringLiteral("length")] = number(image.size());
    o[QStringLiteral("partyGold")] = number(h.partyGold());
    o[QStringLiteral("partyOffset")] = number(h.partyOffset());
    o[QStringLiteral("partyCount")] = number(h.partyCount());
    o[QStringLiteral("nonPartyOffset")] = number(h.nonPartyOffset());
    o[QStringLiteral("nonPartyCount")] = number(h.nonPartyCount());
    o[QStringLiteral("tailOffset")] = number(h.tailOffset());
    o[QStringLiteral("tailInnerOffset")] = number(h.tailInnerOffset());
    QJsonArray party, nonParty;
    for (uint32_t i = 0; i < h.partyCount(); ++i)
        party.append(entryObject(image, int(i), false));
    for (uint32_t i = 0; i < h.nonPartyCount(); ++i)
        nonParty.append(entryObject(image, int(i), true));
    o[QStringLiteral("party")] = party;
    o[QStringLiteral("nonParty")] = nonParty;
    return o;
}

QJsonObject exportedCharacterInfo(Bytes image) {
    ExportedCharacterFileView f(image);
    const Bytes record = image.subspan(f.exportRecordOffset(), f.exportRecordSize());
    QJsonObject o = recordFields(record);
    o[QStringLiteral("kind")] = QStringLiteral("exported-character");
    o[QStringLiteral("length")] = number(image.size());
    o[QStringLiteral("exportName")] = fromGame(f.exportName());
    o[QStringLiteral("recordName")] = fromGame(CharacterRecordView(record).recordName());
    o[QStringLiteral("exportRecordOffset")] = number(f.exportRecordOffset());
    o[QStringLiteral("exportRecordSize")] = number(f.exportRecordSize());
    return o;
}

namespace {

QString infoHelp() {
    return QLatin1String(kUsage) +
           QStringLiteral(
               "\nPrints the layout of a saved game (Wyrmhold.gam) or an exported character (*.chr)\n"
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
    if (parsed.positional.size() != 1)
        return usageError(QStringLiteral("info takes one FILE."), QLatin1String(kUsage));

    const std::string path = pathArg(parsed.positional[0]);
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
