// SPDX-License-Identifier: GPL-3.0-or-later
// `set --from` takes back what `show` printed, and `fields` lists what `set`
// takes: the round trip, one edit at a time, the refusals, and the listing
// against the checks themselves.

#include "CliRunner.h"
#include "catalog/SpellCatalog.h"
#include "format/SavedGame.h"
#include "support/Builders.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <functional>
#include <gtest/gtest.h>
#include <sstream>

using namespace wh;
using namespace wh::test;

namespace {

QJsonObject shown(const fs::path& f, int member) {
    const CliResult r = runCli({"show", f.string(), "--member", std::to_string(member)});
    EXPECT_EQ(r.code, 0) << r.err;
    return QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
}

std::vector<uint8_t> jsonBytes(const QJsonObject& o) {
    const QByteArray b = QJsonDocument(o).toJson();
    return std::vector<uint8_t>(b.begin(), b.end());
}

// Every member of every file of the sample folder: show, then set --from
// the unchanged output, leaves each file byte for byte.
TEST(CliFrom, TheRoundTripChangesNothing) {
    TempFolder tmp;
    const fs::path dir = tmp / "game";
    ASSERT_EQ(runCli({"sample", dir.string()}).code, 0);
    int members = 0;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        const fs::path f = entry.path();
        const std::vector<uint8_t> before = readAll(f);
        const bool exported = f.extension() == ".chr";
        const int count = exported ? 1 : int(GameHeaderView(Bytes(before)).partyCount());
        for (int m = 0; m < count; ++m, ++members) {
            const fs::path state = tmp.file("state.json", jsonBytes(shown(f, m)));
            const CliResult r =
                runCli({"set", f.string(), "--member", std::to_string(m), "--from", state.string()});
            ASSERT_EQ(r.code, 0) << f << " member " << m << r.err;
            EXPECT_EQ(firstDifference(readAll(f), before), "equal") << f << " member " << m;
        }
    }
    EXPECT_GE(members, 10);
}

// One value edited in show's output changes the file exactly as the
// matching assignment does.
struct EditCase {
    const char* label;
    int member;
    std::function<void(QJsonObject&)> edit;
    std::vector<std::string> assignments;
};

void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.label;
}

class CliFromEdit : public ::testing::TestWithParam<EditCase> {};

QJsonArray withEach(QJsonArray list, const char* key, const QJsonValue& value,
                    const std::function<void(QJsonObject&)>& change) {
    for (qsizetype i = 0; i < list.size(); ++i) {
        QJsonObject o = list[i].toObject();
        if (o[QLatin1String(key)] != value) continue;
        change(o);
        list[i] = o;
    }
    return list;
}

QJsonArray without(QJsonArray list, const char* key, const QJsonValue& value) {
    for (qsizetype i = list.size() - 1; i >= 0; --i)
        if (list[i][QLatin1String(key)] == value) list.removeAt(i);
    return list;
}

TEST_P(CliFromEdit, MatchesTheAssignment) {
    const EditCase& c = GetParam();
    TempFolder tmp;
    const std::vector<uint8_t> game = buildSavedGame(typicalGame(3, 1));
    const fs::path viaAssignment = tmp.file("a.gam", game);
    std::vector<std::string> args = {"set", viaAssignment.string(), "--member", std::to_string(c.member)};
    args.insert(args.end(), c.assignments.begin(), c.assignments.end());
    const CliResult expected = runCli(args);
    ASSERT_EQ(expected.code, 0) << expected.err;

    const fs::path viaState = tmp.file("b.gam", game);
    QJsonObject state = shown(viaState, c.member);
    c.edit(state);
    const fs::path stateFile = tmp.file("state.json", jsonBytes(state));
    const CliResult r = runCli(
        {"set", viaState.string(), "--member", std::to_string(c.member), "--from", stateFile.string()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(firstDifference(readAll(viaState), readAll(viaAssignment)), "equal");
    EXPECT_NE(readAll(viaState), game);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, CliFromEdit,
    ::testing::Values(
        EditCase{"ability", 0, [](QJsonObject& s) { s["strength"] = 19; }, {"strength=19"}},
        EditCase{"a code", 1, [](QJsonObject& s) { s["alignment"] = 0x33; }, {"alignment=0x33"}},
        EditCase{"only the text of a code",
                 0,
                 [](QJsonObject& s) { s["classIdText"] = "Thief"; },
                 {"classId=Thief"}},
        EditCase{"the appearance by its texts",
                 0,
                 [](QJsonObject& s) {
                     s["animationLowText"] = "Female Dwarf";
                     s["animationHighText"] = "Thief";
                 },
                 {"animationLow=0x12", "animationHigh=0x63"}},
        EditCase{"the class before its specialty",
                 0,
                 [](QJsonObject& s) {
                     s["mageSpecialty"] = 0x0800;
                     s["classId"] = 1;
                 },
                 {"classId=1", "mageSpecialty=0x0800"}},
        EditCase{"proficiency",
                 2,
                 [](QJsonObject& s) {
                     QJsonArray p = s["proficiency"].toArray();
                     p[2] = 3;
                     s["proficiency"] = p;
                 },
                 {"proficiency.2=3"}},
        EditCase{"an emptied position",
                 0,
                 [](QJsonObject& s) { s["inventory"] = without(s["inventory"].toArray(), "position", 21); },
                 {"item.21="}},
        EditCase{"another item",
                 0,
                 [](QJsonObject& s) {
                     s["inventory"] = withEach(s["inventory"].toArray(), "position", 0,
                                               [](QJsonObject& i) { i["resource"] = "HELM04"; });
                 },
                 {"item.0=HELM04"}},
        EditCase{"a new item with its quantity",
                 0,
                 [](QJsonObject& s) {
                     QJsonArray inv = s["inventory"].toArray();
                     inv.append(QJsonObject{{"position", 19}, {"resource", "POTN08"}, {"quantity", 7}});
                     s["inventory"] = inv;
                 },
                 {"item.19=POTN08:7"}},
        EditCase{"a quantity",
                 0,
                 [](QJsonObject& s) {
                     s["inventory"] = withEach(s["inventory"].toArray(), "position", 13,
                                               [](QJsonObject& i) { i["quantity"] = 33; });
                 },
                 {"item.13=AROW01:33"}},
        EditCase{"a forgotten spell",
                 0,
                 [](QJsonObject& s) {
                     s["knownSpells"] = without(s["knownSpells"].toArray(), "resource", "SPWI101");
                 },
                 {"spell-=SPWI101"}},
        EditCase{"a learnt spell, memorized",
                 0,
                 [](QJsonObject& s) {
                     QJsonArray k = s["knownSpells"].toArray();
                     k.append(QJsonObject{{"resource", "SPWI104"}, {"timesMemorized", 1}});
                     s["knownSpells"] = k;
                 },
                 {"spell+=SPWI104", "memorized.SPWI104=1"}},
        EditCase{"a memorized count",
                 0,
                 [](QJsonObject& s) {
                     s["knownSpells"] = withEach(s["knownSpells"].toArray(), "resource", "SPWI101",
                                                 [](QJsonObject& k) { k["timesMemorized"] = 2; });
                 },
                 {"memorized.SPWI101=2"}},
        EditCase{"a name", 1, [](QJsonObject& s) { s["name"] = "Corwen"; }, {"name=Corwen"}},
        EditCase{"the party location",
                 2,
                 [](QJsonObject& s) {
                     s["areaName"] = "AR1807";
                     s["positionX"] = 202;
                 },
                 {"areaName=AR1807", "positionX=202"}}),
    [](const auto& info) {
        std::string n = info.param.label;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(CliFrom, TheCommandLineComesAfterTheStateFile) {
    TempFolder tmp;
    const fs::path f = tmp.file("a.gam", buildSavedGame(typicalGame(2, 0)));
    QJsonObject state = shown(f, 0);
    state["strength"] = 19;
    state["wisdom"] = 17;
    const fs::path s = tmp.file("s.json", jsonBytes(state));
    ASSERT_EQ(runCli({"set", f.string(), "-q", "--from", s.string(), "strength=20"}).code, 0);
    const QJsonObject after = shown(f, 0);
    EXPECT_EQ(after["strength"].toInt(), 20);
    EXPECT_EQ(after["wisdom"].toInt(), 17);
}

struct FromRefusal {
    const char* label;
    std::function<std::vector<uint8_t>(QJsonObject)> state; // from show's output
    std::string err; // after "saveforge-cli: "; {F} the game, {S} the state file
};

void PrintTo(const FromRefusal& c, std::ostream* os) {
    *os << c.label;
}

class CliFromRefused : public ::testing::TestWithParam<FromRefusal> {};

TEST_P(CliFromRefused, SaysWhyAndChangesNothing) {
    const FromRefusal& c = GetParam();
    TempFolder tmp;
    const std::vector<uint8_t> game = buildSavedGame(typicalGame(2, 0));
    const fs::path f = tmp.file("a.gam", game);
    const fs::path s = tmp.file("s.json", c.state(shown(f, 0)));
    const fs::path data = tmp / "data";
    const CliResult r =
        runCli({"set", f.string(), "--from", s.string()}, "", {"XDG_DATA_HOME=" + data.string()});
    EXPECT_EQ(r.code, 2);
    std::string err = "saveforge-cli: " + c.err + "\n";
    for (const auto& [key, path] :
         {std::pair{std::string("{F}"), f.string()}, {std::string("{S}"), s.string()}})
        for (size_t at = err.find(key); at != std::string::npos; at = err.find(key, at + path.size()))
            err.replace(at, key.size(), path);
    EXPECT_EQ(r.err, err);
    EXPECT_EQ(readAll(f), game);
    // Not even the copy a save keeps.
    EXPECT_FALSE(fs::exists(data) && !fs::is_empty(data));
}

std::vector<uint8_t> edited(QJsonObject s, const char* key, const QJsonValue& v) {
    s[QLatin1String(key)] = v;
    return jsonBytes(s);
}

// The state with one value in its JSON text as written (a number the
// parser cannot keep exactly), put where change leaves the marker.
const QString kRaw = QStringLiteral("@raw@");
std::vector<uint8_t> rawText(QJsonObject s, const std::function<void(QJsonObject&)>& change,
                             const std::string& text) {
    change(s);
    std::string json = QJsonDocument(s).toJson().toStdString();
    const std::string marker = "\"" + kRaw.toStdString() + "\"";
    json.replace(json.find(marker), marker.size(), text);
    return std::vector<uint8_t>(json.begin(), json.end());
}
std::vector<uint8_t> rawText(const QJsonObject& s, const char* key, const std::string& text) {
    return rawText(
        s, [&](QJsonObject& o) { o[QLatin1String(key)] = kRaw; }, text);
}
std::function<void(QJsonObject&)> inEntry(const char* list, const char* by, const QJsonValue& which,
                                          const char* key, const QJsonValue& v) {
    return [=](QJsonObject& s) {
        s[QLatin1String(list)] = withEach(s[QLatin1String(list)].toArray(), by, which,
                                          [&](QJsonObject& e) { e[QLatin1String(key)] = v; });
    };
}
std::vector<uint8_t> entryEdited(QJsonObject s, const std::function<void(QJsonObject&)>& change) {
    change(s);
    return jsonBytes(s);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, CliFromRefused,
    ::testing::Values(
        FromRefusal{"out of range", [](QJsonObject s) { return edited(s, "strength", 30); },
                    "{F}: strength: Please enter an integer between 3 and 25."},
        // Of two refused values the first in set's own order speaks, not the
        // first by name.
        FromRefusal{"two out of range",
                    [](QJsonObject s) {
                        s["strength"] = 30;
                        s["intelligence"] = 30;
                        return jsonBytes(s);
                    },
                    "{F}: strength: Please enter an integer between 3 and 25."},
        FromRefusal{"too large", [](QJsonObject s) { return edited(s, "gold", 99999999999.0); },
                    "{F}: gold: Please enter an integer between 0 and 5000000."},
        // A number the field cannot hold is refused as the typed text would
        // be, never taken as 0.
        FromRefusal{"a fraction", [](QJsonObject s) { return rawText(s, "gold", "5000.5"); },
                    "{F}: gold: Please enter a positive integer."},
        FromRefusal{"an exponent past 64 bits",
                    [](QJsonObject s) { return rawText(s, "experience", "1e30"); },
                    "{F}: experience: Please enter an integer between 0 and 100000000."},
        FromRefusal{"digits past 64 bits",
                    [](QJsonObject s) { return rawText(s, "positionX", "18446744073709551621"); },
                    "{F}: positionX: Please enter an integer between 0 and 5119."},
        FromRefusal{"a negative fraction", [](QJsonObject s) { return rawText(s, "armorClass", "-0.5"); },
                    "{F}: armorClass: Please enter an integer."},
        FromRefusal{"a fraction of a proficiency",
                    [](QJsonObject s) {
                        return rawText(
                            s,
                            [](QJsonObject& o) {
                                QJsonArray p = o["proficiency"].toArray();
                                p[2] = kRaw;
                                o["proficiency"] = p;
                            },
                            "2.5");
                    },
                    "{F}: proficiency.2: Please enter a positive integer."},
        FromRefusal{"a fraction of a memorized count",
                    [](QJsonObject s) {
                        return rawText(
                            s, inEntry("knownSpells", "resource", "SPWI101", "timesMemorized", kRaw), "2.9");
                    },
                    "{F}: memorized.SPWI101: Please enter an integer."},
        FromRefusal{"a memorized count past 64 bits",
                    [](QJsonObject s) {
                        return rawText(s,
                                       inEntry("knownSpells", "resource", "SPWI101", "timesMemorized", kRaw),
                                       "18446744073709551621");
                    },
                    "{F}: memorized.SPWI101: Please enter an integer between 0 and 15."},
        FromRefusal{"a fraction of a quantity",
                    [](QJsonObject s) {
                        return rawText(s, inEntry("inventory", "position", 13, "quantity", kRaw), "7.5");
                    },
                    "{F}: item.13: Please enter a positive integer."},
        FromRefusal{"a quantity past 64 bits",
                    [](QJsonObject s) {
                        return rawText(s, inEntry("inventory", "position", 13, "quantity", kRaw), "1e20");
                    },
                    "{F}: item.13: Please enter an integer between 0 and 4294967295."},
        FromRefusal{"a fraction of a position",
                    [](QJsonObject s) {
                        return rawText(s, inEntry("inventory", "position", 13, "position", kRaw), "13.5");
                    },
                    "{F}: item.13.5: Please enter a positive integer."},
        // A value of the wrong kind changes nothing either.
        FromRefusal{"a quantity that is no number",
                    [](QJsonObject s) {
                        return entryEdited(s, inEntry("inventory", "position", 13, "quantity", true));
                    },
                    "{F}: item.13: the quantity takes a number."},
        // The quantity goes to the check, which knows the item takes none.
        FromRefusal{
            "a quantity of an item that has none",
            [](QJsonObject s) { return entryEdited(s, inEntry("inventory", "position", 0, "quantity", 3)); },
            "{F}: item.0: Helmet has no quantity."},
        FromRefusal{
            "a resource that is no text",
            [](QJsonObject s) { return entryEdited(s, inEntry("inventory", "position", 13, "resource", 7)); },
            "{F}: item.13: the resource takes a text."},
        FromRefusal{"an inventory entry that is no object",
                    [](QJsonObject s) { return edited(s, "inventory", QJsonArray{13}); },
                    "{F}: inventory: each entry takes an object."},
        FromRefusal{"a memorized count that is no number",
                    [](QJsonObject s) {
                        return entryEdited(
                            s, inEntry("knownSpells", "resource", "SPWI101", "timesMemorized", QJsonArray{}));
                    },
                    "{F}: memorized.SPWI101: takes a number."},
        FromRefusal{"a spell resource that is no text",
                    [](QJsonObject s) {
                        return entryEdited(s, inEntry("knownSpells", "resource", "SPWI101", "resource", 1));
                    },
                    "{F}: knownSpells: each resource takes a text."},
        FromRefusal{"a code's text that is no text", [](QJsonObject s) { return edited(s, "sexText", 2); },
                    "{F}: sexText: takes a text."},
        FromRefusal{"a name that is no text", [](QJsonObject s) { return edited(s, "name", 5); },
                    "{F}: name: takes a text."},
        FromRefusal{"a member no field changes", [](QJsonObject s) { return edited(s, "lore", 77); },
                    "{F}: lore: no field of the editor changes this value."},
        FromRefusal{
            "a misspelt member", [](QJsonObject s) { return edited(s, "strenght", 12); },
            "{F}: strenght: not a value set can change.\nsaveforge-cli: {F}: did you mean \"strength\"?"},
        FromRefusal{"an unknown text", [](QJsonObject s) { return edited(s, "sexText", "Neither"); },
                    "{F}: sex: Please choose one of: 1 Male, 2 Female, 3 Other."},
        FromRefusal{"not a value", [](QJsonObject s) { return edited(s, "hitPoints", true); },
                    "{F}: hitPoints: takes a number or a text."},
        FromRefusal{"not JSON",
                    [](QJsonObject) {
                        const std::string t = "{\"strength\": ";
                        return std::vector<uint8_t>(t.begin(), t.end());
                    },
                    "{S}: not JSON (unterminated object at byte 13)."},
        // Which of two would win is nobody's guess: neither is taken.
        FromRefusal{"a key given twice",
                    [](QJsonObject s) { return rawText(s, "wisdom", "12, \"wisdom\": 12"); },
                    "{S}: wisdom: the key is given twice."},
        FromRefusal{"a key given twice in an entry",
                    [](QJsonObject s) {
                        return rawText(s, inEntry("inventory", "position", 13, "quantity", kRaw),
                                       "40, \"quantity\": 41");
                    },
                    "{S}: inventory[3].quantity: the key is given twice."},
        // A game text ends at its first NUL: what follows would be hidden bytes.
        FromRefusal{"a NUL in a name", [](QJsonObject s) { return rawText(s, "name", "\"Ma\\u0000rwen\""); },
                    "{S}: name: a text cannot hold a NUL character."},
        FromRefusal{"a NUL in a resource",
                    [](QJsonObject s) {
                        return rawText(s, inEntry("knownSpells", "resource", "SPWI101", "resource", kRaw),
                                       "\"SPWI101\\u0000X\"");
                    },
                    "{S}: knownSpells[1].resource: a text cannot hold a NUL character."},
        FromRefusal{"a NUL in a key",
                    [](QJsonObject s) { return rawText(s, "wisdom", "12, \"lo\\u0000re\": 1"); },
                    "{S}: lo\\u0000re: a key cannot hold a NUL character."},
        FromRefusal{"not an object",
                    [](QJsonObject) {
                        const std::string t = "[1, 2]";
                        return std::vector<uint8_t>(t.begin(), t.end());
                    },
                    "{S}: not the object show prints."}),
    [](const auto& info) {
        std::string n = info.param.label;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// A resource in other letters is the same resource: nothing to apply.
TEST(CliFrom, TheLetterCaseOfAResourceIsNoEdit) {
    TempFolder tmp;
    const std::vector<uint8_t> game = buildSavedGame(typicalGame(2, 0));
    const fs::path f = tmp.file("a.gam", game);
    QJsonObject state = shown(f, 0);
    state["inventory"] = withEach(state["inventory"].toArray(), "position", 1,
                                  [](QJsonObject& i) { i["resource"] = "chan01"; });
    state["knownSpells"] = withEach(state["knownSpells"].toArray(), "resource", "SPWI101",
                                    [](QJsonObject& k) { k["resource"] = "spwi101"; });
    const fs::path s = tmp.file("s.json", jsonBytes(state));
    const CliResult r = runCli({"set", f.string(), "--from", s.string()});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "saveforge-cli: " + printed(f) + ": Nothing was saved (the state changes nothing).\n");
    EXPECT_EQ(readAll(f), game);
}

// A state file is small: 16 MiB is the most taken, from a file or from
// standard input alike.
TEST(CliFrom, AStateFileOfAtMost16MiBIsRead) {
    TempFolder tmp;
    const std::vector<uint8_t> game = buildSavedGame(typicalGame(2, 0));
    const fs::path f = tmp.file("a.gam", game);
    const size_t most = 16u << 20;
    for (const size_t size : {most, most + 1}) {
        SCOPED_TRACE(size);
        std::string text = "{}";
        text.resize(size, ' ');
        const fs::path s = tmp.file("s.json", std::vector<uint8_t>(text.begin(), text.end()));
        for (const bool fromInput : {false, true}) {
            const CliResult r = fromInput ? runCli({"set", f.string(), "--from", "-"}, text)
                                          : runCli({"set", f.string(), "--from", s.string()});
            if (size == most) {
                EXPECT_EQ(r.code, 0) << r.err;
                EXPECT_EQ(r.out, "saveforge-cli: " + printed(f) +
                                     ": Nothing was saved (the state changes nothing).\n");
            } else {
                EXPECT_EQ(r.code, 2);
                EXPECT_EQ(r.err,
                          "saveforge-cli: " + (fromInput ? std::string("standard input") : s.string()) +
                              ": Unable to open the file (File too large).\n");
            }
        }
    }
    EXPECT_EQ(readAll(f), game);
}

// A file that is no JSON is refused with where the reading stopped, in the
// words its readers know; nesting far past what show prints is refused
// before it costs memory, the deepest it takes still taken.
TEST(CliFrom, NotJsonSaysWhyAndWhere) {
    TempFolder tmp;
    const std::vector<uint8_t> game = buildSavedGame(typicalGame(2, 0));
    const fs::path f = tmp.file("a.gam", game);
    auto nested = [](int containers) {
        return "{\"a\": " + std::string(size_t(containers - 1), '[') +
               std::string(size_t(containers - 1), ']') + "}";
    };
    const std::pair<std::string, std::string> cases[] = {
        {"[1,2", "not JSON (unterminated array at byte 4)."},
        {"{\"a\" 1}", "not JSON (missing name separator at byte 5)."},
        {"{\"a\":1}x", "not JSON (garbage at the end of the document at byte 7)."},
        {"{\"a\":\"xx", "not JSON (unterminated string at byte 8)."},
        {"{\"a\":1,}", "not JSON (object is missing after a comma at byte 7)."},
        {"{\"a\":[1 2]}", "not JSON (missing value separator at byte 8)."},
        {"{\"a\":1.}", "not JSON (illegal number at byte 7)."},
        {"{\"a\":\"\xFF\"}", "not JSON (invalid UTF8 string at byte 6)."},
        {"{\"a\":\"\\q\"}", "not JSON (invalid escape sequence at byte 7)."},
        {"", "not JSON (illegal value at byte 0)."},
        {nested(1025), "not JSON (too deeply nested document)."},
    };
    for (const auto& [text, says] : cases) {
        SCOPED_TRACE(text.substr(0, 20));
        const fs::path s = tmp.file("s.json", std::vector<uint8_t>(text.begin(), text.end()));
        const CliResult r = runCli({"set", f.string(), "--from", s.string()});
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.err, "saveforge-cli: " + printed(s) + ": " + says + "\n");
        EXPECT_EQ(readAll(f), game);
    }
    const std::string deepest = nested(1024);
    const fs::path s = tmp.file("s.json", std::vector<uint8_t>(deepest.begin(), deepest.end()));
    const CliResult r = runCli({"set", f.string(), "--from", s.string()});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "saveforge-cli: " + printed(f) + ": Nothing was saved (the state changes nothing).\n");
}

// JSON writes one whole number in several ways; each is that number.
TEST(CliFrom, AWholeNumberInAnyFormIsThatNumber) {
    TempFolder tmp;
    const std::vector<uint8_t> game = buildSavedGame(typicalGame(2, 0));
    const fs::path expected = tmp.file("expected.gam", game);
    ASSERT_EQ(runCli({"set", expected.string(), "-q", "gold=4000"}).code, 0);
    for (const char* text : {"4000", "4000.0", "4e3", "4.0E+3"}) {
        const fs::path f = tmp.file("a.gam", game);
        const fs::path s = tmp.file("s.json", rawText(shown(f, 0), "gold", text));
        const CliResult r = runCli({"set", f.string(), "-q", "--from", s.string()});
        EXPECT_EQ(r.code, 0) << text << r.err;
        EXPECT_EQ(firstDifference(readAll(f), readAll(expected)), "equal") << text;
    }
}

TEST(CliFrom, AMissingStateFileIsBadUsage) {
    TempFolder tmp;
    const std::vector<uint8_t> game = buildSavedGame(typicalGame(2, 0));
    const fs::path f = tmp.file("a.gam", game);
    const CliResult r = runCli({"set", f.string(), "--from", (tmp / "none.json").string()});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(
        r.err.rfind("saveforge-cli: " + (tmp / "none.json").string() + ": Unable to open the file (", 0), 0u)
        << r.err;
    EXPECT_EQ(readAll(f), game);
}

// fields: one NAME<TAB>VALUES line per name, the same names in --json, and
// each range the very one set checks with.
std::vector<std::pair<std::string, std::string>> fieldLines() {
    const CliResult r = runCli({"fields"});
    EXPECT_EQ(r.code, 0) << r.err;
    std::vector<std::pair<std::string, std::string>> lines;
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);) {
        const size_t tab = line.find('\t');
        EXPECT_NE(tab, std::string::npos) << line;
        EXPECT_EQ(line.find('\t', tab + 1), std::string::npos) << line;
        lines.emplace_back(line.substr(0, tab), line.substr(tab + 1));
    }
    return lines;
}

TEST(CliFields, ListsEveryNameInBothForms) {
    const auto lines = fieldLines();
    const CliResult j = runCli({"fields", "--json"});
    ASSERT_EQ(j.code, 0);
    const QJsonArray list = QJsonDocument::fromJson(QByteArray::fromStdString(j.out)).array();
    ASSERT_EQ(size_t(list.size()), lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(list[qsizetype(i)][QStringLiteral("name")].toString().toStdString(), lines[i].first);

    std::map<std::string, std::string> byName(lines.begin(), lines.end());
    const std::map<std::string, std::string> some = {
        {"strength", "3..25"},        {"gold", "0..5000000"},
        {"sex", "Male|Female|Other"}, {"attacks", "1|2|3|4|5|1/2|1+1/2|2+1/2|3+1/2|4+1/2"},
        {"proficiency.N", "0..5"},    {"firstClassProficiency.N", "0..5"},
        {"memorized.RES", "0..15"},   {"name", "<text of at most 20 characters>"},
    };
    for (const auto& [name, values] : some)
        EXPECT_EQ(byName[name], values) << name;
    for (const char* name :
         {"areaName", "item.P", "spell+", "spell-", "classId", "racialEnemy", "animationLow"})
        EXPECT_TRUE(byName.count(name)) << name;
    EXPECT_NE(("|" + byName["item.P"] + "|").find("|RING06|"), std::string::npos);
    // Every spell of the catalog, and not its closing row.
    std::string spells;
    for (int row = 0; row < kSpellCatalogRows; ++row)
        spells += (row ? "|" : "") + std::string(spellResource(spellRow(row)));
    EXPECT_EQ(byName["spell+"], spells);
    EXPECT_EQ(byName["spell-"], spells);
    EXPECT_NE(("|" + byName["areaName"] + "|").find("|AR1807|"), std::string::npos);
    EXPECT_NE(("|" + byName["animationLow"] + "|").find("|Female Dwarf|"), std::string::npos);
}

// Each --json entry says what its line says, in its own keys, and only the
// names that take an index or have more to their value carry more.
TEST(CliFields, TheJsonFormHoldsWhatEachLineSays) {
    const auto lines = fieldLines();
    const CliResult j = runCli({"fields", "--json"});
    ASSERT_EQ(j.code, 0);
    const QJsonArray list = QJsonDocument::fromJson(QByteArray::fromStdString(j.out)).array();
    ASSERT_EQ(size_t(list.size()), lines.size());
    const std::map<std::string, int> indexed = {
        {"proficiency.N", 7}, {"firstClassProficiency.N", 7}, {"item.P", 37}};
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto& [name, values] = lines[i];
        const QJsonObject e = list[qsizetype(i)].toObject();
        QStringList keys = {QStringLiteral("name")};
        const size_t dots = values.find("..");
        if (values.rfind("<text of at most ", 0) == 0) {
            keys << QStringLiteral("maxLength");
            EXPECT_EQ(values, "<text of at most " + std::to_string(e[QStringLiteral("maxLength")].toInt()) +
                                  " characters>")
                << name;
        } else if (dots != std::string::npos && values.find('|') == std::string::npos) {
            keys << QStringLiteral("min") << QStringLiteral("max");
            EXPECT_EQ(values, std::to_string(e[QStringLiteral("min")].toInt()) + ".." +
                                  std::to_string(e[QStringLiteral("max")].toInt()))
                << name;
        } else {
            keys << QStringLiteral("texts");
            QStringList texts;
            for (const QJsonValue& t : e[QStringLiteral("texts")].toArray())
                texts << t.toString();
            EXPECT_EQ(texts.join(QLatin1Char('|')).toStdString(), values) << name;
        }
        if (const auto at = indexed.find(name); at != indexed.end()) {
            keys << QStringLiteral("indexMax");
            EXPECT_EQ(e[QStringLiteral("indexMax")].toInt(), at->second) << name;
        }
        if (name == "item.P") {
            keys << QStringLiteral("note");
            EXPECT_EQ(e[QStringLiteral("note")].toString().toStdString(),
                      "RESREF or RESREF:QTY (QTY 0..4294967295); empty to clear");
        }
        keys.sort();
        EXPECT_EQ(e.keys(), keys) << name;
    }
}

// Each listed range is the one set refuses with, one past either end, and
// each listed text is one set takes.
TEST(CliFields, AreTheRulesSetChecks) {
    TempFolder tmp;
    GameSpec g = typicalGame(2, 0);
    g.party[0].record[0x10] = 0x08; // dual-classed, so the first class is offered
    const std::vector<uint8_t> game = buildSavedGame(g);
    const fs::path f = tmp.file("a.gam", game);
    int checked = 0;
    for (const auto& [name, values] : fieldLines()) {
        const size_t dots = values.find("..");
        if (dots == std::string::npos || name.find('.') != std::string::npos) continue;
        const long lo = std::stol(values.substr(0, dots)), hi = std::stol(values.substr(dots + 2));
        const std::string text = "Please enter an integer between " + values.substr(0, dots) + " and " +
                                 values.substr(dots + 2) + ".";
        for (long v : {hi + 1, lo - 1}) {
            if (v < 0) continue;
            const CliResult r = runCli({"set", f.string(), name + "=" + std::to_string(v)});
            EXPECT_EQ(r.code, 2) << name;
            EXPECT_NE(r.err.find(name + ": " + text), std::string::npos) << r.err;
            ++checked;
        }
    }
    EXPECT_GE(checked, 25);
    for (const std::vector<std::string>& texts :
         std::vector<std::vector<std::string>>{{"classId=Fighter/Mage/Thief"},
                                               {"classId=Ranger", "racialEnemy=Ettercap"},
                                               {"attacks=4+1/2"},
                                               {"animationHigh=Mage", "animationLow=Female Halfling"},
                                               {"alignment=True Neutral"},
                                               {"areaName=AR1807"}}) {
        const fs::path copy = tmp.file("copy.gam", game);
        std::vector<std::string> args = {"set", copy.string(), "-q"};
        args.insert(args.end(), texts.begin(), texts.end());
        const CliResult r = runCli(args);
        EXPECT_EQ(r.code, 0) << texts.back() << r.err;
    }
    EXPECT_EQ(readAll(f), game);
}

} // namespace
