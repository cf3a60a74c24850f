#include "cli/FromState.h"

#include "cli/CliCommon.h"
#include "cli/ShowCommand.h"

#include "catalog/ItemCatalog.h"
#include "files/RegularFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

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

bool notAMember(const QString& key) {
    for (const char* k : kNotMembers)
        if (key == QLatin1String(k)) return true;
    return false;
}

// A value as an assignment's text: numbers in decimal, texts as they are.
std::optional<QString> valueText(const QJsonValue& v) {
    if (v.isString()) return v.toString();
    if (v.isDouble()) return QString::number(v.toInteger(), 10);
    return std::nullopt;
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
            if (wanted.contains(textKey) && wanted[textKey].isString() && wanted[textKey] != current[textKey])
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
        std::map<int, QJsonObject> want, current;
        for (const QJsonValue& v : wanted[QStringLiteral("inventory")].toArray())
            want[v[QStringLiteral("position")].toInt(-1)] = v.toObject();
        for (const QJsonValue& v : now()[QStringLiteral("inventory")].toArray())
            current[v[QStringLiteral("position")].toInt()] = v.toObject();
        for (const auto& [p, slot] : current)
            if (!want.count(p))
                if (auto bad = assign(QStringLiteral("item.%1=").arg(p))) return bad;
        for (const auto& [p, slot] : want) {
            const QString resource = slot[QStringLiteral("resource")].toString();
            const qint64 quantity = slot[QStringLiteral("quantity")].toInteger();
            const auto it = current.find(p);
            if (it != current.end() &&
                it->second[QStringLiteral("resource")].toString().compare(resource, Qt::CaseInsensitive) ==
                    0 &&
                it->second[QStringLiteral("quantity")].toInteger() == quantity)
                continue;
            QString arg = QStringLiteral("item.%1=%2").arg(p).arg(resource);
            if (quantity != 0 || hasQuantity(resource)) arg += QLatin1Char(':') + QString::number(quantity);
            if (auto bad = assign(arg)) return bad;
        }
        return std::nullopt;
    }

    std::optional<QString> spells(const QJsonObject& wanted) {
        if (!wanted.contains(QStringLiteral("knownSpells"))) return std::nullopt;
        auto byResource = [](const QJsonArray& list) {
            std::map<QString, qint64> m;
            for (const QJsonValue& v : list)
                m[v[QStringLiteral("resource")].toString().toUpper()] =
                    v[QStringLiteral("timesMemorized")].toInteger();
            return m;
        };
        const auto want = byResource(wanted[QStringLiteral("knownSpells")].toArray());
        const auto current = byResource(now()[QStringLiteral("knownSpells")].toArray());
        // Removals first, so the additions find free slots.
        for (const auto& [r, n] : current)
            if (!want.count(r))
                if (auto bad = assign(QStringLiteral("spell-=") + r)) return bad;
        for (const auto& [r, n] : want)
            if (!current.count(r))
                if (auto bad = assign(QStringLiteral("spell+=") + r)) return bad;
        const auto after = byResource(now()[QStringLiteral("knownSpells")].toArray());
        for (const auto& [r, n] : want) {
            const auto it = after.find(r);
            if (it != after.end() && it->second == n) continue;
            if (auto bad = assign(QStringLiteral("memorized.%1=%2").arg(r).arg(n))) return bad;
        }
        return std::nullopt;
    }

private:
    StateEditor& edits_;
    const CharacterEditState& live_;
    bool savedGame_;
};

} // namespace

std::optional<QJsonObject> readStateFile(const QString& path) {
    std::vector<uint8_t> bytes;
    const ReadResult r = readRegularFile(pathArg(path), kMaxStateFileSize, bytes);
    const std::string where = pathArg(path);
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
                      QStringLiteral("not JSON: %1 at byte %2.").arg(error.errorString()).arg(error.offset));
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
    if (wanted.contains(QStringLiteral("name")) && wanted[QStringLiteral("name")].toString() != currentName)
        if (auto bad = applier.assign(QStringLiteral("name=") + wanted[QStringLiteral("name")].toString()))
            return bad;
    if (auto bad = applier.inventory(wanted)) return bad;
    return applier.spells(wanted);
}

} // namespace wh::cli
