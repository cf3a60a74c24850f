// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/FromState.h"

#include "catalog/ItemCatalog.h"
#include "cli/CliMessages.h"
#include "cli/Output.h"
#include "cli/ShowCommand.h"
#include "files/RegularFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLocale>
#include <QVariant>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <map>

namespace wh::cli {

namespace {

// A state file is small; anything near this is not one.
constexpr uint64_t kMaxStateFileSize = 16 * 1024 * 1024;

// Keys show prints that are the file's, not the member's, or that follow
// from other members and change with them.
const char* const kNotMembers[] = {"file",
                                   "member",
                                   "recordLengthDisagreements",
                                   "dualClassEnabled",
                                   "memorizationRowCount",
                                   "memorizationRows"};
const QString kTextSuffix = QStringLiteral("Text");
const QString kMemorizedPrefix = QStringLiteral("memorized.");

bool notAMember(const QString& key) {
    for (const char* k : kNotMembers)
        if (key == QLatin1String(k)) return true;
    return false;
}

// A value as an assignment's text, so the field's own check sees what the
// command line would: texts as they are, a whole number within 64 bits in
// decimal. The parser keeps any other number (a fraction, one past 64 bits)
// as a double, which a conversion to an integer would turn into 0: it keeps
// a form the field refuses, as it refuses the typed text.
std::optional<QString> valueText(const QJsonValue& v) {
    if (v.isString()) return v.toString();
    if (!v.isDouble()) return std::nullopt;
    const QVariant number = v.toVariant();
    if (number.typeId() == QMetaType::LongLong) return QString::number(number.toLongLong());
    const double d = v.toDouble();
    // Past 64 bits a whole number is still a number, too large for any field.
    if (std::trunc(d) == d) return QString::number(d, 'f', 0);
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

// The member of an inventory or spell entry as its assignment's text: a
// missing one is 0, as the entries show prints always hold it.
std::optional<QString> entryNumber(const QJsonObject& entry, const char* key) {
    const QJsonValue v = entry[QLatin1String(key)];
    if (v.isUndefined()) return QStringLiteral("0");
    return valueText(v);
}

bool hasQuantity(const QString& resource) {
    const std::string r = resource.toUpper().toStdString();
    if (r.size() < 3) return false;
    const auto row =
        findItem(std::string_view(r).substr(0, r.size() - 2), std::string_view(r).substr(r.size() - 2));
    return row && itemRow(*row).hasQuantity == 1;
}

class Applier {
public:
    Applier(StateEditor& edits, const CharacterEditState& live, bool savedGame)
        : edits_(edits), live_(live), savedGame_(savedGame) {}

    // NAME=VALUE through the same parse and checks as the command line's.
    std::optional<QString> assign(const QString& arg) {
        Assignment a;
        if (auto bad = parseAssignment(arg, a)) return bad;
        return edits_.apply(a);
    }

    QJsonObject now() const { return stateJson(live_, savedGame_); }

    std::optional<QString> scalars(const QJsonObject& wanted, const QStringList& order) {
        for (const QString& key : order) {
            if (!wanted.contains(key)) continue;
            const QJsonObject current = now();
            const QJsonValue want = wanted[key];
            if (want != current[key]) {
                const auto text = valueText(want);
                if (!text) return key + QLatin1String(": takes a number or a text.");
                if (auto bad = assign(key + QLatin1Char('=') + *text)) return bad;
                continue;
            }
            // The code is as it was: an edited text says what is wanted.
            const QString textKey = key + kTextSuffix;
            if (!wanted.contains(textKey) || wanted[textKey] == current[textKey]) continue;
            if (!wanted[textKey].isString()) return textKey + QLatin1String(": takes a text.");
            if (auto bad = assign(key + QLatin1Char('=') + wanted[textKey].toString())) return bad;
        }
        return std::nullopt;
    }

    std::optional<QString> array(const QJsonObject& wanted, const QString& key) {
        if (!wanted.contains(key)) return std::nullopt;
        const QJsonArray want = wanted[key].toArray();
        const QJsonArray current = now()[key].toArray();
        for (qsizetype i = 0; i < want.size(); ++i) {
            if (i < current.size() && want[i] == current[i]) continue;
            const auto text = valueText(want[i]);
            if (!text) return QStringLiteral("%1.%2: takes a number.").arg(key).arg(i);
            if (auto bad = assign(QStringLiteral("%1.%2=%3").arg(key).arg(i).arg(*text))) return bad;
        }
        return std::nullopt;
    }

    std::optional<QString> inventory(const QJsonObject& wanted) {
        if (!wanted.contains(QStringLiteral("inventory"))) return std::nullopt;
        struct Wanted {
            QString resource, quantity;
        };
        std::map<int, Wanted> want;
        std::map<int, QJsonObject> current;
        for (const QJsonValue& v : wanted[QStringLiteral("inventory")].toArray()) {
            if (!v.isObject()) return QStringLiteral("inventory: each entry takes an object.");
            const QJsonObject slot = v.toObject();
            // The position through the same check as item.P's.
            const auto position = valueText(slot[QStringLiteral("position")]);
            if (!position) return QStringLiteral("inventory: each entry takes a position.");
            Assignment a;
            if (auto bad = parseAssignment(QStringLiteral("item.%1=").arg(*position), a)) return bad;
            const QString label = a.target;
            const QJsonValue resource = slot[QStringLiteral("resource")];
            if (!resource.isString()) return label + QLatin1String(": the resource takes a text.");
            const auto quantity = entryNumber(slot, "quantity");
            if (!quantity) return label + QLatin1String(": the quantity takes a number.");
            want[label.mid(5).toInt()] = {resource.toString(), *quantity};
        }
        for (const QJsonValue& v : now()[QStringLiteral("inventory")].toArray())
            current[v[QStringLiteral("position")].toInt()] = v.toObject();
        for (const auto& [p, slot] : current)
            if (!want.count(p))
                if (auto bad = assign(QStringLiteral("item.%1=").arg(p))) return bad;
        for (const auto& [p, slot] : want) {
            const auto it = current.find(p);
            if (it != current.end() &&
                it->second[QStringLiteral("resource")].toString().compare(slot.resource,
                                                                          Qt::CaseInsensitive) == 0 &&
                QString::number(it->second[QStringLiteral("quantity")].toInteger()) == slot.quantity)
                continue;
            QString arg = QStringLiteral("item.%1=%2").arg(p).arg(slot.resource);
            if (slot.quantity != QLatin1String("0") || hasQuantity(slot.resource))
                arg += QLatin1Char(':') + slot.quantity;
            if (auto bad = assign(arg)) return bad;
        }
        return std::nullopt;
    }

    std::optional<QString> spells(const QJsonObject& wanted) {
        if (!wanted.contains(QStringLiteral("knownSpells"))) return std::nullopt;
        // By resource: the memorized count as its assignment's text.
        auto byResource = [](const QJsonArray& list,
                             std::map<QString, QString>& m) -> std::optional<QString> {
            for (const QJsonValue& v : list) {
                if (!v.isObject()) return QStringLiteral("knownSpells: each entry takes an object.");
                const QJsonValue resource = v[QStringLiteral("resource")];
                if (!resource.isString()) return QStringLiteral("knownSpells: each resource takes a text.");
                const QString r = resource.toString().toUpper();
                const auto times = entryNumber(v.toObject(), "timesMemorized");
                if (!times) return kMemorizedPrefix + r + QLatin1String(": takes a number.");
                m[r] = *times;
            }
            return std::nullopt;
        };
        std::map<QString, QString> want, current, after;
        if (auto bad = byResource(wanted[QStringLiteral("knownSpells")].toArray(), want)) return bad;
        byResource(now()[QStringLiteral("knownSpells")].toArray(), current);
        // Removals first, so the additions find free slots.
        for (const auto& [r, n] : current)
            if (!want.count(r))
                if (auto bad = assign(QStringLiteral("spell-=") + r)) return bad;
        for (const auto& [r, n] : want)
            if (!current.count(r))
                if (auto bad = assign(QStringLiteral("spell+=") + r)) return bad;
        byResource(now()[QStringLiteral("knownSpells")].toArray(), after);
        for (const auto& [r, n] : want) {
            const auto it = after.find(r);
            if (it != after.end() && it->second == n) continue;
            if (auto bad = assign(kMemorizedPrefix + r + QLatin1Char('=') + n)) return bad;
        }
        return std::nullopt;
    }

private:
    StateEditor& edits_;
    const CharacterEditState& live_;
    bool savedGame_;
};

// "-": standard input, whatever it is (a pipe has no size to check first),
// read up to one byte past the limit.
ReadResult readInput(uint64_t maxSize, std::vector<uint8_t>& bytes) {
    bytes.clear();
    char buffer[1 << 16];
    for (;;) {
        const size_t n = std::fread(buffer, 1, sizeof buffer, stdin);
        if (n == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
        if (bytes.size() > maxSize) {
            bytes.clear();
            return {ReadFault::TooLarge, EFBIG};
        }
    }
    if (std::ferror(stdin)) {
        bytes.clear();
        return {ReadFault::ReadFailed, EIO};
    }
    return {};
}

} // namespace

std::optional<QJsonObject> readStateFile(const QString& path) {
    std::vector<uint8_t> bytes;
    const bool fromInput = path == QLatin1String("-");
    const ReadResult r = fromInput ? readInput(kMaxStateFileSize, bytes)
                                   : readRegularFile(pathArg(path), kMaxStateFileSize, bytes);
    const std::string where = fromInput ? std::string("standard input") : pathArg(path);
    if (!r.ok()) {
        complainAbout(
            where,
            QStringLiteral("Unable to open the file (%1).").arg(QString::fromLocal8Bit(describeRead(r))));
        return std::nullopt;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(
        QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())), &error);
    if (error.error != QJsonParseError::NoError) {
        complainAbout(where,
                      QStringLiteral("not JSON (%1 at byte %2).").arg(error.errorString()).arg(error.offset));
        return std::nullopt;
    }
    if (!doc.isObject()) {
        complainAbout(where, QStringLiteral("not the object show prints."));
        return std::nullopt;
    }
    return doc.object();
}

std::optional<QString> applyState(const QJsonObject& wanted, StateEditor& edits,
                                  const CharacterEditState& live, bool savedGame,
                                  const QString& currentName) {
    Applier applier(edits, live, savedGame);

    // Scalars in the order that lets each rule see the class it depends on
    // (classId before mageSpecialty and racialEnemy); every other key the
    // state file holds comes after, so a misspelt one is refused by name.
    QStringList order;
    for (const SettableName& n : settableNames())
        if (!n.name.contains(QLatin1Char('.')) && !n.name.endsWith(QLatin1Char('+')) &&
            !n.name.endsWith(QLatin1Char('-')) && n.name != QLatin1String("name"))
            order << n.name;
    if (order.removeAll(QStringLiteral("classId"))) order.prepend(QStringLiteral("classId"));
    const QJsonObject shown = applier.now();
    for (auto it = wanted.begin(); it != wanted.end(); ++it) {
        const QString& k = it.key();
        if (order.contains(k) || notAMember(k) || it.value().isArray() || k == QLatin1String("name"))
            continue;
        if (k.endsWith(kTextSuffix) && shown.contains(k)) continue;
        order << k;
    }

    if (auto bad = applier.scalars(wanted, order)) return bad;
    for (const char* key : {"proficiency", "firstClassProficiency"})
        if (auto bad = applier.array(wanted, QLatin1String(key))) return bad;
    if (wanted.contains(QStringLiteral("name")) && !wanted[QStringLiteral("name")].isString())
        return QStringLiteral("name: takes a text.");
    if (wanted.contains(QStringLiteral("name")) && wanted[QStringLiteral("name")].toString() != currentName)
        if (auto bad = applier.assign(QStringLiteral("name=") + wanted[QStringLiteral("name")].toString()))
            return bad;
    if (auto bad = applier.inventory(wanted)) return bad;
    return applier.spells(wanted);
}

} // namespace wh::cli
