// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliMessages.h"
#include "cli/Commands.h"
#include "cli/FileAccess.h"
#include "cli/InfoCommand.h"
#include "cli/JsonWriter.h"
#include "cli/Output.h"
#include "cli/ShowCommand.h"
#include "files/DiskFileStore.h"
#include "format/ExportedCharacter.h"
#include "format/Regions.h"
#include "format/SavedGame.h"
#include "model/CharacterEditor.h"

#include <algorithm>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

namespace wh::cli {

namespace {

constexpr const char* kUsage = "Usage: saveforge-cli diff FILE_A FILE_B [--quiet]\n";

// As diff(1): 0 the same, 1 different, 2 trouble.
constexpr int kDiffEqual = 0;
constexpr int kDiffDifferent = 1;
constexpr int kDiffTrouble = 2;

// At most this many bytes of a differing range are shown in hex.
constexpr size_t kShownBytes = 32;

// What info and show print, read back as values to compare. Texts are the
// bytes they print (game text as UTF-8, paths as the file system has them);
// object members in the byte order of their keys, which for these names,
// all ASCII or Latin-1, is the order the output has always had.
using Json = nlohmann::json;

Json valueOf(const JsonWriter& w) {
    return Json::parse(w.text());
}

void write(JsonWriter& w, const Json& v) {
    switch (v.type()) {
    case Json::value_t::boolean:
        return w.boolean(v.get<bool>());
    case Json::value_t::number_integer:
        return w.number(v.get<int64_t>());
    case Json::value_t::number_unsigned:
        return w.number(int64_t(v.get<uint64_t>()));
    case Json::value_t::string:
        return w.utf8(v.get_ref<const std::string&>());
    case Json::value_t::array:
        w.beginArray();
        for (const Json& e : v)
            write(w, e);
        return w.endArray();
    case Json::value_t::object:
        w.beginObject();
        for (const auto& [k, e] : v.items()) {
            w.key(k);
            write(w, e);
        }
        return w.endObject();
    default:
        return w.null();
    }
}

Json orNull(const Json& o, const std::string& key) {
    if (!o.is_object()) return nullptr;
    const auto it = o.find(key);
    return it == o.end() ? Json() : *it;
}

// An array's elements, and an object's members; none for anything else.
Json arrayOf(const Json& v) {
    return v.is_array() ? v : Json::array();
}
Json objectOf(const Json& v) {
    return v.is_object() ? v : Json::object();
}

Json change(const std::string& name, const Json& a, const Json& b) {
    return Json{{"name", name}, {"a", a}, {"b", b}};
}

// A JSON array of objects keyed by one of their members, that member and
// the ones named in ignore left out of the comparison.
std::map<std::string, Json> keyed(const Json& list, const std::string& key,
                                  std::initializer_list<const char*> ignore) {
    std::map<std::string, Json> m;
    for (const Json& v : arrayOf(list)) {
        Json o = objectOf(v);
        const Json k = orNull(o, key);
        o.erase(key);
        for (const char* i : ignore)
            o.erase(i);
        m[k.is_string() ? k.get<std::string>() : std::to_string(k.is_number() ? k.get<int64_t>() : 0)] = o;
    }
    return m;
}

void diffKeyed(const Json& a, const Json& b, const std::string& key, const std::string& prefix,
               std::initializer_list<const char*> ignore, Json& out) {
    const auto ma = keyed(a, key, ignore), mb = keyed(b, key, ignore);
    std::set<std::string> keys;
    for (const auto& [k, v] : ma)
        keys.insert(k);
    for (const auto& [k, v] : mb)
        keys.insert(k);
    for (const std::string& k : keys) {
        const auto ia = ma.find(k), ib = mb.find(k);
        const Json va = ia == ma.end() ? Json() : ia->second;
        const Json vb = ib == mb.end() ? Json() : ib->second;
        if (va != vb) out.push_back(change(prefix + k, va, vb));
    }
}

std::set<std::string> keysOf(const Json& a, const Json& b) {
    std::set<std::string> keys;
    for (const Json* o : {&a, &b})
        if (o->is_object())
            for (const auto& [k, v] : o->items())
                keys.insert(k);
    return keys;
}

// The members of two edit states that differ, under the names set takes
// where it has one (item.P, proficiency.N, memorized.RES).
Json diffStates(const Json& a, const Json& b) {
    Json out = Json::array();
    for (const std::string& k : keysOf(a, b)) {
        const Json va = orNull(a, k), vb = orNull(b, k);
        if (k == "inventory") {
            diffKeyed(va, vb, "position", "item.", {}, out);
        } else if (k == "knownSpells") {
            // Slots move up when a spell is removed; only what is known, and
            // how often it is memorized, tells two characters apart.
            const auto ma = keyed(va, "resource", {"slot"});
            const auto mb = keyed(vb, "resource", {"slot"});
            std::set<std::string> spells;
            for (const auto& [r, o] : ma)
                spells.insert(r);
            for (const auto& [r, o] : mb)
                spells.insert(r);
            for (const std::string& r : spells) {
                const auto ia = ma.find(r), ib = mb.find(r);
                if (ia == ma.end() || ib == mb.end()) {
                    out.push_back(change("knownSpells." + r, ia == ma.end() ? Json() : ia->second,
                                         ib == mb.end() ? Json() : ib->second));
                    continue;
                }
                Json oa = ia->second, ob = ib->second;
                const Json ta = orNull(oa, "timesMemorized"), tb = orNull(ob, "timesMemorized");
                oa.erase("timesMemorized");
                ob.erase("timesMemorized");
                if (ta != tb) out.push_back(change("memorized." + r, ta, tb));
                if (oa != ob) out.push_back(change("knownSpells." + r, ia->second, ib->second));
            }
        } else if (k == "memorizationRows") {
            diffKeyed(va, vb, "row", "memorizationRows.", {}, out);
        } else if (va.is_array() && vb.is_array()) {
            for (size_t i = 0; i < std::max(va.size(), vb.size()); ++i) {
                const Json ea = i < va.size() ? va[i] : Json();
                const Json eb = i < vb.size() ? vb[i] : Json();
                if (ea != eb) out.push_back(change(k + '.' + std::to_string(i), ea, eb));
            }
        } else if (va != vb) {
            out.push_back(change(k, va, vb));
        }
    }
    return out;
}

// The header fields and entry fields of info's JSON that differ; entries
// are named party.N.FIELD and nonParty.N.FIELD.
Json diffLayouts(const Json& a, const Json& b) {
    Json out = Json::array();
    for (const auto& [k, va] : a.items()) {
        const Json vb = orNull(b, k);
        if (!va.is_array()) {
            if (va != vb) out.push_back(change(k, va, vb));
            continue;
        }
        const Json lb = arrayOf(vb);
        for (size_t i = 0; i < std::max(va.size(), lb.size()); ++i) {
            const Json ea = i < va.size() ? objectOf(va[i]) : Json::object();
            const Json eb = i < lb.size() ? objectOf(lb[i]) : Json::object();
            for (const std::string& f : keysOf(ea, eb))
                if (orNull(ea, f) != orNull(eb, f))
                    out.push_back(
                        change(k + '.' + std::to_string(i) + '.' + f, orNull(ea, f), orNull(eb, f)));
        }
    }
    return out;
}

// A stretch of a file that the editor carries without looking inside, and
// the byte ranges within it that the editor does read (left out here).
struct FilePart {
    std::string name;
    size_t offset = 0, size = 0;
    std::vector<std::pair<size_t, size_t>> interpreted; // [from, to) within the part
};

// The [from, to) of each field of the layout that picked accepts.
std::vector<std::pair<size_t, size_t>> fieldsOf(const Layout& layout, bool (*picked)(const FieldRegion&)) {
    std::vector<std::pair<size_t, size_t>> out;
    for (const FieldRegion& r : layout.regions)
        if (picked(r)) out.push_back({r.offset, r.offset + r.size});
    return out;
}
bool interpretedField(const FieldRegion& r) {
    return r.interpreted;
}
// A non-party entry is only moved: the writer rewrites its record's
// position and size, and carries the rest.
bool structuralField(const FieldRegion& r) {
    return r.structural;
}

std::string hex(Bytes b) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string t;
    for (uint8_t c : b) {
        t += kDigits[c >> 4];
        t += kDigits[c & 0xF];
    }
    return t;
}

// Region i of both files: the runs of differing bytes, or the sizes when
// they differ in length (then the common start is compared too).
void diffRegion(Bytes fa, const FilePart& ra, Bytes fb, const FilePart& rb, Json& out) {
    auto interpreted = [&](size_t i) {
        for (const auto& [from, to] : ra.interpreted)
            if (i >= from && i < to) return true;
        return false;
    };
    const size_t n = std::min(ra.size, rb.size);
    for (size_t i = 0; i < n;) {
        if (interpreted(i) || fa[ra.offset + i] == fb[rb.offset + i]) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < n && !interpreted(j) && fa[ra.offset + j] != fb[rb.offset + j])
            ++j;
        const size_t shown = std::min<size_t>(j - i, kShownBytes);
        out.push_back(Json{{"region", ra.name},
                           {"offsetA", ra.offset + i},
                           {"offsetB", rb.offset + i},
                           {"length", j - i},
                           {"a", hex(fa.subspan(ra.offset + i, shown))},
                           {"b", hex(fb.subspan(rb.offset + i, shown))}});
        i = j;
    }
    if (ra.size != rb.size) {
        out.push_back(Json{{"region", ra.name},
                           {"offsetA", ra.offset},
                           {"offsetB", rb.offset},
                           {"lengthA", ra.size},
                           {"lengthB", rb.size}});
    }
}

// The parts of a checked file that no member, header field or entry field
// covers. The party records are decoded and compared member by member.
std::vector<FilePart> uninterpretedRegions(Bytes image, bool exported) {
    std::vector<FilePart> regions;
    if (exported) {
        ExportedCharacterFileView f(image);
        regions.push_back({"header", 0, kExportHeaderSize, fieldsOf(exportHeaderLayout(), interpretedField)});
        const size_t end = size_t(f.exportRecordOffset()) + f.exportRecordSize();
        regions.push_back({"after the record", end, image.size() - end, {}});
        return regions;
    }
    GameHeaderView h(image);
    regions.push_back({"header", 0, kGameHeaderSize, fieldsOf(gameHeaderLayout(), interpretedField)});
    const auto partyFields = fieldsOf(partyEntryLayout(), interpretedField);
    const auto nonPartyFields = fieldsOf(partyEntryLayout(), structuralField);
    for (uint32_t i = 0; i < h.partyCount(); ++i)
        regions.push_back({"party." + std::to_string(i) + " entry", kPartyListOffset + i * kPartyEntrySize,
                           kPartyEntrySize, partyFields});
    for (uint32_t i = 0; i < h.nonPartyCount(); ++i) {
        regions.push_back({"nonParty." + std::to_string(i) + " entry",
                           h.nonPartyOffset() + i * kPartyEntrySize, kPartyEntrySize, nonPartyFields});
        PartyEntryView e(partyEntryBytes(image, int(i), true));
        regions.push_back(
            {"nonParty." + std::to_string(i) + " record", e.recordOffset(), e.recordSize(), {}});
    }
    regions.push_back({"tail", h.tailOffset(), image.size() - h.tailOffset(), {}});
    return regions;
}

struct OpenFile {
    std::string path;
    std::vector<uint8_t> bytes;
    ReadOnceStore files;
    std::unique_ptr<CliMessages> messages;
    CliHost host;
    std::unique_ptr<CWHEditDoc> doc;
};

bool openFile(OpenFile& f, bool exported) {
    const auto bytes = readCheckedFile(f.path, exported);
    if (!bytes) return false;
    f.bytes = *bytes;
    // Nothing is written, so the record-length question is answered Yes.
    f.messages = std::make_unique<CliMessages>(f.path, CliMessages::YesNo::AnswerYesSilently, false);
    f.doc = std::make_unique<CWHEditDoc>(f.files, *f.messages, &f.host);
    return openDocument(*f.doc, f.files, f.path);
}

std::string diffHelp() {
    return std::string(kUsage) +
           ("\nCompares two saved games, or two exported characters, as the editor reads them and\n"
            "prints the differences as JSON. Exit 0 when there are none, 1 when there are some,\n"
            "2 on trouble (a file that does not open, two files of different kinds, a member\n"
            "that does not decode), as diff does. Nothing is written. Either FILE may be -,\n"
            "standard input.\n\n"
            "JSON: {\"a\": FILE_A, \"b\": FILE_B, \"kind\", \"equal\",\n"
            "  \"header\": [{\"name\", \"a\", \"b\"}]  the fields of info's JSON that differ; entry\n"
            "      fields as party.N.FIELD and nonParty.N.FIELD,\n"
            "  \"members\": [{\"member\", \"nameA\", \"nameB\", \"differences\": [{\"name\", \"a\", "
            "\"b\"}]}]\n"
            "      each party member present in either file whose edit state (as show prints\n"
            "      it) differs: scalar members by their name, proficiency.N, item.P (the\n"
            "      inventory position, null when empty), knownSpells.RES (null when not known),\n"
            "      memorized.RES, memorizationRows.R, and the party location (areaName,\n"
            "      positionX, positionY); a member only one file has shows null for the other,\n"
            "  \"bytes\": [{\"region\", \"offsetA\", \"offsetB\", \"length\", \"a\", \"b\"}]  runs of "
            "bytes\n"
            "      the editor does not interpret that differ (a and b: up to 32 bytes in hex),\n"
            "      or {\"region\", \"offsetA\", \"offsetB\", \"lengthA\", \"lengthB\"} when a region's\n"
            "      length differs; regions: header, party.N entry, nonParty.N entry,\n"
            "      nonParty.N record, tail (saved games), header, after the record (exported\n"
            "      characters)}\n\n"
            "Options:\n"
            "  -q, --quiet  print no JSON; the exit code says whether the files differ\n"
            "  --json       accepted; the output is JSON already\n");
}

int runDiff(const Arguments& parsed) {
    if (parsed.positional.size() != 2) return usageError("diff takes two files.", kUsage);

    OpenFile a, b;
    a.path = parsed.positional[0];
    b.path = parsed.positional[1];
    const bool exported = isExportedCharacterPath(a.path);
    if (exported != isExportedCharacterPath(b.path)) {
        err("saveforge-cli: " + shown(a.path) + " and " + shown(b.path) +
            " are not of the same kind (a saved game and an exported character).\n");
        return kDiffTrouble;
    }
    if (!openFile(a, exported) || !openFile(b, exported)) return kDiffTrouble;

    Json result = Json::object();
    result["a"] = a.path;
    result["b"] = b.path;
    result["kind"] = exported ? "exported-character" : "saved-game";

    JsonWriter layoutA, layoutB;
    writeLayout(layoutA, a.bytes, exported);
    writeLayout(layoutB, b.bytes, exported);
    const Json header = diffLayouts(valueOf(layoutA), valueOf(layoutB));

    Json members = Json::array();
    const int count = std::max(a.doc->characterCount(), b.doc->characterCount());
    for (int m = 0; m < count; ++m) {
        Json states[2], names[2];
        OpenFile* both[2] = {&a, &b};
        for (int side = 0; side < 2; ++side) {
            OpenFile& f = *both[side];
            if (m >= f.doc->characterCount()) continue;
            NullForm form;
            CharacterEditor editor(*f.doc, form);
            if (!editor.DecodeCharacter(m)) return kDiffTrouble;
            JsonWriter state;
            state.beginObject();
            writeState(state, editor.state, !exported);
            state.endObject();
            states[side] = valueOf(state);
            states[side]["name"] = fromGame(f.doc->characterName(m));
            names[side] = fromGame(f.doc->characterName(m));
        }
        const Json differences = diffStates(states[0], states[1]);
        if (differences.empty()) continue;
        members.push_back(
            Json{{"member", m}, {"nameA", names[0]}, {"nameB", names[1]}, {"differences", differences}});
    }

    Json bytes = Json::array();
    const std::vector<FilePart> ra = uninterpretedRegions(a.bytes, exported);
    const std::vector<FilePart> rb = uninterpretedRegions(b.bytes, exported);
    for (const FilePart& r : ra) {
        auto other = std::find_if(rb.begin(), rb.end(), [&](const FilePart& x) { return x.name == r.name; });
        if (other == rb.end()) {
            bytes.push_back(
                Json{{"region", r.name}, {"offsetA", r.offset}, {"lengthA", r.size}, {"lengthB", nullptr}});
            continue;
        }
        diffRegion(a.bytes, r, b.bytes, *other, bytes);
    }
    for (const FilePart& r : rb) {
        if (std::any_of(ra.begin(), ra.end(), [&](const FilePart& x) { return x.name == r.name; })) continue;
        bytes.push_back(
            Json{{"region", r.name}, {"offsetB", r.offset}, {"lengthA", nullptr}, {"lengthB", r.size}});
    }

    const bool equal = header.empty() && members.empty() && bytes.empty();
    result["equal"] = equal;
    result["header"] = header;
    result["members"] = members;
    result["bytes"] = bytes;
    if (!parsed.isSet(kQuietOption)) {
        JsonWriter w;
        write(w, result);
        w.print();
    }
    return equal ? kDiffEqual : kDiffDifferent;
}

} // namespace

const Command& diffCommand() {
    static const Command command{
        .name = "diff",
        .summary = "the differences of two files, member by member (JSON)",
        .usage = kUsage,
        .help = diffHelp,
        .options = {kQuietOption, kJsonOption},
        .run = runDiff,
        .troubleExit = kDiffTrouble,
    };
    return command;
}

} // namespace wh::cli
