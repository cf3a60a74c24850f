// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliMessages.h"
#include "cli/Commands.h"
#include "cli/FileAccess.h"
#include "cli/InfoCommand.h"
#include "cli/Output.h"
#include "cli/ShowCommand.h"
#include "files/DiskFileStore.h"
#include "format/ExportedCharacter.h"
#include "format/Regions.h"
#include "format/SavedGame.h"
#include "model/CharacterEditor.h"

#include <QJsonArray>
#include <QJsonObject>

#include <memory>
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
constexpr qsizetype kShownBytes = 32;

QJsonValue orNull(const QJsonObject& o, const QString& key) {
    return o.contains(key) ? o[key] : QJsonValue(QJsonValue::Null);
}

QJsonObject change(const QString& name, const QJsonValue& a, const QJsonValue& b) {
    QJsonObject c;
    c[QStringLiteral("name")] = name;
    c[QStringLiteral("a")] = a;
    c[QStringLiteral("b")] = b;
    return c;
}

// A JSON array of objects keyed by one of their members, that member and
// the ones named in ignore left out of the comparison.
std::map<QString, QJsonObject> keyed(const QJsonArray& list, const QString& key,
                                     std::initializer_list<const char*> ignore) {
    std::map<QString, QJsonObject> m;
    for (const QJsonValue& v : list) {
        QJsonObject o = v.toObject();
        const QJsonValue k = o[key];
        o.remove(key);
        for (const char* i : ignore)
            o.remove(QLatin1String(i));
        m[k.isString() ? k.toString() : QString::number(k.toInteger())] = o;
    }
    return m;
}

void diffKeyed(const QJsonArray& a, const QJsonArray& b, const QString& key, const QString& prefix,
               std::initializer_list<const char*> ignore, QJsonArray& out) {
    const auto ma = keyed(a, key, ignore), mb = keyed(b, key, ignore);
    std::set<QString> keys;
    for (const auto& [k, v] : ma)
        keys.insert(k);
    for (const auto& [k, v] : mb)
        keys.insert(k);
    for (const QString& k : keys) {
        const auto ia = ma.find(k), ib = mb.find(k);
        const QJsonValue va = ia == ma.end() ? QJsonValue(QJsonValue::Null) : QJsonValue(ia->second);
        const QJsonValue vb = ib == mb.end() ? QJsonValue(QJsonValue::Null) : QJsonValue(ib->second);
        if (va != vb) out.append(change(prefix + k, va, vb));
    }
}

// The members of two edit states that differ, under the names set takes
// where it has one (item.P, proficiency.N, memorized.RES).
QJsonArray diffStates(const QJsonObject& a, const QJsonObject& b) {
    QJsonArray out;
    std::set<QString> keys;
    for (auto it = a.begin(); it != a.end(); ++it)
        keys.insert(it.key());
    for (auto it = b.begin(); it != b.end(); ++it)
        keys.insert(it.key());
    for (const QString& k : keys) {
        const QJsonValue va = orNull(a, k), vb = orNull(b, k);
        if (k == QLatin1String("inventory")) {
            diffKeyed(va.toArray(), vb.toArray(), QStringLiteral("position"), QStringLiteral("item."), {},
                      out);
        } else if (k == QLatin1String("knownSpells")) {
            // Slots move up when a spell is removed; only what is known, and
            // how often it is memorized, tells two characters apart.
            const auto ma = keyed(va.toArray(), QStringLiteral("resource"), {"slot"});
            const auto mb = keyed(vb.toArray(), QStringLiteral("resource"), {"slot"});
            std::set<QString> spells;
            for (const auto& [r, o] : ma)
                spells.insert(r);
            for (const auto& [r, o] : mb)
                spells.insert(r);
            for (const QString& r : spells) {
                const auto ia = ma.find(r), ib = mb.find(r);
                if (ia == ma.end() || ib == mb.end()) {
                    out.append(change(QStringLiteral("knownSpells.") + r,
                                      ia == ma.end() ? QJsonValue() : QJsonValue(ia->second),
                                      ib == mb.end() ? QJsonValue() : QJsonValue(ib->second)));
                    continue;
                }
                QJsonObject oa = ia->second, ob = ib->second;
                const QJsonValue ta = oa.take(QStringLiteral("timesMemorized"));
                const QJsonValue tb = ob.take(QStringLiteral("timesMemorized"));
                if (ta != tb) out.append(change(QStringLiteral("memorized.") + r, ta, tb));
                if (oa != ob) out.append(change(QStringLiteral("knownSpells.") + r, ia->second, ib->second));
            }
        } else if (k == QLatin1String("memorizationRows")) {
            diffKeyed(va.toArray(), vb.toArray(), QStringLiteral("row"), QStringLiteral("memorizationRows."),
                      {}, out);
        } else if (va.isArray() && vb.isArray()) {
            const QJsonArray la = va.toArray(), lb = vb.toArray();
            for (qsizetype i = 0; i < std::max(la.size(), lb.size()); ++i) {
                const QJsonValue ea = i < la.size() ? la[i] : QJsonValue();
                const QJsonValue eb = i < lb.size() ? lb[i] : QJsonValue();
                if (ea != eb) out.append(change(k + QLatin1Char('.') + QString::number(i), ea, eb));
            }
        } else if (va != vb) {
            out.append(change(k, va, vb));
        }
    }
    return out;
}

// The header fields and entry fields of info's JSON that differ; entries
// are named party.N.FIELD and nonParty.N.FIELD.
QJsonArray diffLayouts(const QJsonObject& a, const QJsonObject& b) {
    QJsonArray out;
    for (auto it = a.begin(); it != a.end(); ++it) {
        const QString& k = it.key();
        const QJsonValue vb = orNull(b, k);
        if (!it.value().isArray()) {
            if (it.value() != vb) out.append(change(k, it.value(), vb));
            continue;
        }
        const QJsonArray la = it.value().toArray(), lb = vb.toArray();
        for (qsizetype i = 0; i < std::max(la.size(), lb.size()); ++i) {
            const QJsonObject ea = i < la.size() ? la[i].toObject() : QJsonObject();
            const QJsonObject eb = i < lb.size() ? lb[i].toObject() : QJsonObject();
            std::set<QString> fields;
            for (auto f = ea.begin(); f != ea.end(); ++f)
                fields.insert(f.key());
            for (auto f = eb.begin(); f != eb.end(); ++f)
                fields.insert(f.key());
            for (const QString& f : fields)
                if (orNull(ea, f) != orNull(eb, f))
                    out.append(change(QStringLiteral("%1.%2.%3").arg(k).arg(i).arg(f), orNull(ea, f),
                                      orNull(eb, f)));
        }
    }
    return out;
}

// A stretch of a file that the editor carries without looking inside, and
// the byte ranges within it that the editor does read (left out here).
struct FilePart {
    QString name;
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

QString hex(Bytes b) {
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size())).toHex());
}

// Region i of both files: the runs of differing bytes, or the sizes when
// they differ in length (then the common start is compared too).
void diffRegion(Bytes fa, const FilePart& ra, Bytes fb, const FilePart& rb, QJsonArray& out) {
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
        QJsonObject o;
        o[QStringLiteral("region")] = ra.name;
        o[QStringLiteral("offsetA")] = qint64(ra.offset + i);
        o[QStringLiteral("offsetB")] = qint64(rb.offset + i);
        o[QStringLiteral("length")] = qint64(j - i);
        const size_t shown = std::min<size_t>(j - i, kShownBytes);
        o[QStringLiteral("a")] = hex(fa.subspan(ra.offset + i, shown));
        o[QStringLiteral("b")] = hex(fb.subspan(rb.offset + i, shown));
        out.append(o);
        i = j;
    }
    if (ra.size != rb.size) {
        QJsonObject o;
        o[QStringLiteral("region")] = ra.name;
        o[QStringLiteral("offsetA")] = qint64(ra.offset);
        o[QStringLiteral("offsetB")] = qint64(rb.offset);
        o[QStringLiteral("lengthA")] = qint64(ra.size);
        o[QStringLiteral("lengthB")] = qint64(rb.size);
        out.append(o);
    }
}

// The parts of a checked file that no member, header field or entry field
// covers. The party records are decoded and compared member by member.
std::vector<FilePart> uninterpretedRegions(Bytes image, bool exported) {
    std::vector<FilePart> regions;
    if (exported) {
        ExportedCharacterFileView f(image);
        regions.push_back({QStringLiteral("header"), 0, kExportHeaderSize,
                           fieldsOf(exportHeaderLayout(), interpretedField)});
        const size_t end = size_t(f.exportRecordOffset()) + f.exportRecordSize();
        regions.push_back({QStringLiteral("after the record"), end, image.size() - end, {}});
        return regions;
    }
    GameHeaderView h(image);
    regions.push_back(
        {QStringLiteral("header"), 0, kGameHeaderSize, fieldsOf(gameHeaderLayout(), interpretedField)});
    const auto partyFields = fieldsOf(partyEntryLayout(), interpretedField);
    const auto nonPartyFields = fieldsOf(partyEntryLayout(), structuralField);
    for (uint32_t i = 0; i < h.partyCount(); ++i)
        regions.push_back({QStringLiteral("party.%1 entry").arg(i), kPartyListOffset + i * kPartyEntrySize,
                           kPartyEntrySize, partyFields});
    for (uint32_t i = 0; i < h.nonPartyCount(); ++i) {
        regions.push_back({QStringLiteral("nonParty.%1 entry").arg(i),
                           h.nonPartyOffset() + i * kPartyEntrySize, kPartyEntrySize, nonPartyFields});
        PartyEntryView e(partyEntryBytes(image, int(i), true));
        regions.push_back(
            {QStringLiteral("nonParty.%1 record").arg(i), e.recordOffset(), e.recordSize(), {}});
    }
    regions.push_back({QStringLiteral("tail"), h.tailOffset(), image.size() - h.tailOffset(), {}});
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

QString diffHelp() {
    return QLatin1String(kUsage) +
           QStringLiteral(
               "\nCompares two saved games, or two exported characters, as the editor reads them and\n"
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
    if (parsed.positional.size() != 2)
        return usageError(QStringLiteral("diff takes two files."), QLatin1String(kUsage));

    OpenFile a, b;
    a.path = pathArg(parsed.positional[0]);
    b.path = pathArg(parsed.positional[1]);
    const bool exported = isExportedCharacterPath(a.path);
    if (exported != isExportedCharacterPath(b.path)) {
        err(QStringLiteral("saveforge-cli: %1 and %2 are not of the same kind (a saved game and an exported "
                           "character).\n")
                .arg(fromPath(a.path), fromPath(b.path)));
        return kDiffTrouble;
    }
    if (!openFile(a, exported) || !openFile(b, exported)) return kDiffTrouble;

    QJsonObject result;
    result[QStringLiteral("a")] = parsed.positional[0];
    result[QStringLiteral("b")] = parsed.positional[1];
    result[QStringLiteral("kind")] =
        exported ? QStringLiteral("exported-character") : QStringLiteral("saved-game");

    QJsonObject layoutA = exported ? exportedCharacterInfo(a.bytes) : savedGameInfo(a.bytes);
    QJsonObject layoutB = exported ? exportedCharacterInfo(b.bytes) : savedGameInfo(b.bytes);
    const QJsonArray header = diffLayouts(layoutA, layoutB);

    QJsonArray members;
    const int count = std::max(a.doc->characterCount(), b.doc->characterCount());
    for (int m = 0; m < count; ++m) {
        QJsonObject states[2];
        QJsonValue names[2];
        OpenFile* both[2] = {&a, &b};
        for (int side = 0; side < 2; ++side) {
            OpenFile& f = *both[side];
            if (m >= f.doc->characterCount()) continue;
            NullForm form;
            CharacterEditor editor(*f.doc, form);
            if (!editor.DecodeCharacter(m)) return kDiffTrouble;
            states[side] = stateJson(editor.state, !exported);
            states[side][QStringLiteral("name")] = fromGame(f.doc->characterName(m));
            names[side] = fromGame(f.doc->characterName(m));
        }
        const QJsonArray differences = diffStates(states[0], states[1]);
        if (differences.isEmpty()) continue;
        QJsonObject o;
        o[QStringLiteral("member")] = m;
        o[QStringLiteral("nameA")] = names[0];
        o[QStringLiteral("nameB")] = names[1];
        o[QStringLiteral("differences")] = differences;
        members.append(o);
    }

    QJsonArray bytes;
    const std::vector<FilePart> ra = uninterpretedRegions(a.bytes, exported);
    const std::vector<FilePart> rb = uninterpretedRegions(b.bytes, exported);
    for (const FilePart& r : ra) {
        auto other = std::find_if(rb.begin(), rb.end(), [&](const FilePart& x) { return x.name == r.name; });
        if (other == rb.end()) {
            QJsonObject o;
            o[QStringLiteral("region")] = r.name;
            o[QStringLiteral("offsetA")] = qint64(r.offset);
            o[QStringLiteral("lengthA")] = qint64(r.size);
            o[QStringLiteral("lengthB")] = QJsonValue::Null;
            bytes.append(o);
            continue;
        }
        diffRegion(a.bytes, r, b.bytes, *other, bytes);
    }
    for (const FilePart& r : rb) {
        if (std::any_of(ra.begin(), ra.end(), [&](const FilePart& x) { return x.name == r.name; })) continue;
        QJsonObject o;
        o[QStringLiteral("region")] = r.name;
        o[QStringLiteral("offsetB")] = qint64(r.offset);
        o[QStringLiteral("lengthA")] = QJsonValue::Null;
        o[QStringLiteral("lengthB")] = qint64(r.size);
        bytes.append(o);
    }

    const bool equal = header.isEmpty() && members.isEmpty() && bytes.isEmpty();
    result[QStringLiteral("equal")] = equal;
    result[QStringLiteral("header")] = header;
    result[QStringLiteral("members")] = members;
    result[QStringLiteral("bytes")] = bytes;
    if (!parsed.isSet(kQuietOption)) printJson(QJsonDocument(result));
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
