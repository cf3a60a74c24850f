// SPDX-License-Identifier: GPL-3.0-or-later
// `diff` end to end: what an edit changed, member by member, the bytes the
// editor does not read, and the exit codes of diff(1).

#include "CliRunner.h"
#include "format/CharacterRecord.h"
#include "format/Regions.h"
#include "format/SavedGame.h"
#include "support/Builders.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace wh;
using namespace wh::test;

namespace {

QJsonObject json(const CliResult& r) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
}

std::vector<uint8_t> game() {
    return buildSavedGame(typicalGame(3, 2));
}

// member -> the names of its differences
std::map<int, std::set<std::string>> memberChanges(const QJsonObject& d) {
    std::map<int, std::set<std::string>> m;
    for (const QJsonValue& v : d[QStringLiteral("members")].toArray())
        for (const QJsonValue& c : v[QStringLiteral("differences")].toArray())
            m[v[QStringLiteral("member")].toInt()].insert(c[QStringLiteral("name")].toString().toStdString());
    return m;
}

TEST(CliDiff, AFileEqualsItsCopy) {
    TempFolder tmp;
    for (const auto& [name, bytes] : std::vector<std::pair<std::string, std::vector<uint8_t>>>{
             {"Wyrmhold.gam", game()},
             {"hero.chr", buildExportedCharacter(buildRecord(typicalRecord(1)), "Hero")}}) {
        const fs::path a = tmp.file("a/" + name, bytes), b = tmp.file("b/" + name, bytes);
        const CliResult r = runCli({"diff", a.string(), b.string()});
        EXPECT_EQ(r.code, 0) << r.err;
        const QJsonObject d = json(r);
        EXPECT_TRUE(d[QStringLiteral("equal")].toBool());
        for (const char* k : {"header", "members", "bytes"})
            EXPECT_TRUE(d[QLatin1String(k)].toArray().isEmpty()) << name << " " << k;
    }
}

struct EditCase {
    const char* label;
    int member;
    std::vector<std::string> assignments;
    std::map<int, std::set<std::string>> changes;
    bool sameSize; // no header field moves
};

void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.label;
}

class CliDiffAfterSet : public ::testing::TestWithParam<EditCase> {};

TEST_P(CliDiffAfterSet, NamesWhatTheEditChanged) {
    const EditCase& c = GetParam();
    TempFolder tmp;
    // Both sides in the editor's layout, so only the edit tells them apart.
    const fs::path a = tmp.file("a.gam", game());
    ASSERT_EQ(runCli({"set", a.string(), "-q", "--member", std::to_string(c.member)}).code, 0);
    const fs::path b = tmp.file("b.gam", readAll(a));
    std::vector<std::string> args = {"set", b.string(), "-q", "--member", std::to_string(c.member)};
    args.insert(args.end(), c.assignments.begin(), c.assignments.end());
    const CliResult set = runCli(args);
    ASSERT_EQ(set.code, 0) << set.err;

    const CliResult r = runCli({"diff", a.string(), b.string()});
    EXPECT_EQ(r.code, 1) << r.err;
    const QJsonObject d = json(r);
    EXPECT_FALSE(d[QStringLiteral("equal")].toBool());
    EXPECT_EQ(memberChanges(d), c.changes) << r.out;
    EXPECT_EQ(d[QStringLiteral("header")].toArray().isEmpty(), c.sameSize) << r.out;
    EXPECT_TRUE(d[QStringLiteral("bytes")].toArray().isEmpty()) << r.out;
}

INSTANTIATE_TEST_SUITE_P(
    Cli, CliDiffAfterSet,
    ::testing::Values(EditCase{"ability", 0, {"strength=18"}, {{0, {"strength"}}}, true},
                      EditCase{"coded member with its text",
                               1,
                               {"alignment=Chaotic Evil"},
                               {{1, {"alignment", "alignmentText"}}},
                               true},
                      EditCase{"proficiency", 2, {"proficiency.3=4"}, {{2, {"proficiency.3"}}}, true},
                      EditCase{"inventory position", 0, {"item.4=RING06"}, {{0, {"item.4"}}}, false},
                      EditCase{"known spell", 0, {"spell+=SPWI104"}, {{0, {"knownSpells.SPWI104"}}}, false},
                      EditCase{"removed spell", 0, {"spell-=SPWI101"}, {{0, {"knownSpells.SPWI101"}}}, false},
                      EditCase{"memorized count",
                               0,
                               {"memorized.SPWI101=2"},
                               {{0, {"memorized.SPWI101", "memorizationRows.0"}}},
                               false},
                      EditCase{"renamed", 1, {"name=Corwen"}, {{1, {"name"}}}, false},
                      // The whole party moves with its member.
                      EditCase{"party location",
                               0,
                               {"areaName=AR1807", "positionX=202", "positionY=289"},
                               {{0, {"areaName", "positionX", "positionY"}},
                                {1, {"areaName", "positionX", "positionY"}},
                                {2, {"areaName", "positionX", "positionY"}}},
                               false}),
    [](const auto& info) {
        std::string n = info.param.label;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(CliDiff, QuietSaysItByTheExitCodeAlone) {
    TempFolder tmp;
    const fs::path a = tmp.file("a.gam", game());
    const fs::path b = tmp.file("b.gam", game());
    const CliResult same = runCli({"diff", "-q", a.string(), b.string()});
    EXPECT_EQ(same.code, 0);
    EXPECT_EQ(same.out, "");
    ASSERT_EQ(runCli({"set", b.string(), "-q", "strength=18"}).code, 0);
    const CliResult differ = runCli({"diff", "--quiet", a.string(), b.string()});
    EXPECT_EQ(differ.code, 1);
    EXPECT_EQ(differ.out + differ.err, "");
}

TEST(CliDiff, GivesBothValues) {
    TempFolder tmp;
    const fs::path a = tmp.file("a.gam", game());
    const fs::path b = tmp.file("b.gam", game());
    ASSERT_EQ(runCli({"set", b.string(), "-q", "strength=18"}).code, 0);
    ASSERT_EQ(runCli({"set", a.string(), "-q", "strength=11"}).code, 0);
    const QJsonObject d = json(runCli({"diff", a.string(), b.string()}));
    const QJsonObject c = d[QStringLiteral("members")][0][QStringLiteral("differences")][0].toObject();
    EXPECT_EQ(c[QStringLiteral("name")].toString(), QStringLiteral("strength"));
    EXPECT_EQ(c[QStringLiteral("a")].toInt(), 11);
    EXPECT_EQ(c[QStringLiteral("b")].toInt(), 18);
}

// An entry that came or went shows whole on its side and null on the other,
// without the member that names it (its position, its resource and slot).
TEST(CliDiff, AnEntryShowsWithoutWhatNamesIt) {
    TempFolder tmp;
    const fs::path a = tmp.file("a.gam", game());
    const fs::path b = tmp.file("b.gam", game());
    ASSERT_EQ(runCli({"set", b.string(), "-q", "item.4=RING06", "spell+=SPWI104"}).code, 0);
    const QJsonObject d = json(runCli({"diff", a.string(), b.string()}));
    std::map<QString, QJsonObject> changes;
    for (const QJsonValue& c : d[QStringLiteral("members")][0][QStringLiteral("differences")].toArray())
        changes[c[QStringLiteral("name")].toString()] = c.toObject();
    ASSERT_EQ(changes.size(), 2u) << QJsonDocument(d).toJson().toStdString();
    const QJsonObject item = changes[QStringLiteral("item.4")];
    EXPECT_TRUE(item[QStringLiteral("a")].isNull());
    EXPECT_EQ(item[QStringLiteral("b")][QStringLiteral("resource")].toString(), QStringLiteral("RING06"));
    EXPECT_FALSE(item[QStringLiteral("b")].toObject().contains(QStringLiteral("position")));
    const QJsonObject spell = changes[QStringLiteral("knownSpells.SPWI104")];
    EXPECT_TRUE(spell[QStringLiteral("a")].isNull());
    EXPECT_EQ(spell[QStringLiteral("b")][QStringLiteral("name")].toString(), QStringLiteral("Charm Person"));
    for (const char* key : {"resource", "slot"})
        EXPECT_FALSE(spell[QStringLiteral("b")].toObject().contains(QLatin1String(key))) << key;
}

// A byte the editor carries without reading it shows as a range of its region.
struct BytesCase {
    const char* label;
    std::function<size_t(const std::vector<uint8_t>&)> at;
    const char* region;
};

void PrintTo(const BytesCase& c, std::ostream* os) {
    *os << c.label;
}

class CliDiffBytes : public ::testing::TestWithParam<BytesCase> {};

TEST_P(CliDiffBytes, ShowsTheRunThatDiffers) {
    const BytesCase& c = GetParam();
    TempFolder tmp;
    const std::vector<uint8_t> bytes = game();
    std::vector<uint8_t> changed = bytes;
    const size_t at = c.at(bytes);
    changed[at] ^= 0x5A;
    changed[at + 1] ^= 0x5A;
    const fs::path a = tmp.file("a.gam", bytes), b = tmp.file("b.gam", changed);

    const CliResult r = runCli({"diff", a.string(), b.string()});
    EXPECT_EQ(r.code, 1) << r.err;
    const QJsonObject d = json(r);
    EXPECT_TRUE(d[QStringLiteral("members")].toArray().isEmpty()) << r.out;
    EXPECT_TRUE(d[QStringLiteral("header")].toArray().isEmpty()) << r.out;
    const QJsonArray ranges = d[QStringLiteral("bytes")].toArray();
    ASSERT_EQ(ranges.size(), 1) << r.out;
    const QJsonObject range = ranges[0].toObject();
    EXPECT_EQ(range[QStringLiteral("region")].toString().toStdString(), c.region);
    EXPECT_EQ(range[QStringLiteral("offsetA")].toInteger(), qint64(at));
    EXPECT_EQ(range[QStringLiteral("offsetB")].toInteger(), qint64(at));
    EXPECT_EQ(range[QStringLiteral("length")].toInteger(), 2);
    const auto hex = [](uint8_t x, uint8_t y) { return QString::asprintf("%02x%02x", x, y); };
    EXPECT_EQ(range[QStringLiteral("a")].toString(), hex(bytes[at], bytes[at + 1]));
    EXPECT_EQ(range[QStringLiteral("b")].toString(), hex(changed[at], changed[at + 1]));
}

size_t nonPartyRecord(const std::vector<uint8_t>& g, int i) {
    return PartyEntryView(partyEntryBytes(Bytes(g), i, true)).recordOffset();
}

INSTANTIATE_TEST_SUITE_P(
    Cli, CliDiffBytes,
    ::testing::Values(
        BytesCase{"header", [](const auto&) { return size_t(0x40); }, "header"},
        BytesCase{"party entry", [](const auto&) { return kGameHeaderSize + kPartyEntrySize + 0x30; },
                  "party.1 entry"},
        BytesCase{"non-party record", [](const auto& g) { return nonPartyRecord(g, 1) + 0x100; },
                  "nonParty.1 record"},
        BytesCase{"tail", [](const auto& g) { return size_t(GameHeaderView(Bytes(g)).tailOffset()) + 2; },
                  "tail"}),
    [](const auto& info) {
        std::string n = info.param.label;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// diff names a header or entry field as info does, and takes the fields
// from the region tables: each field the tables hold is one of info's.
TEST(CliDiff, TheRegionTablesNameTheFieldsAsInfoDoes) {
    TempFolder tmp;
    const fs::path g = tmp.file("Wyrmhold.gam", game());
    const fs::path c = tmp.file("hero.chr", buildExportedCharacter(buildRecord(typicalRecord(1)), "Hero"));
    const QJsonObject gameInfo = json(runCli({"info", g.string()}));
    const QJsonObject entryInfo = gameInfo[QStringLiteral("party")].toArray()[0].toObject();
    const QJsonObject charInfo = json(runCli({"info", c.string()}));
    const std::pair<const Layout*, const QJsonObject*> cases[] = {{&gameHeaderLayout(), &gameInfo},
                                                                  {&partyEntryLayout(), &entryInfo},
                                                                  {&exportHeaderLayout(), &charInfo}};
    for (const auto& [layout, info] : cases) {
        int fields = 0;
        for (const FieldRegion& r : layout->regions) {
            if (!r.interpreted) continue;
            ++fields;
            EXPECT_TRUE(info->contains(QLatin1String(r.name.data(), qsizetype(r.name.size()))))
                << layout->name << " " << r.name;
        }
        EXPECT_GT(fields, 0) << layout->name;
    }
}

TEST(CliDiff, AMemberOnlyOneFileHas) {
    TempFolder tmp;
    const fs::path a = tmp.file("a.gam", buildSavedGame(typicalGame(3, 0)));
    const fs::path b = tmp.file("b.gam", buildSavedGame(typicalGame(2, 0)));
    const CliResult r = runCli({"diff", a.string(), b.string()});
    EXPECT_EQ(r.code, 1) << r.err;
    const QJsonObject d = json(r);
    const QJsonArray members = d[QStringLiteral("members")].toArray();
    ASSERT_EQ(members.size(), 1) << r.out;
    EXPECT_EQ(members[0][QStringLiteral("member")].toInt(), 2);
    EXPECT_TRUE(members[0][QStringLiteral("nameB")].isNull());
    bool countDiffers = false;
    for (const QJsonValue& h : d[QStringLiteral("header")].toArray())
        countDiffers |= h[QStringLiteral("name")].toString() == QStringLiteral("partyCount");
    EXPECT_TRUE(countDiffers) << r.out;
}

TEST(CliDiff, TroubleIsTwo) {
    TempFolder tmp;
    const fs::path g = tmp.file("Wyrmhold.gam", game());
    const fs::path h = tmp.file("hero.chr", buildExportedCharacter(buildRecord(typicalRecord(0)), "Hero"));
    std::vector<uint8_t> broken = game();
    broken.resize(100);
    const fs::path bad = tmp.file("broken.gam", broken);
    std::vector<uint8_t> undecodable = game();
    wr32(MutableBytes(undecodable),
         PartyEntryView(partyEntryBytes(Bytes(undecodable), 1)).recordOffset() + rec::knownSpellsCount,
         0x7FFFFFFF);
    const fs::path odd = tmp.file("odd.gam", undecodable);

    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    for (const Case& c : std::vector<Case>{
             {{"diff", g.string(), h.string()}, "saveforge-cli: " + printed(g) + " and " + h.string()},
             {{"diff", g.string(), (tmp / "none.gam").string()},
              "saveforge-cli: " + (tmp / "none.gam").string() +
                  ": Unable to open the file (No such file or directory)."},
             {{"diff", bad.string(), g.string()}, "saveforge-cli: " + printed(bad) + ": "},
             {{"diff", g.string(), odd.string()}, "saveforge-cli: " + printed(odd) + ": "},
             {{"diff", g.string()}, "saveforge-cli: diff takes two files."}}) {
        const CliResult r = runCli(c.args);
        EXPECT_EQ(r.code, 2) << c.args.back();
        EXPECT_EQ(r.err.rfind(c.err, 0), 0u) << r.err;
        EXPECT_EQ(r.out, "") << c.args.back();
    }
}

} // namespace
