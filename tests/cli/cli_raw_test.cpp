// SPDX-License-Identifier: GPL-3.0-or-later
// show --raw and set raw.OFFSET=VALUE: every byte of a member's parts, and a
// change that lands on its own bytes only.

#include "CliRunner.h"
#include "format/CharacterRecord.h"
#include "format/SavedGame.h"
#include "support/Builders.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace wh;
using namespace wh::test;

namespace {

QJsonObject json(const CliResult& r) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
}

// Member 1 with effects, so every table has entries.
std::vector<uint8_t> memberRecord() {
    RecordSpec record = typicalRecord(1);
    record.effects = 2;
    return buildRecord(record);
}

std::vector<uint8_t> game() {
    GameSpec g = typicalGame(3, 1);
    g.party[1].record = memberRecord();
    return buildSavedGame(g);
}

uint32_t recordOffset(const std::vector<uint8_t>& game, int member) {
    return PartyEntryView(partyEntryBytes(Bytes(game), member)).recordOffset();
}

std::map<QString, QJsonObject> partsByName(const QJsonObject& raw) {
    std::map<QString, QJsonObject> parts;
    for (const QJsonValue& p : raw[QStringLiteral("parts")].toArray())
        parts[p[QStringLiteral("part")].toString()] = p.toObject();
    return parts;
}

// The file as set with no assignment leaves it, so that what a raw change
// adds is all that differs.
fs::path normalizedFile(const TempFolder& tmp, const std::vector<uint8_t>& bytes, const std::string& name) {
    const fs::path f = tmp.file(name, bytes);
    const CliResult r = runCli({"set", f.string(), "--member", "1", "--no-backup"});
    EXPECT_EQ(r.code, 0) << r.err;
    return f;
}

TEST(CliRaw, RowsCoverEveryByteOfEachPartOnce) {
    TempFolder tmp;
    struct Case {
        std::string file;
        std::vector<uint8_t> bytes;
        std::vector<std::string> firstParts;
    };
    const std::vector<uint8_t> record = memberRecord();
    const Case cases[] = {
        {"party.gam", game(), {"gameHeader", "partyEntry", "recordHeader"}},
        {"one.chr", buildExportedCharacter(record, "Quillon"), {"exportHeader", "recordHeader"}},
    };
    const CharacterRecordView view{Bytes(record)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path f = tmp.file(c.file, c.bytes);
        const std::string member = c.file == "one.chr" ? "0" : "1";
        const CliResult r = runCli({"show", f.string(), "--member", member, "--raw"});
        ASSERT_EQ(r.code, 0) << r.err;
        const QJsonArray parts = json(r)[QStringLiteral("parts")].toArray();
        for (size_t i = 0; i < c.firstParts.size(); ++i)
            EXPECT_EQ(parts[qsizetype(i)][QStringLiteral("part")].toString().toStdString(), c.firstParts[i]);
        std::map<std::string, int> entries;
        for (const QJsonValue& p : parts) {
            const std::string name = p[QStringLiteral("part")].toString().toStdString();
            entries[name.substr(0, name.find('.'))]++;
            int64_t next = 0;
            for (const QJsonValue& row : p[QStringLiteral("rows")].toArray()) {
                EXPECT_EQ(row[QStringLiteral("offset")].toInteger(), next) << name;
                next += row[QStringLiteral("size")].toInteger();
            }
            EXPECT_EQ(next, p[QStringLiteral("size")].toInteger()) << name;
        }
        EXPECT_EQ(entries["recordHeader"], 1);
        EXPECT_EQ(entries["knownSpells"], int(view.knownSpellsCount()));
        EXPECT_EQ(entries["memorizationRows"], int(view.memorizationCount()));
        EXPECT_EQ(entries["memorizedSpells"], int(view.memorizedCount()));
        EXPECT_EQ(entries["itemSlots"], 1);
        EXPECT_EQ(entries["items"], int(view.itemsCount()));
        EXPECT_EQ(entries["effects"], 2);
        EXPECT_GT(view.knownSpellsCount() * view.memorizedCount() * view.itemsCount(), 0u);
    }
}

// "editable" is what Record Fields changes, in the file's parts as in the record's.
TEST(CliRaw, EditableRowsAreTheOnesTheWindowChanges) {
    TempFolder tmp;
    const fs::path f = tmp.file("party.gam", game());
    const CliResult r = runCli({"show", f.string(), "--member", "1", "--raw"});
    ASSERT_EQ(r.code, 0) << r.err;
    auto parts = partsByName(json(r));
    auto editable = [&](const char* part, const char* name) {
        for (const QJsonValue& row : parts[QLatin1String(part)][QStringLiteral("rows")].toArray())
            if (row[QStringLiteral("name")].toString() == QLatin1String(name))
                return row[QStringLiteral("editable")].toBool();
        ADD_FAILURE() << part << "." << name << " not listed";
        return false;
    };
    const struct {
        const char *part, *name;
        bool editable;
    } rows[] = {
        {"gameHeader", "partyGold", true},   {"gameHeader", "partyCount", false},
        {"partyEntry", "areaName", true},    {"partyEntry", "recordSize", false},
        {"recordHeader", "strength", true},  {"recordHeader", "knownSpellsOffset", false},
        {"knownSpells.0", "resource", true},
    };
    for (const auto& row : rows)
        EXPECT_EQ(editable(row.part, row.name), row.editable) << row.part << "." << row.name;
}

TEST(CliRaw, NamedRowsHoldWhatShowGives) {
    TempFolder tmp;
    const fs::path f = tmp.file("party.gam", game());
    const CliResult shown = runCli({"show", f.string(), "--member", "1"});
    const CliResult raw = runCli({"show", f.string(), "--member", "1", "--raw"});
    ASSERT_EQ(shown.code, 0) << shown.err;
    ASSERT_EQ(raw.code, 0) << raw.err;
    const QJsonObject state = json(shown);
    auto parts = partsByName(json(raw));
    // The record's own gold is not the party's; the header's is.
    const std::map<QString, QString> renamed = {{QStringLiteral("partyGold"), QStringLiteral("gold")}};
    std::set<QString> compared;
    for (const QString& part :
         {QStringLiteral("gameHeader"), QStringLiteral("partyEntry"), QStringLiteral("recordHeader")}) {
        for (const QJsonValue& row : parts[part][QStringLiteral("rows")].toArray()) {
            QString name = row[QStringLiteral("name")].toString();
            if (renamed.count(name)) name = renamed.at(name);
            if (name.isEmpty() || (part == QLatin1String("recordHeader") && name == QLatin1String("gold")) ||
                !state.contains(name))
                continue;
            EXPECT_EQ(row[QStringLiteral("value")], state[name]) << name.toStdString();
            compared.insert(name);
        }
    }
    // The party's gold and place, and the record's scalars of each width.
    for (const char* name : {"gold", "areaName", "positionX", "positionY", "experience", "hitPoints",
                             "strength", "armorClass", "mageSpecialty", "level3", "alignment"})
        EXPECT_TRUE(compared.count(QLatin1String(name))) << name;
}

TEST(CliRaw, AChangeTouchesExactlyItsBytes) {
    struct Case {
        std::vector<std::string> args;
        size_t offset; // in the record
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {{"raw.0x238=17"}, rec::strength, {17}},
        // The raw value wins over the state's, which the rebuild writes first.
        {{"strength=12", "raw.568=0x11"}, rec::strength, {0x11}},
        // The rebuild always writes the hit points here; the raw value still lands.
        {{"raw.0x24=0x1234"}, rec::hitPointsCopy, {0x34, 0x12}},
        {{"raw.0x18=-2"}, rec::experience, {0xFE, 0xFF, 0xFF, 0xFF}},
        {{"raw.0x77=200"}, 0x77, {200}},
        {{"raw.0x280=Ysmé"}, rec::recordName, {'Y', 's', 'm', 0xE9}},
        // The longest name still ends in its NUL.
        {{"raw.0x280=" + std::string(kRecordNameWidth - 1, 'q')},
         rec::recordName,
         std::vector<uint8_t>(kRecordNameWidth - 1, 'q')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        TempFolder tmp;
        const fs::path f = normalizedFile(tmp, game(), "party.gam");
        const std::vector<uint8_t> before = readAll(f);
        std::vector<std::string> args = {"set", f.string(), "--member", "1", "--no-backup"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliResult r = runCli(args);
        ASSERT_EQ(r.code, 0) << r.err;
        const std::vector<uint8_t> after = readAll(f);
        ASSERT_EQ(after.size(), before.size());
        const size_t at = recordOffset(before, 1) + c.offset;
        std::vector<uint8_t> expected = before;
        std::copy(c.bytes.begin(), c.bytes.end(), expected.begin() + std::ptrdiff_t(at));
        // A text is cleared to its width.
        if (c.offset == rec::recordName)
            std::fill(expected.begin() + std::ptrdiff_t(at + c.bytes.size()),
                      expected.begin() + std::ptrdiff_t(at + kRecordNameWidth), 0);
        EXPECT_EQ(firstDifference(after, expected), "equal");
    }
}

TEST(CliRaw, StructuralAndMidFieldOffsetsAreRefusedByName) {
    struct Case {
        std::string arg, says;
    };
    const Case cases[] = {
        {"raw.0x2A0=0", "raw.0x2A0: knownSpellsOffset is a count, offset or size"},
        {"raw.0x2C8=1", "raw.0x2C8: effectsCount is a count"},
        {"raw.0x19=1", "raw.0x19: no field of the record header starts there (inside experience)"},
        {"raw.0x281=A", "inside recordName"},
        {"raw.0x2D4=1", "past the record header"},
        {"raw.0x238=256", "raw.0x238: strength takes a number from -128 to 255"},
        {"raw.0x238=x", "strength takes a number"},
        {"raw.0x280=" + std::string(kRecordNameWidth, 'a'), "recordName takes at most 31 characters"},
        {"raw.zz=1", "raw.zz: the offset is a number"},
    };
    TempFolder tmp;
    const std::vector<uint8_t> bytes = game();
    const fs::path f = tmp.file("party.gam", bytes);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arg);
        const CliResult r = runCli({"set", f.string(), "--member", "1", c.arg});
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(firstDifference(readAll(f), bytes), "equal");
    }
}

} // namespace
