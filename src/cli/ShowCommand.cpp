#include "cli/Assignments.h"
#include "cli/CliCommon.h"
#include "cli/Commands.h"

#include "catalog/InventoryPositions.h"
#include "catalog/ItemCatalog.h"
#include "catalog/SpellCatalog.h"
#include "files/DiskFileStore.h"
#include "model/CharacterEditor.h"
#include "model/StateMembers.h"

#include <QJsonArray>
#include <QJsonObject>

namespace wh::cli {

namespace {

constexpr const char* kUsage = "Usage: saveforge-cli show FILE [--member N] [--yes]\n";

QJsonArray intArray(const std::array<int, kProficiencies>& values) {
    QJsonArray a;
    for (int v : values)
        a.append(v);
    return a;
}

// Every number member under its own name; the party's place only where a
// saved game has one.
void putScalars(QJsonObject& o, const CharacterEditState& s, bool savedGame) {
    for (const StateMember& m : stateMembers()) {
        if (m.rule && m.rule->gate == FieldGate::SavedGame && !savedGame) continue;
        o[QLatin1String(m.name.data(), qsizetype(m.name.size()))] = qint64(m.get(s));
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

QJsonObject stateObject(const CharacterEditState& s, bool savedGame) {
    QJsonObject o;
    putScalars(o, s, savedGame);
    o[QStringLiteral("inventory")] = inventoryArray(s);
    o[QStringLiteral("knownSpells")] = knownSpellsArray(s);
    o[QStringLiteral("memorizationRowCount")] = s.memorizationRowCount;
    o[QStringLiteral("memorizationRows")] = memorizationRowsArray(s);
    return o;
}

} // namespace

QString showHelp() {
    return QLatin1String(kUsage) +
           QStringLiteral(
               "\nDecodes party member N (default 0; the exported character is member 0) as the\n"
               "editor does and prints its edit state as JSON: every scalar member under its own\n"
               "name, dualClassEnabled, the non-empty inventory slots, the used known-spell slots\n"
               "and the memorization rows. Nothing is written.\n\n"
               "Options:\n"
               "  --member N  the party member, counted from 0\n"
               "  --yes       answer Yes to the editor's record-length warning (default: No)\n");
}

int runShow(const QStringList& args) {
    ParsedArgs parsed;
    if (!parseArgs(args, {.yes = true, .member = true}, parsed))
        return usageError(QString(), QLatin1String(kUsage));
    if (parsed.positional.size() != 1)
        return usageError(QStringLiteral("show takes one FILE."), QLatin1String(kUsage));

    DiskFileStore files;
    CliMessages messages(parsed.yes ? CliMessages::YesNo::AnswerYes : CliMessages::YesNo::AnswerNo, false);
    CliHost host;
    CWHEditDoc doc(files, messages, &host);
    if (!openDocument(doc, pathArg(parsed.positional[0]))) return kExitFailed;
    const auto member = memberIndex(parsed, doc.characterCount());
    if (!member) return kExitUsage;

    NullForm form;
    CharacterEditor editor(doc, form);
    if (!editor.DecodeCharacter(*member)) return kExitFailed;

    QJsonObject o = stateObject(editor.state, !doc.isExportedCharacter);
    QJsonObject result;
    result[QStringLiteral("file")] = parsed.positional[0];
    result[QStringLiteral("member")] = *member;
    result[QStringLiteral("name")] = fromGame(doc.characterName(*member));
    for (auto it = o.begin(); it != o.end(); ++it)
        result[it.key()] = it.value();
    printJson(QJsonDocument(result));
    return kExitDone;
}

} // namespace wh::cli
