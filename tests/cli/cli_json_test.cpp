// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON the commands write themselves against Qt's JSON as it printed
// it before: the same bytes for every string, every structure, every file
// of the sample folder and every odd folder name.

#include "CliRunner.h"
#include "catalog/InventoryPositions.h"
#include "catalog/ItemCatalog.h"
#include "catalog/SpellCatalog.h"
#include "cli/CliMessages.h"
#include "cli/FileAccess.h"
#include "cli/InfoCommand.h"
#include "cli/JsonWriter.h"
#include "cli/ListingJson.h"
#include "cli/Output.h"
#include "cli/ShowCommand.h"
#include "files/GamePath.h"
#include "files/SavedGameList.h"
#include "files/Utf8.h"
#include "format/CharacterRecord.h"
#include "format/ExportedCharacter.h"
#include "format/SavedGame.h"
#include "model/CharacterEditor.h"
#include "model/StateMembers.h"
#include "support/Builders.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>
#include <random>

using namespace wh;
using namespace wh::cli;
using namespace wh::test;

namespace {

// What the commands printed through Qt before they wrote their own JSON,
// kept as the reference: Qt's strings for texts and paths, and the objects
// info and show built.
namespace before {

constexpr char16_t kEscapeBase = 0xDC00; // + a byte 0x80-0xFF that is no part of UTF-8

QString fromGame(const std::string& s) {
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// File names as bytes: UTF-8 as text, any other byte B as the lone
// surrogate U+DC00+B, and back.
std::string pathArg(const QString& arg) {
    std::string out;
    for (qsizetype i = 0; i < arg.size(); ++i) {
        const char16_t u = arg[i].unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < arg.size() && QChar::isLowSurrogate(arg[i + 1].unicode())) {
            appendUtf8(out, QChar::surrogateToUcs4(u, arg[++i].unicode()));
        } else if (u >= kEscapeBase + 0x80 && u <= kEscapeBase + 0xFF) {
            out += char(u - kEscapeBase);
        } else {
            appendUtf8(out, QChar::isSurrogate(u) ? char32_t(0xFFFD) : char32_t(u));
        }
    }
    return out;
}

QString fromPath(const std::string& path) {
    QString out;
    for (size_t i = 0; i < path.size();) {
        char32_t c = 0;
        const size_t n = utf8Sequence(path, i, c);
        if (n == 0) {
            out += QChar(char16_t(kEscapeBase + uint8_t(path[i])));
            ++i;
            continue;
        }
        if (c >= 0x10000) {
            out += QChar(QChar::highSurrogate(c));
            out += QChar(QChar::lowSurrogate(c));
        } else {
            out += QChar(char16_t(c));
        }
        i += n;
    }
    return out;
}

QString tidyPath(const QString& path) {
    QString t;
    for (QChar c : path)
        if (c != QLatin1Char('/') || !t.endsWith(QLatin1Char('/'))) t += c;
    return t;
}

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

QJsonArray intArray(const std::array<int, kProficiencies>& values) {
    QJsonArray a;
    for (int v : values)
        a.append(v);
    return a;
}

QJsonValue textOrNull(const char* text) {
    return text ? QJsonValue(QString::fromLatin1(text)) : QJsonValue(QJsonValue::Null);
}

// The text the editor's list selects for a code; null when no row has it.
QJsonValue codeText(Vocabulary v, int64_t code, int64_t highest) {
    if (code < 0 || code > highest) return QJsonValue::Null;
    return textOrNull(vocabularyText(v, uint16_t(code)));
}

// The two lists of the Appearance dialog that share the low byte.
QJsonValue appearanceLowText(int64_t code) {
    if (code < 0 || code > 0xFF) return QJsonValue::Null;
    const char* gender = vocabularyText(AppearanceGenderVocabulary, uint16_t(code & 0xF0));
    const char* race = vocabularyText(AppearanceRaceVocabulary, uint16_t(code & 0x0F));
    if (!gender || !race) return QJsonValue::Null;
    return QString::fromLatin1(gender) + QLatin1Char(' ') + QString::fromLatin1(race);
}

// Every number member under its own name; the party's place only where a
// saved game has one.
void putScalars(QJsonObject& o, const CharacterEditState& s, bool savedGame) {
    for (const StateMember& m : stateMembers()) {
        if (m.rule && m.rule->gate == FieldGate::SavedGame && !savedGame) continue;
        o[QLatin1String(m.name.data(), qsizetype(m.name.size()))] = qint64(m.get(s));
    }
    // Each coded member also as the text the editor's list shows for it.
    for (const StateMember& m : stateMembers()) {
        if (!m.rule) continue;
        const QString key = QLatin1String(m.name.data(), qsizetype(m.name.size())) + QLatin1String("Text");
        if (m.rule->check == FieldCheck::Code)
            o[key] = codeText(*m.rule->vocabulary, m.get(s), m.rule->hi);
        else if (m.rule->check == FieldCheck::AppearanceLow)
            o[key] = appearanceLowText(m.get(s));
    }
    o[QStringLiteral("proficiency")] = intArray(s.proficiency);
    o[QStringLiteral("firstClassProficiency")] = intArray(s.firstClassProficiency);
    if (savedGame) o[QStringLiteral("areaName")] = fromGame(s.areaName);
    o[QStringLiteral("dualClassEnabled")] = s.dualClassEnabled;
}

QJsonArray inventoryArray(const CharacterEditState& s) {
    QJsonArray inventory;
    for (int p = 0; p < kItemSlotCount; ++p) {
        const InventorySlot& slot = s.inventory[size_t(p)];
        if (slot.empty()) continue;
        QJsonObject i;
        i[QStringLiteral("position")] = p;
        i[QStringLiteral("label")] = QLatin1String(InventoryPositionNames[p]);
        i[QStringLiteral("resource")] = fromGame(slot.resource());
        i[QStringLiteral("resPrefix")] = fromGame(slot.resPrefix);
        i[QStringLiteral("resSuffix")] = fromGame(slot.resSuffix);
        i[QStringLiteral("displayName")] = fromGame(slot.displayName);
        i[QStringLiteral("category")] = slot.category;
        const int category = slot.category >= 0 && slot.category <= kItemCategoryUnknown
                                 ? slot.category
                                 : kItemCategoryUnknown;
        i[QStringLiteral("type")] = QLatin1String(ItemCategoryNames[category]);
        i[QStringLiteral("quantity")] = slot.quantity;
        i[QStringLiteral("catalogValue")] = slot.catalogValue;
        i[QStringLiteral("identified")] = slot.identified;
        inventory.append(i);
    }
    return inventory;
}

QJsonArray knownSpellsArray(const CharacterEditState& s) {
    QJsonArray spells;
    for (int k = 0; k < kKnownSpellSlots; ++k) {
        const KnownSpellSlot& slot = s.knownSpells[size_t(k)];
        if (!slot.used()) continue;
        const std::string resource(slot.resource, strnlen(slot.resource, sizeof slot.resource));
        const SpellCatalogEntry& e = spellRow(slot.catalogIndex);
        QJsonObject i;
        i[QStringLiteral("slot")] = k;
        i[QStringLiteral("resource")] = fromGame(resource);
        i[QStringLiteral("name")] = fromGame(std::string(e.name, strnlen(e.name, sizeof e.name)));
        i[QStringLiteral("catalogIndex")] = slot.catalogIndex;
        i[QStringLiteral("spellType")] = slot.spellType;
        // The format's level field: the spell level minus 1.
        i[QStringLiteral("level")] = SpellLevelOf(resource);
        i[QStringLiteral("timesMemorized")] = slot.timesMemorized;
        spells.append(i);
    }
    return spells;
}

QJsonArray memorizationRowsArray(const CharacterEditState& s) {
    QJsonArray rows;
    for (int r = 0; r < s.memorizationRowCount && r < kMemorizationRows; ++r) {
        const MemorizationInfo& m = s.memorizationRows[size_t(r)];
        QJsonObject i;
        i[QStringLiteral("row")] = r;
        i[QStringLiteral("level")] = m.level;
        i[QStringLiteral("canMemorize")] = m.canMemorize;
        i[QStringLiteral("canMemorizeNow")] = m.canMemorizeNow;
        i[QStringLiteral("spellType")] = m.spellType;
        i[QStringLiteral("firstMemorized")] = qint64(m.firstMemorized);
        i[QStringLiteral("memorizedEntries")] = qint64(m.memorizedEntries);
        rows.append(i);
    }
    return rows;
}
QJsonObject stateJson(const CharacterEditState& s, bool savedGame) {
    QJsonObject o;
    putScalars(o, s, savedGame);
    o[QStringLiteral("inventory")] = inventoryArray(s);
    o[QStringLiteral("knownSpells")] = knownSpellsArray(s);
    o[QStringLiteral("memorizationRowCount")] = s.memorizationRowCount;
    o[QStringLiteral("memorizationRows")] = memorizationRowsArray(s);
    return o;
}

} // namespace before

// The Qt-built list the commands printed before their own writer, kept as the reference.
QJsonArray lengthDisagreements(Bytes image, bool exported) {
    QJsonArray list;
    auto check = [&](int member, Bytes record, const std::string& name) {
        const uint64_t expected = RecordLength(record);
        if (record.size() == expected) return;
        QJsonObject o;
        o[QStringLiteral("member")] = member;
        o[QStringLiteral("name")] = before::fromGame(name);
        o[QStringLiteral("recordSize")] = qint64(record.size());
        o[QStringLiteral("recordLength")] = qint64(expected);
        list.append(o);
    };
    if (exported) {
        ExportedCharacterFileView f(image);
        check(0, image.subspan(f.exportRecordOffset(), f.exportRecordSize()), f.exportName());
        return list;
    }
    // Only party records are checked and rebuilt; the others are carried.
    const uint32_t count = GameHeaderView(image).partyCount();
    for (uint32_t i = 0; i < count; ++i) {
        PartyEntryView e(partyEntryBytes(image, int(i)));
        const Bytes record = image.subspan(e.recordOffset(), e.recordSize());
        std::string name = e.entryName();
        if (name.empty()) name = CharacterRecordView(record).recordName();
        check(int(i), record, capitalizeName(name));
    }
    return list;
}

// What printJson printed: Qt's indented text, decoded, then written out
// through the path encoding.
std::string qtText(const QJsonDocument& doc) {
    return before::pathArg(QString::fromUtf8(doc.toJson(QJsonDocument::Indented)));
}

std::string ours(const std::string& s, bool asPath) {
    JsonWriter w;
    w.beginObject();
    if (asPath)
        w.path("k", s);
    else
        w.latin1("k", s);
    w.endObject();
    return w.text();
}

std::string theirs(const std::string& s, bool asPath) {
    QJsonObject o;
    o[QStringLiteral("k")] = asPath ? before::fromPath(s) : before::fromGame(s);
    return qtText(QJsonDocument(o));
}

std::string printable(const std::string& s) {
    std::string t;
    for (unsigned char c : s) {
        char hex[8];
        std::snprintf(hex, sizeof hex, c < 0x20 || c >= 0x7F ? "\\x%02x" : "%c", c);
        t += hex;
    }
    return t;
}

std::vector<std::string> trickyStrings() {
    std::string everyByte;
    for (int c = 1; c < 0x100; ++c)
        everyByte += char(c);
    return {
        "",
        "plain",
        "\"quoted\"",
        "back\\slash",
        "a/b//c",
        std::string("nul\0byte", 8),
        "\b\f\n\r\t",
        "\x01\x1f\x7f",
        "caf\xc3\xa9",                          // UTF-8, two bytes
        "\xe2\x82\xac\xef\xbb\xbf\xe2\x80\xa8", // euro, BOM, line separator
        "\xef\xbf\xbe\xef\xbf\xbf",             // the two noncharacters of the plane
        "\xf0\x9f\x98\x80 \xf4\x8f\xbf\xbf",    // outside the plane, the highest
        "\xc3",                                 // cut short
        "\xe2\x82",                             // cut short
        "\xc0\xaf\xe0\x80\xaf",                 // overlong
        "\xed\xa0\x80\xed\xbf\xbf",             // surrogates written as UTF-8
        "\xf4\x90\x80\x80\xf8\x88\x80\x80\x80", // past the last code point
        "\x80\xbf\xfe\xff",                     // stray bytes
        "\xf8\x88\x80\x80\xfb\x80\x8f\xbf",     // lead bytes of no sequence
        "\xc3\xa9\xa9\xc3",                     // good, then stray, then cut
        everyByte,
    };
}

// Random bytes, most of them the kinds that need care.
std::vector<std::string> randomStrings() {
    std::mt19937 random(20261224);
    const std::string pool =
        std::string("\"\\/\x01\x1f\x7f\x80\xbf\xc0\xc3\xa9\xe2\x82\xac\xed\xa0\xef\xbf\xf0\x9f"
                    "\x98\xf4\x8f\x90\xff aZ") +
        '\0';
    std::vector<std::string> list;
    for (int n = 0; n < 3000; ++n) {
        std::string s(random() % 24, ' ');
        for (char& c : s)
            c = random() % 4 == 0 ? char(random() % 256) : pool[random() % pool.size()];
        list.push_back(s);
    }
    return list;
}

TEST(JsonWriter, EscapesGameTextAndFileNamesAsQtDid) {
    std::vector<std::string> all = trickyStrings();
    for (std::string& s : randomStrings())
        all.push_back(std::move(s));
    for (const std::string& s : all) {
        EXPECT_EQ(ours(s, false), theirs(s, false)) << "game text " << printable(s);
        EXPECT_EQ(ours(s, true), theirs(s, true)) << "file name " << printable(s);
        // And Qt's parser reads back the text each stands for.
        for (const bool asPath : {false, true}) {
            QJsonParseError error;
            const QJsonDocument read =
                QJsonDocument::fromJson(QByteArray::fromStdString(ours(s, asPath)), &error);
            ASSERT_EQ(error.error, QJsonParseError::NoError) << printable(s);
            EXPECT_EQ(read.object().value(QStringLiteral("k")).toString(),
                      asPath ? before::fromPath(s) : before::fromGame(s))
                << (asPath ? "file name " : "game text ") << printable(s);
        }
    }
}

TEST(JsonWriter, LaysOutValuesAsQtDid) {
    JsonWriter w;
    w.beginObject();
    w.number("zeta", INT64_MIN);
    w.key("alpha").beginArray();
    w.beginArray();
    w.endArray();
    w.beginObject();
    w.endObject();
    w.null();
    w.boolean(true);
    w.number(INT64_MAX);
    w.beginObject();
    w.number("b", 2);
    w.number("a", 1);
    w.endObject();
    w.endArray();
    w.number("B", 1);
    w.latin1("alpha2", "x");
    w.number("twice", 1);
    w.key("empty").beginObject();
    w.endObject();
    w.number("twice", 2); // the last value wins, as with QJsonObject
    w.boolean("_", false);
    w.endObject();

    QJsonObject inner{{QStringLiteral("b"), 2}, {QStringLiteral("a"), 1}};
    QJsonArray alpha{QJsonArray(), QJsonObject(), QJsonValue(), true, qint64(INT64_MAX), inner};
    QJsonObject o;
    o[QStringLiteral("zeta")] = qint64(INT64_MIN);
    o[QStringLiteral("alpha")] = alpha;
    o[QStringLiteral("B")] = 1;
    o[QStringLiteral("alpha2")] = QStringLiteral("x");
    o[QStringLiteral("twice")] = 1;
    o[QStringLiteral("empty")] = QJsonObject();
    o[QStringLiteral("twice")] = 2;
    o[QStringLiteral("_")] = false;
    EXPECT_EQ(w.text(), qtText(QJsonDocument(o)));

    JsonWriter empty;
    empty.beginArray();
    empty.endArray();
    EXPECT_EQ(empty.text(), qtText(QJsonDocument(QJsonArray())));
}

// A name with a byte that leads no UTF-8 sequence before what would
// follow it in one is still that name: it opens, and prints byte by byte.
TEST(JsonWriter, NamesWithBytesThatLeadNoSequenceOpen) {
#ifdef _WIN32
    GTEST_SKIP() << "a Windows name is UTF-16, never bytes outside UTF-8 (cli_boundary_test holds a name "
                    "outside every code page)";
#endif
    TempFolder tmp;
    const fs::path f = tmp.file("game\xfb\x80\x8f\xbf.gam", buildSavedGame(typicalGame(2, 0)));
    const CliResult r = runCli({"info", f.string()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("game\\udcfb\\udc80\\udc8f\\udcbf.gam\""), std::string::npos) << r.out;
}

// The commands as they printed through Qt.
std::string oldInfo(const std::string& path, const std::vector<uint8_t>& bytes, bool exported) {
    QJsonObject o = exported ? before::exportedCharacterInfo(bytes) : before::savedGameInfo(bytes);
    o[QStringLiteral("recordLengthDisagreements")] = lengthDisagreements(bytes, exported);
    o[QStringLiteral("file")] = before::fromPath(path);
    return qtText(QJsonDocument(o));
}

std::string oldShow(const std::string& path, int member, CWHEditDoc& doc, const CharacterEditState& state) {
    QJsonObject o = before::stateJson(state, !doc.isExportedCharacter());
    QJsonObject result;
    result[QStringLiteral("file")] = before::fromPath(path);
    result[QStringLiteral("member")] = member;
    result[QStringLiteral("name")] = before::fromGame(doc.characterName(member));
    result[QStringLiteral("recordLengthDisagreements")] =
        lengthDisagreements(doc.image(), doc.isExportedCharacter());
    for (auto it = o.begin(); it != o.end(); ++it)
        result[it.key()] = it.value();
    return qtText(QJsonDocument(result));
}

std::string oldSaves(const std::vector<SaveFolderEntry>& rows, const SavedGamePaths& paths) {
    QJsonArray list;
    for (const SaveFolderEntry& row : rows) {
        QJsonObject o;
        o[QStringLiteral("name")] = before::fromPath(row.saveName);
        o[QStringLiteral("number")] = qint64(row.saveNumber);
        o[QStringLiteral("path")] = before::tidyPath(before::fromPath(paths.path(row)));
        list.append(o);
    }
    return qtText(QJsonDocument(list));
}

// Folder names of every kind a script may meet.
const std::vector<std::string> kOddNames = {
    "Say \"hi\"",       "back\\slash", "tab\there",
    "ctl\x01\x1f\x7f",  "bad\xff\xfe", "caf\xc3\xa9 \xf0\x9f\x98\x80",
    "\xed\xa0\x80half", "new\nline",   "sep//arated",
    "Quick Save",       "QUICK SAVE",
};

class JsonOfTheSampleFolder : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef _WIN32
        GTEST_SKIP() << "the command line built on Qt ran on Linux alone: on Windows there is no output "
                        "of it to match, and most of these names are no Windows names";
#endif
        ASSERT_EQ(runCli({"sample", game.path().string()}).code, 0);
        const fs::path first = game / "save/000000001-Quick Save/Wyrmhold.gam";
        ASSERT_TRUE(fs::exists(first));
        int number = 3;
        for (const std::string& name : kOddNames) {
            char folder[16];
            std::snprintf(folder, sizeof folder, "%09d-", number++);
            fs::create_directories(game / "save" / (folder + name));
            fs::copy_file(first, game / "save" / (folder + name) / "Wyrmhold.gam");
        }
        // A party member whose record is longer than its counts call for.
        GameSpec g = typicalGame(3, 1);
        g.party[1].record.resize(g.party[1].record.size() + 12, 0);
        writeAll(game / "save/000000099-Long Record/Wyrmhold.gam", buildSavedGame(g));
        std::vector<uint8_t> record = buildRecord(typicalRecord(0));
        record.resize(record.size() + 12, 0);
        writeAll(game / "Characters/long.chr", buildExportedCharacter(record, "Hero"));
        fs::create_directories(game / "save/no hyphen");
        fs::create_directories(game / "mpsave/7-short number");
    }

    std::vector<std::string> files() const {
        std::vector<std::string> list;
        for (const auto& e : fs::recursive_directory_iterator(game.path()))
            if (e.is_regular_file()) list.push_back(e.path().string());
        std::sort(list.begin(), list.end());
        return list;
    }

    TempFolder game;
};

TEST_F(JsonOfTheSampleFolder, InfoIsTheSameBytes) {
    for (const std::string& path : files()) {
        const bool exported = isExportedCharacterPath(path);
        const auto bytes = readCheckedFile(path, exported);
        ASSERT_TRUE(bytes) << path;
        JsonWriter w;
        writeInfo(w, path, *bytes, exported);
        EXPECT_EQ(w.text(), oldInfo(path, *bytes, exported)) << printable(path);
    }
}

TEST_F(JsonOfTheSampleFolder, ShowOfEveryMemberIsTheSameBytes) {
    int shown = 0;
    for (const std::string& path : files()) {
        ReadOnceStore store;
        CliMessages messages(path, CliMessages::YesNo::AnswerYesSilently, false);
        CliHost host;
        CWHEditDoc doc(store, messages, &host);
        ASSERT_TRUE(openDocument(doc, store, path)) << path;
        for (int member = 0; member < doc.characterCount(); ++member) {
            NullForm form;
            CharacterEditor editor(doc, form);
            ASSERT_TRUE(editor.DecodeCharacter(member)) << path << " member " << member;
            JsonWriter w;
            writeShow(w, path, member, doc, editor.state);
            EXPECT_EQ(w.text(), oldShow(path, member, doc, editor.state))
                << printable(path) << " member " << member;
            ++shown;
        }
    }
    EXPECT_GT(shown, 20);
}

TEST_F(JsonOfTheSampleFolder, SavesIsTheSameBytes) {
    for (const int kind : {kSinglePlayerSaves, kMultiplayerSaves}) {
        DiskFileStore store;
        CliMessages messages(std::string(), CliMessages::YesNo::AnswerNo, false);
        // The doubled separator the pickers make, which the paths print without.
        const std::string folder = game.path().string() + "//";
        SavedGamePicker picker(store, messages, folder);
        ASSERT_TRUE(picker.fill(kind));
        ASSERT_FALSE(picker.rows().empty());
        JsonWriter w;
        writeSaves(w, picker.rows(), picker.paths());
        // As printed before: the rows in their old order, each path from a listing of its own.
        std::vector<SaveFolderEntry> rows = picker.rows();
        std::sort(rows.begin(), rows.end(), saveRowBefore);
        EXPECT_EQ(w.text(), oldSaves(rows, SavedGamePaths(gameFolderPrefix(folder), kind)))
            << "kind " << kind;
    }
}

} // namespace
