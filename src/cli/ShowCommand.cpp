// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ShowCommand.h"

#include "catalog/InventoryPositions.h"
#include "catalog/ItemCatalog.h"
#include "catalog/SpellCatalog.h"
#include "catalog/Vocabularies.h"
#include "cli/Assignments.h"
#include "cli/CliMessages.h"
#include "cli/Commands.h"
#include "cli/FileAccess.h"
#include "cli/JsonWriter.h"
#include "cli/LengthDisagreements.h"
#include "cli/Output.h"
#include "files/DiskFileStore.h"
#include "format/RawFields.h"
#include "model/CharacterEditor.h"
#include "model/StateMembers.h"

#include <cstring>

namespace wh::cli {

namespace {

constexpr const char* kUsage = "Usage: saveforge-cli show FILE [--member N] [--raw] [--quiet]\n";

constexpr Option kRawOption{"raw"};

std::string_view fixedText(const char* text, size_t width) {
    return {text, strnlen(text, width)};
}

void writeText(JsonWriter& w, const char* text) {
    if (text)
        w.latin1(text);
    else
        w.null();
}

void writeCodeText(JsonWriter& w, Vocabulary v, int64_t code, int64_t highest) {
    if (code < 0 || code > highest)
        w.null();
    else
        writeText(w, vocabularyText(v, uint16_t(code)));
}

void writeAppearanceLowText(JsonWriter& w, int64_t code) {
    const char* gender = nullptr;
    const char* race = nullptr;
    if (code >= 0 && code <= 0xFF) {
        gender = vocabularyText(AppearanceGenderVocabulary, uint16_t(code & 0xF0));
        race = vocabularyText(AppearanceRaceVocabulary, uint16_t(code & 0x0F));
    }
    if (!gender || !race) return w.null();
    w.latin1(std::string(gender) + ' ' + race);
}

void writeInts(JsonWriter& w, std::string_view name, const std::array<int, kProficiencies>& values) {
    w.key(name).beginArray();
    for (int v : values)
        w.number(v);
    w.endArray();
}

void writeScalars(JsonWriter& w, const CharacterEditState& s, bool savedGame) {
    for (const StateMember& m : stateMembers()) {
        if (m.rule && m.rule->gate == FieldGate::SavedGame && !savedGame) continue;
        w.number(m.name, m.get(s));
    }
    std::string key;
    for (const StateMember& m : stateMembers()) {
        if (!m.rule) continue;
        if (m.rule->check != FieldCheck::Code && m.rule->check != FieldCheck::AppearanceLow) continue;
        key.assign(m.name);
        key += "Text";
        w.key(key);
        if (m.rule->check == FieldCheck::Code)
            writeCodeText(w, *m.rule->vocabulary, m.get(s), m.rule->hi);
        else
            writeAppearanceLowText(w, m.get(s));
    }
    writeInts(w, "proficiency", s.proficiency);
    writeInts(w, "firstClassProficiency", s.firstClassProficiency);
    if (savedGame) w.latin1("areaName", s.areaName);
    w.boolean("dualClassEnabled", s.dualClassEnabled);
}

// Members in key order, so the writer has nothing to move.
void writeInventory(JsonWriter& w, const CharacterEditState& s) {
    w.key("inventory").beginArray();
    for (int p = 0; p < kItemSlotCount; ++p) {
        const InventorySlot& slot = s.inventory[size_t(p)];
        if (slot.empty()) continue;
        const int category = slot.category >= 0 && slot.category <= kItemCategoryUnknown
                                 ? slot.category
                                 : kItemCategoryUnknown;
        w.beginObject();
        w.number("catalogValue", slot.catalogValue);
        w.number("category", slot.category);
        w.latin1("displayName", fixedText(slot.displayName, sizeof slot.displayName));
        w.number("identified", slot.identified);
        w.latin1("label", InventoryPositionNames[p]);
        w.number("position", p);
        w.number("quantity", slot.quantity);
        w.latin1("resPrefix", fixedText(slot.resPrefix, sizeof slot.resPrefix));
        w.latin1("resSuffix", fixedText(slot.resSuffix, sizeof slot.resSuffix));
        w.latin1("resource", slot.resource());
        w.latin1("type", ItemCategoryNames[category]);
        w.endObject();
    }
    w.endArray();
}

void writeKnownSpells(JsonWriter& w, const CharacterEditState& s) {
    w.key("knownSpells").beginArray();
    for (int k = 0; k < kKnownSpellSlots; ++k) {
        const KnownSpellSlot& slot = s.knownSpells[size_t(k)];
        if (!slot.used()) continue;
        const std::string_view resource = fixedText(slot.resource, sizeof slot.resource);
        const SpellCatalogEntry& e = spellRow(slot.catalogIndex);
        w.beginObject();
        w.number("catalogIndex", slot.catalogIndex);
        // The format's level field: the spell level minus 1.
        w.number("level", SpellLevelOf(resource));
        w.latin1("name", fixedText(e.name, sizeof e.name));
        w.latin1("resource", resource);
        w.number("slot", k);
        w.number("spellType", slot.spellType);
        w.number("timesMemorized", slot.timesMemorized);
        w.endObject();
    }
    w.endArray();
}

void writeMemorizationRows(JsonWriter& w, const CharacterEditState& s) {
    w.key("memorizationRows").beginArray();
    for (int r = 0; r < s.memorizationRowCount && r < kMemorizationRows; ++r) {
        const MemorizationInfo& m = s.memorizationRows[size_t(r)];
        w.beginObject();
        w.number("canMemorize", m.canMemorize);
        w.number("canMemorizeNow", m.canMemorizeNow);
        w.number("firstMemorized", int64_t(m.firstMemorized));
        w.number("level", m.level);
        w.number("memorizedEntries", int64_t(m.memorizedEntries));
        w.number("row", r);
        w.number("spellType", m.spellType);
        w.endObject();
    }
    w.endArray();
}

} // namespace

void writeState(JsonWriter& w, const CharacterEditState& s, bool savedGame) {
    writeScalars(w, s, savedGame);
    writeInventory(w, s);
    writeKnownSpells(w, s);
    w.number("memorizationRowCount", s.memorizationRowCount);
    writeMemorizationRows(w, s);
}

void writeShow(JsonWriter& w, const std::string& path, int member, CWHEditDoc& doc,
               const CharacterEditState& state) {
    w.beginObject();
    w.path("file", shown(path));
    w.number("member", member);
    w.latin1("name", doc.characterName(member));
    w.key("recordLengthDisagreements");
    writeLengthDisagreements(w, path, doc.image(), doc.isExportedCharacter());
    writeState(w, state, !doc.isExportedCharacter());
    w.endObject();
}

void writeRawPart(JsonWriter& w, const RawPart& part, Bytes container) {
    if (!fits(container.size(), part.offset, part.size)) return;
    const Bytes bytes = container.subspan(part.offset, part.size);
    w.beginObject();
    w.latin1("part", part.name);
    w.latin1("in", part.place == RawPlace::File ? "file" : "record");
    w.number("offset", int64_t(part.offset));
    w.number("size", int64_t(part.size));
    w.key("rows").beginArray();
    for (const RawRow& row : part.rows) {
        w.beginObject();
        w.number("offset", int64_t(row.offset));
        w.number("size", int64_t(row.size));
        w.key("name");
        if (row.name.empty())
            w.null();
        else
            w.latin1(row.name);
        w.key("value");
        if (row.text)
            w.latin1(rowText(bytes, row));
        else if (row.number())
            w.number(rowNumber(bytes, row));
        else
            w.null();
        w.latin1("hex", rowHex(bytes, row));
        w.boolean("structural", row.structural);
        w.boolean("text", row.text);
        // What Record Fields lets the user change, in every part it shows.
        w.boolean("editable", row.editable());
        w.endObject();
    }
    w.endArray();
    w.endObject();
}

void writeRaw(JsonWriter& w, const std::string& path, int member, CWHEditDoc& doc) {
    w.beginObject();
    w.path("file", shown(path));
    w.number("member", member);
    w.latin1("name", doc.characterName(member));
    w.key("parts").beginArray();
    const Bytes image(doc.image());
    if (doc.isExportedCharacter()) {
        writeRawPart(w, {"exportHeader", RawPlace::File, 0, kExportHeaderSize, rawRows(exportHeaderLayout())},
                     image);
    } else {
        writeRawPart(w, {"gameHeader", RawPlace::File, 0, kGameHeaderSize, rawRows(gameHeaderLayout())},
                     image);
        const size_t entry = kPartyListOffset + size_t(member) * kPartyEntrySize;
        writeRawPart(w, {"partyEntry", RawPlace::File, entry, kPartyEntrySize, rawRows(partyEntryLayout())},
                     image);
    }
    const Bytes record(doc.partyBuffers()[size_t(member)].data);
    for (const RawPart& part : recordParts(record))
        writeRawPart(w, part, record);
    w.endArray();
    w.endObject();
}

namespace {

std::string showHelp() {
    return std::string(kUsage) +
           ("\nDecodes party member N (default 0; the exported character is member 0) as the\n"
            "editor does and prints its edit state as JSON. Nothing is written and nothing is\n"
            "asked: the file is read as the editor reads it after Yes to its record-length\n"
            "warning, and each such disagreement is listed (and noted on standard error).\n"
            "The output can be edited and given back to set --from. FILE - reads standard input.\n\n"
            "JSON: {\"file\", \"member\", \"name\" (as shown), \"recordLengthDisagreements\":\n"
            "  [{\"member\", \"name\", \"recordSize\", \"recordLength\"}],\n"
            "  every scalar member under its own name (strength, strengthBonus, intelligence,\n"
            "  wisdom, dexterity, constitution, charisma, experience, gold, hitPoints,\n"
            "  animationLow, animationHigh, sex, race, classId, alignment, mageSpecialty,\n"
            "  armorClass, thac0, attacks, magicResistance, lore, racialEnemy, saveDeath,\n"
            "  saveWands, savePolymorph, saveBreath, saveSpells, openLocks, moveSilently,\n"
            "  findTraps, pickPockets, level1, level2, level3), each coded one also as NAMEText,\n"
            "  the text the editor's list shows for it, or null when no row has the code\n"
            "  (sexText, raceText, classIdText, alignmentText, mageSpecialtyText,\n"
            "  racialEnemyText, attacksText, animationLowText as \"GENDER RACE\",\n"
            "  animationHighText),\n"
            "  \"proficiency\" and \"firstClassProficiency\": [8 numbers],\n"
            "  \"areaName\", \"positionX\", \"positionY\" (saved games only), \"dualClassEnabled\",\n"
            "  \"inventory\": [{\"position\", \"label\", \"resource\", \"resPrefix\", \"resSuffix\",\n"
            "      \"displayName\", \"category\", \"type\", \"quantity\", \"catalogValue\",\n"
            "      \"identified\"}] (non-empty positions only),\n"
            "  \"knownSpells\": [{\"slot\", \"resource\", \"name\", \"catalogIndex\", \"spellType\",\n"
            "      \"level\" (the spell level minus 1), \"timesMemorized\"}] (used slots only),\n"
            "  \"memorizationRowCount\", \"memorizationRows\": [{\"row\", \"level\", \"canMemorize\",\n"
            "      \"canMemorizeNow\", \"spellType\", \"firstMemorized\", \"memorizedEntries\"}]}\n"
            "With --raw, every byte of the member's parts instead, as Record Fields shows them:\n"
            "{\"file\", \"member\", \"name\", \"parts\": [{\"part\" (gameHeader, partyEntry or\n"
            "  exportHeader, recordHeader, then each table entry: knownSpells.I,\n"
            "  memorizationRows.I, memorizedSpells.I, itemSlots, items.I, effects.I),\n"
            "  \"in\" (\"file\" or \"record\": what \"offset\" counts from), \"offset\", \"size\",\n"
            "  \"rows\": [{\"offset\" (within the part), \"size\", \"name\" (null for a byte nothing\n"
            "      interprets), \"value\" (the little-endian number, unsigned; the text of a text\n"
            "      field; null for other bytes), \"hex\" (\"0x12\" for a number, else the bytes),\n"
            "      \"structural\" (a count, offset or size), \"text\", \"editable\" (Record Fields\n"
            "      changes it; set raw.OFFSET takes the recordHeader ones)}]}]}\n"
            "The rows of a part cover each of its bytes once.\n"
            "Exit 0 done, 1 when the file or the member cannot be read, 2 bad usage or a\n"
            "member the file does not have.\n\n"
            "Options:\n"
            "  --member N   the party member, counted from 0\n"
            "  --raw        every byte of the member's parts, named where it is known\n"
            "  -q, --quiet  accepted for symmetry; show prints no success line\n"
            "  --yes        accepted and ignored: show never asks\n"
            "  --json       accepted; the output is JSON already\n");
}

int runShow(const Arguments& parsed) {
    // --yes is still taken from older scripts; show never needs it.
    if (parsed.positional.size() != 1) return usageError("show takes one FILE.", kUsage);

    const std::string& path = parsed.positional[0];
    ReadOnceStore files;
    // It writes nothing, so it reads on as the editor does after Yes, and
    // reports the disagreements in the JSON instead of asking.
    CliMessages messages(path, CliMessages::YesNo::AnswerYesSilently, false);
    CliHost host;
    CWHEditDoc doc(files, messages, &host);
    // Nothing is saved: what was read needs no hash.
    doc.setDiskHashes(DiskHashes::None);
    if (!openDocument(doc, files, path)) return kExitFailed;
    const auto member = memberIndex(path, parsed, doc.characterCount());
    if (!member) return kExitUsage;

    if (parsed.isSet(kRawOption)) {
        // The bytes as they are: no decode, so a record the editor refuses
        // can still be looked at.
        if (doc.partyBuffers()[size_t(*member)].empty()) return kExitFailed;
        JsonWriter w;
        writeRaw(w, path, *member, doc);
        w.print();
        return kExitDone;
    }

    NullForm form;
    CharacterEditor editor(doc, form);
    if (!editor.DecodeCharacter(*member)) return kExitFailed;

    JsonWriter w;
    writeShow(w, path, *member, doc, editor.state);
    w.print();
    return kExitDone;
}

} // namespace

const Command& showCommand() {
    static const Command command{
        .name = "show",
        .summary = "the edit state of one party member (JSON)",
        .usage = kUsage,
        .help = showHelp,
        .options = {kYesOption, kMemberOption, kQuietOption, kJsonOption, kRawOption},
        .run = runShow,
    };
    return command;
}

} // namespace wh::cli
