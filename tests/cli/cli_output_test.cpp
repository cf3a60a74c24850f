// SPDX-License-Identifier: GPL-3.0-or-later
// What saveforge-cli says and where: every message names its file, success
// on standard output (silenced by --quiet), errors on standard error; many
// files in one run; info and show without questions; the JSON conventions.

#include "CliRunner.h"
#include "format/CharacterRecord.h"
#include "format/SavedGame.h"
#include "support/Builders.h"
#include "support/TestDisk.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <optional>
#include <set>

using namespace wh;
using namespace wh::test;

namespace {

QJsonDocument json(const CliResult& r) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(r.out));
}

std::string replaced(std::string s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

// Member 0's record is 12 bytes longer than its counts say: the editor asks
// about it on opening and will not rebuild it.
GameSpec longRecordGame() {
    GameSpec g = typicalGame(3, 1);
    g.party[0].record.resize(g.party[0].record.size() + 12, 0);
    return g;
}

struct MessageCase {
    const char* label;
    std::vector<std::string> args; // {F}: the file, {L}: the long-record file, {M}: a missing one
    int code;
    std::string out, err; // {F}, {L} and {M} as above; err may end in "..." (then a prefix)
};

void PrintTo(const MessageCase& c, std::ostream* os) {
    *os << c.label;
}

class CliMessages : public ::testing::TestWithParam<MessageCase> {};

TEST_P(CliMessages, NameTheFileOnTheRightStream) {
    const MessageCase& c = GetParam();
    TempFolder tmp;
    const std::string f =
        tmp.file("save/000000001-Alpha/Wyrmhold.gam", buildSavedGame(typicalGame(3, 1))).string();
    const std::string l = tmp.file("long.gam", buildSavedGame(longRecordGame())).string();
    const std::string m = (tmp / "missing.gam").string();
    auto fill = [&](const std::string& s) {
        return replaced(replaced(replaced(s, "{F}", f), "{L}", l), "{M}", m);
    };
    // The paths as the program prints them.
    auto fillPrinted = [&](const std::string& s) {
        return replaced(replaced(replaced(s, "{F}", printed(f)), "{L}", printed(l)), "{M}", printed(m));
    };

    std::vector<std::string> args;
    for (const std::string& a : c.args)
        args.push_back(fill(a));
    const CliResult r = runCli(args);
    EXPECT_EQ(r.code, c.code) << r.err;
    EXPECT_EQ(r.out, fillPrinted(c.out));
    const std::string err = fillPrinted(c.err);
    if (err.size() >= 3 && err.compare(err.size() - 3, 3, "...") == 0) {
        EXPECT_EQ(r.err.substr(0, err.size() - 3), err.substr(0, err.size() - 3));
    } else {
        EXPECT_EQ(r.err, err);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cli, CliMessages,
    ::testing::Values(
        MessageCase{"saved", {"set", "{F}", "strength=12"}, 0, "saveforge-cli: {F}: File Saved.\n", ""},
        MessageCase{"saved quietly", {"set", "{F}", "--quiet", "strength=12"}, 0, "", ""},
        MessageCase{"saved quietly, short option", {"set", "-q", "{F}", "strength=12"}, 0, "", ""},
        MessageCase{"refused value",
                    {"set", "{F}", "strength=26"},
                    2,
                    "",
                    "saveforge-cli: {F}: strength: Please enter an integer between 3 and 25.\n"},
        MessageCase{"refusals are not silenced",
                    {"set", "{F}", "--quiet", "gold=99999999999"},
                    2,
                    "",
                    "saveforge-cli: {F}: gold: Please enter an integer between 0 and 5000000.\n"},
        MessageCase{
            "member that is no number",
            {"set", "{F}", "--member", "x", "strength=12"},
            2,
            "",
            "saveforge-cli: --member takes a number, the party member counted from 0 (not \"x\").\n..."},
        MessageCase{
            "member that is no number, show",
            {"show", "{F}", "--member", "two"},
            2,
            "",
            "saveforge-cli: --member takes a number, the party member counted from 0 (not \"two\").\n..."},
        MessageCase{
            "member number far too large",
            {"show", "{F}", "--member", "99999999999"},
            2,
            "",
            "saveforge-cli: {F}: --member: the file has no character 99999999999 (it has 3, counted from "
            "0).\n"},
        MessageCase{
            "member the file lacks",
            {"set", "{F}", "--member", "3", "strength=12"},
            2,
            "",
            "saveforge-cli: {F}: --member: the file has no character 3 (it has 3, counted from 0).\n"},
        MessageCase{"missing file",
                    {"set", "{M}", "strength=12"},
                    1,
                    "",
                    "saveforge-cli: {M}: Unable to open the file (No such file or directory).\n"},
        MessageCase{"the question and its answer",
                    {"set", "{L}", "strength=12"},
                    1,
                    "",
                    "saveforge-cli: {L}: File Format Warning: WARNING! There is a record length disagreement "
                    "between Wyrmhold and the editor over character ..."},
        MessageCase{"repair's question names the file",
                    {"repair", "{M}", "--yes"},
                    1,
                    "",
                    "saveforge-cli: {M}: Reconstruct Saved Game File: This attempts to reconstruct ..."}),
    [](const auto& info) {
        std::string n = info.param.label;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(CliOutput, TheAnswerToAQuestionNamesTheFileToo) {
    TempFolder tmp;
    const fs::path l = tmp.file("long.gam", buildSavedGame(longRecordGame()));
    const CliResult r = runCli({"set", l.string(), "strength=12"});
    EXPECT_NE(r.err.find("\nsaveforge-cli: " + l.string() + ": -> No (give --yes to answer Yes)\n"),
              std::string::npos)
        << r.err;
}

// Several files in one run: each is edited or refused on its own, the run
// goes on, and the exit code is the worst of them.
enum class Kind { Good, Broken, OneMember };

struct ManyCase {
    const char* label;
    std::vector<Kind> files;
    int code;
};

void PrintTo(const ManyCase& c, std::ostream* os) {
    *os << c.label;
}

std::string manyCaseName(const ::testing::TestParamInfo<std::tuple<ManyCase, int>>& info) {
    // How the files are given: listed, listed and ended by "--", on
    // standard input, on standard input with CRLF line ends.
    const char* const how[] = {"listed", "listed_and_ended", "on_stdin", "on_stdin_crlf"};
    std::string n = std::get<0>(info.param).label;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n + "_" + how[std::get<1>(info.param)];
}

class CliManyFiles : public ::testing::TestWithParam<std::tuple<ManyCase, int>> {};

TEST_P(CliManyFiles, GoOnAfterAFailureAndExitWithTheWorst) {
    const auto& [c, how] = GetParam();
    TempFolder tmp;
    std::vector<fs::path> paths;
    std::vector<std::vector<uint8_t>> before;
    for (size_t i = 0; i < c.files.size(); ++i) {
        std::vector<uint8_t> bytes;
        switch (c.files[i]) {
        case Kind::Good:
            bytes = buildSavedGame(typicalGame(3, 1));
            break;
        case Kind::Broken:
            bytes = buildSavedGame(typicalGame(3, 1));
            bytes.resize(100);
            break;
        case Kind::OneMember:
            bytes = buildSavedGame(typicalGame(1, 0));
            break;
        }
        paths.push_back(tmp.file("game " + std::to_string(i) + ".gam", bytes));
        before.push_back(bytes);
    }

    std::vector<std::string> args = {"set", "--member", "2", "--files"};
    std::string input;
    if (how == 0) {
        for (const fs::path& p : paths)
            args.push_back(p.string());
    } else if (how == 1) {
        for (const fs::path& p : paths)
            args.push_back(p.string());
        args.push_back("--");
    } else {
        args.push_back("-");
        for (const fs::path& p : paths)
            input += p.string() + (how == 3 ? "\r\n" : "\n");
    }
    args.push_back("strength=12");
    const CliResult r = runCli(args, input);
    EXPECT_EQ(r.code, c.code) << r.err;

    for (size_t i = 0; i < paths.size(); ++i) {
        const std::string prefix = "saveforge-cli: " + paths[i].string() + ": ";
        const std::vector<uint8_t> after = readAll(paths[i]);
        if (c.files[i] == Kind::Good) {
            EXPECT_NE(r.out.find(prefix + "File Saved.\n"), std::string::npos) << r.out;
            const uint32_t at = PartyEntryView(partyEntryBytes(Bytes(after), 2)).recordOffset();
            EXPECT_EQ(after[at + rec::strength], 12) << paths[i];
        } else {
            EXPECT_NE(r.err.find(prefix), std::string::npos) << r.err;
            EXPECT_EQ(after, before[i]) << paths[i];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cli, CliManyFiles,
    ::testing::Combine(
        ::testing::Values(ManyCase{"all good", {Kind::Good, Kind::Good}, 0},
                          ManyCase{"a broken one in between", {Kind::Good, Kind::Broken, Kind::Good}, 1},
                          ManyCase{
                              "a refusal outranks a failure", {Kind::Broken, Kind::OneMember, Kind::Good}, 2},
                          ManyCase{"a refusal does not stop the run", {Kind::OneMember, Kind::Good}, 2}),
        ::testing::Values(0, 1, 2, 3)),
    manyCaseName);

TEST(CliOutput, FilesNeedAtLeastOnePath) {
    EXPECT_EQ(runCli({"set", "--files", "-", "strength=12"}, "").code, 2);
    EXPECT_EQ(runCli({"set", "--files", "strength=12"}).code, 2);
    EXPECT_EQ(runCli({"repair", "--files", "a.gam"}).code, 2); // only with --check
}

// info and show write nothing: no --yes, no question, the disagreement in
// the JSON.
struct ReadOnlyCase {
    const char* label;
    std::vector<std::string> command;
    bool exported;
};

void PrintTo(const ReadOnlyCase& c, std::ostream* os) {
    *os << c.label;
}

class CliReadOnly : public ::testing::TestWithParam<ReadOnlyCase> {};

TEST_P(CliReadOnly, ReportsTheLengthDisagreementWithoutAsking) {
    const ReadOnlyCase& c = GetParam();
    TempFolder tmp;
    std::vector<uint8_t> record = buildRecord(typicalRecord(0));
    const size_t length = record.size();
    std::vector<uint8_t> bytes;
    if (c.exported) {
        record.resize(length + 12, 0);
        bytes = buildExportedCharacter(record, "Hero");
    } else {
        GameSpec g = typicalGame(3, 1);
        g.party[1].record = record;
        g.party[1].record.resize(length + 12, 0);
        bytes = buildSavedGame(g);
    }
    const fs::path f = tmp.file(c.exported ? "hero.chr" : "Wyrmhold.gam", bytes);
    std::vector<std::string> args = c.command;
    args.insert(args.begin() + 1, f.string());

    const CliResult r = runCli(args);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err.find("->"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.rfind("saveforge-cli: " + printed(f) + ": member ", 0), 0u) << r.err;
    const QJsonArray list = json(r).object()[QStringLiteral("recordLengthDisagreements")].toArray();
    ASSERT_EQ(list.size(), 1) << r.out;
    const QJsonObject d = list[0].toObject();
    EXPECT_EQ(d[QStringLiteral("member")].toInt(), c.exported ? 0 : 1);
    EXPECT_EQ(d[QStringLiteral("recordSize")].toInteger(), qint64(length + 12));
    EXPECT_EQ(d[QStringLiteral("recordLength")].toInteger(), qint64(length));
    EXPECT_EQ(readAll(f), bytes);
}

INSTANTIATE_TEST_SUITE_P(Cli, CliReadOnly,
                         ::testing::Values(ReadOnlyCase{"info", {"info"}, false},
                                           ReadOnlyCase{
                                               "show the long member", {"show", "--member", "1"}, false},
                                           ReadOnlyCase{"show another member", {"show"}, false},
                                           ReadOnlyCase{"show with the old --yes", {"show", "--yes"}, false},
                                           ReadOnlyCase{"info of an exported character", {"info"}, true},
                                           ReadOnlyCase{"show of an exported character", {"show"}, true}),
                         [](const auto& info) {
                             std::string n = info.param.label;
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

// Coded members: the code, and the text the editor's list selects for it.
struct TextCase {
    std::vector<std::pair<size_t, uint8_t>> patch;
    const char* key;
    std::optional<std::string> text; // nothing: null
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.key << " " << c.text.value_or("null");
}

class CliShowTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(CliShowTexts, StandBesideTheirCodes) {
    const TextCase& c = GetParam();
    TempFolder tmp;
    GameSpec g = typicalGame(2, 0);
    for (const auto& [at, v] : c.patch)
        g.party[0].record[at] = v;
    const fs::path f = tmp.file("Wyrmhold.gam", buildSavedGame(g));
    const CliResult r = runCli({"show", f.string()});
    ASSERT_EQ(r.code, 0) << r.err;
    const QJsonValue v = json(r).object()[QLatin1String(c.key)];
    if (c.text) {
        EXPECT_EQ(v.toString().toStdString(), *c.text);
    } else {
        EXPECT_TRUE(v.isNull()) << r.out;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cli, CliShowTexts,
    ::testing::Values(
        TextCase{{{rec::sex, 2}}, "sexText", "Female"}, TextCase{{{rec::sex, 9}}, "sexText", {}},
        TextCase{{{rec::race, 3}}, "raceText", "Half-Elf"},
        TextCase{{{rec::classId, 12}}, "classIdText", "Ranger"},
        TextCase{{{rec::alignment, 0x33}}, "alignmentText", "Chaotic Evil"},
        TextCase{
            {{rec::mageSpecialty, 0x00}, {rec::mageSpecialty + 1, 0x08}}, "mageSpecialtyText", "Invoker"},
        // Two bits set match no row.
        TextCase{{{rec::mageSpecialty, 0x00}, {rec::mageSpecialty + 1, 0x18}}, "mageSpecialtyText", {}},
        TextCase{{{rec::racialEnemy, 113}}, "racialEnemyText", "Ogre"},
        TextCase{{{rec::racialEnemy, 105}}, "racialEnemyText", {}},
        TextCase{{{rec::attacks, 7}}, "attacksText", "1+1/2"},
        // Shared appearance codes show the row listed last.
        TextCase{{{rec::animationLow, 0x11}}, "animationLowText", "Female Half-Elf"},
        TextCase{{{rec::animationLow, 0x02}}, "animationLowText", "Male Gnome"},
        TextCase{{{rec::animationLow, 0x25}}, "animationLowText", {}},
        TextCase{{{rec::animationHigh, 0x63}}, "animationHighText", "Thief"}));

void collectKeys(const QJsonValue& v, std::set<std::string>& keys) {
    if (v.isArray()) {
        for (const QJsonValue& e : v.toArray())
            collectKeys(e, keys);
    } else if (v.isObject()) {
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            keys.insert(it.key().toStdString());
            collectKeys(it.value(), keys);
        }
    }
}

std::set<std::string> keysOf(const CliResult& r) {
    std::set<std::string> keys;
    const QJsonDocument d = json(r);
    collectKeys(d.isArray() ? QJsonValue(d.array()) : QJsonValue(d.object()), keys);
    return keys;
}

// Over the sample folder: every key of every command's JSON is camelCase
// and is named in that command's --help.
TEST(CliOutput, EveryJsonKeyIsCamelCaseAndDocumented) {
    TempFolder tmp;
    const fs::path dir = tmp / "game";
    ASSERT_EQ(runCli({"sample", dir.string()}).code, 0);
    const std::string game = (dir / "save" / "000000002-Thornwick Road" / "Wyrmhold.gam").string();
    const std::string other = (dir / "save" / "000000001-Quick Save" / "Wyrmhold.gam").string();
    const std::string hero = (dir / "Characters" / "Brannoch.chr").string();

    const std::vector<std::vector<std::string>> commands = {
        {"info", game},        {"info", hero},          {"show", game, "--member", "2"},
        {"show", hero},        {"saves", dir.string()}, {"characters", dir.string()},
        {"diff", game, other}, {"fields", "--json"}};
    const QRegularExpression camel(QStringLiteral("^[a-z][A-Za-z0-9]*$"));
    for (const auto& args : commands) {
        const CliResult r = runCli(args);
        ASSERT_LE(r.code, 1) << args[0] << r.err;
        const std::set<std::string> keys = keysOf(r);
        EXPECT_FALSE(keys.empty()) << args[0];
        // diff's a and b hold values as show prints them.
        std::string help = runCli({args[0], "--help"}).out;
        if (args[0] == "diff") help += runCli({"show", "--help"}).out;
        for (const std::string& k : keys) {
            EXPECT_TRUE(camel.match(QString::fromStdString(k)).hasMatch()) << args[0] << ": " << k;
            EXPECT_NE(help.find(k), std::string::npos) << args[0] << " --help does not name " << k;
        }
    }
}

TEST(CliOutput, PickerPathsHaveNoDoubledSeparators) {
    TempFolder tmp;
    const fs::path dir = tmp / "game";
    ASSERT_EQ(runCli({"sample", dir.string()}).code, 0);
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"saves", dir.string()},
                                               {"saves", dir.string() + "/", "--multiplayer"},
                                               {"characters", dir.string() + "//"}}) {
        const CliResult r = runCli(args);
        ASSERT_EQ(r.code, 0) << r.err;
        const QJsonArray rows = json(r).array();
        ASSERT_FALSE(rows.isEmpty()) << r.out;
        for (const QJsonValue& row : rows) {
            const std::string path = row[QLatin1String("path")].toString().toStdString();
            EXPECT_EQ(path.find("//"), std::string::npos) << path;
#ifdef _WIN32
            // One separator, and only the system's.
            EXPECT_EQ(path.find('/'), std::string::npos) << path;
            EXPECT_EQ(path.find("\\\\"), std::string::npos) << path;
#endif
            EXPECT_TRUE(fs::is_regular_file(utf8Path(path))) << path;
        }
    }
}

TEST(CliOutput, ExportedCharactersCarryTheirTimeInIso8601) {
    TempFolder tmp;
    const fs::path f =
        tmp.file("game/Characters/Hero.chr", buildExportedCharacter(buildRecord(typicalRecord(0)), "Hero"));
    const QDateTime when(QDate(2026, 3, 1), QTime(10, 20, 30), Qt::UTC);
    ASSERT_TRUE(setModifiedTime(f, when.toSecsSinceEpoch()));

    const CliResult r = runCli({"characters", (tmp / "game").string()});
    ASSERT_EQ(r.code, 0) << r.err;
    const QJsonObject row = json(r).array()[0].toObject();
    EXPECT_EQ(row[QStringLiteral("lastModified")].toString(), QStringLiteral("03/01/2026 at 10:20"));
    EXPECT_EQ(row[QStringLiteral("lastModifiedUtc")].toString(), QStringLiteral("2026-03-01T10:20:30Z"));
}

} // namespace
