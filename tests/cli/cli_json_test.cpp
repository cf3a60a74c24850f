// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON the commands write themselves against Qt's JSON as it printed
// it before: the same bytes for every string, every structure, every file
// of the sample folder and every odd folder name.

#include "CliRunner.h"
#include "cli/CliMessages.h"
#include "cli/FileAccess.h"
#include "cli/InfoCommand.h"
#include "cli/JsonWriter.h"
#include "cli/ListingJson.h"
#include "cli/Output.h"
#include "cli/ShowCommand.h"
#include "files/GamePath.h"
#include "files/SavedGameList.h"
#include "format/CharacterRecord.h"
#include "format/ExportedCharacter.h"
#include "format/SavedGame.h"
#include "model/CharacterEditor.h"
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

// The Qt-built list the commands printed before their own writer, kept as the reference.
QJsonArray lengthDisagreements(const std::string& path, Bytes image, bool exported) {
    QJsonArray list;
    auto check = [&](int member, Bytes record, const std::string& name) {
        const uint64_t expected = RecordLength(record);
        if (record.size() == expected) return;
        QJsonObject o;
        o[QStringLiteral("member")] = member;
        o[QStringLiteral("name")] = fromGame(name);
        o[QStringLiteral("recordSize")] = qint64(record.size());
        o[QStringLiteral("recordLength")] = qint64(expected);
        list.append(o);
        complainAbout(path, QStringLiteral("member %1 (%2): the record is %3 bytes long, its counts call for "
                                           "%4; the editor will not rebuild it (repair mends this in a saved "
                                           "game).")
                                .arg(member)
                                .arg(fromGame(name))
                                .arg(record.size())
                                .arg(expected));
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
    return pathArg(QString::fromUtf8(doc.toJson(QJsonDocument::Indented)));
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
    o[QStringLiteral("k")] = asPath ? fromPath(s) : fromGame(s);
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
    TempFolder tmp;
    const fs::path f = tmp.file("game\xfb\x80\x8f\xbf.gam", buildSavedGame(typicalGame(2, 0)));
    const CliResult r = runCli({"info", f.string()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("game\\udcfb\\udc80\\udc8f\\udcbf.gam\""), std::string::npos) << r.out;
}

// The commands as they printed through Qt, built from the objects diff and
// set --from still use.
std::string oldInfo(const std::string& path, const std::vector<uint8_t>& bytes, bool exported) {
    QJsonObject o = exported ? exportedCharacterInfo(bytes) : savedGameInfo(bytes);
    o[QStringLiteral("recordLengthDisagreements")] = lengthDisagreements(path, bytes, exported);
    o[QStringLiteral("file")] = fromPath(path);
    return qtText(QJsonDocument(o));
}

std::string oldShow(const std::string& path, int member, CWHEditDoc& doc, const CharacterEditState& state) {
    QJsonObject o = stateJson(state, !doc.isExportedCharacter());
    QJsonObject result;
    result[QStringLiteral("file")] = fromPath(path);
    result[QStringLiteral("member")] = member;
    result[QStringLiteral("name")] = fromGame(doc.characterName(member));
    result[QStringLiteral("recordLengthDisagreements")] =
        lengthDisagreements(path, doc.image(), doc.isExportedCharacter());
    for (auto it = o.begin(); it != o.end(); ++it)
        result[it.key()] = it.value();
    return qtText(QJsonDocument(result));
}

std::string oldSaves(const std::vector<SaveFolderEntry>& rows, const SavedGamePaths& paths) {
    QJsonArray list;
    for (const SaveFolderEntry& row : rows) {
        QJsonObject o;
        o[QStringLiteral("name")] = fromPath(row.saveName);
        o[QStringLiteral("number")] = qint64(row.saveNumber);
        o[QStringLiteral("path")] = tidyPath(fromPath(paths.path(row)));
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
