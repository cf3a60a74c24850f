// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Assignments.h"

#include "catalog/AreaCatalog.h"
#include "catalog/ItemCatalog.h"
#include "catalog/SpellCatalog.h"
#include "catalog/Vocabularies.h"
#include "cli/Arguments.h"
#include "cli/CliMessages.h"
#include "cli/Output.h"
#include "format/RawFields.h"
#include "model/FieldRules.h"
#include "model/Inventory.h"
#include "model/SpellBook.h"
#include "model/StateMembers.h"

#include <array>
#include <cstring>

namespace wh::cli {

namespace {

constexpr const char* kUnknownName = ": not a value set can change.";

std::optional<QString> toQ(std::optional<std::string> text) {
    if (!text) return std::nullopt;
    return QString::fromStdString(*text);
}
// Blanks, an optional sign, digits, blanks: a number, however large.
bool wellFormedNumber(const QString& text, bool allowMinus) {
    const QString t = text.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('+') || (allowMinus && t[i] == QLatin1Char('-')))) ++i;
    if (i == t.size()) return false;
    for (; i < t.size(); ++i)
        if (t[i] < QLatin1Char('0') || t[i] > QLatin1Char('9')) return false;
    return true;
}

// A number too large for 32 bits is still a number: the field's range says
// what it takes, where a dialog's box could never hold so many digits.
std::optional<QString> readQ(const FieldRule& rule, const QString& text, int64_t& value) {
    auto bad = rule.read(text.toStdString(), value);
    if (bad && wellFormedNumber(text, rule.check == FieldCheck::Signed))
        return QString::fromStdString(rule.rangeText());
    return toQ(bad);
}

// Members the edit state carries that no field of the editor changes, besides
// the number members without a field.
const char* const kComputedMembers[] = {"dualClassEnabled", "memorizationRowCount"};

// A number member that a field edits, or null.
const StateMember* editedMember(const QString& name) {
    const StateMember* m = stateMember(name.toStdString());
    return m && m->rule ? m : nullptr;
}

bool fixedMember(const QString& name) {
    if (const StateMember* m = stateMember(name.toStdString()); m && !m->rule) return true;
    for (const char* computed : kComputedMembers)
        if (name == QLatin1String(computed)) return true;
    return false;
}

QString codeText(uint16_t code, bool hex) {
    return hex ? QStringLiteral("0x%1").arg(code, 2, 16, QLatin1Char('0')) : QString::number(code);
}

QString choices(Vocabulary v, bool hex) {
    QStringList all;
    for (const VocabularyEntry& e : v)
        all << codeText(e.code, hex) + QLatin1Char(' ') + QString::fromLatin1(e.text);
    return QStringLiteral("Please choose one of: ") + all.join(QStringLiteral(", ")) + QLatin1Char('.');
}

QString appearanceLowChoices() {
    auto list = [](Vocabulary v, bool hex) {
        QStringList all;
        for (const VocabularyEntry& e : v)
            all << codeText(e.code, hex) + QLatin1Char(' ') + QString::fromLatin1(e.text);
        return all.join(QStringLiteral(", "));
    };
    return QStringLiteral("Please choose a gender (%1) plus a race (%2).")
        .arg(list(AppearanceGenderVocabulary, true), list(AppearanceRaceVocabulary, false));
}

// "GENDER RACE" as the Appearance dialog's two lists name the low byte.
std::optional<int64_t> appearanceLowByText(const QString& text) {
    const QString t = text.simplified();
    for (const VocabularyEntry& g : AppearanceGenderVocabulary)
        for (const VocabularyEntry& r : AppearanceRaceVocabulary)
            if (t.compare(QString::fromLatin1(g.text) + QLatin1Char(' ') + QString::fromLatin1(r.text),
                          Qt::CaseInsensitive) == 0)
                return int64_t(g.code | r.code);
    return std::nullopt;
}

// A code by number (decimal, or hexadecimal after 0x) or by its text.
std::optional<int64_t> parseCode(const QString& text, Vocabulary v) {
    const QString t = text.trimmed();
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        bool ok = false;
        const qlonglong n = t.mid(2).toLongLong(&ok, 16);
        if (ok) return n;
        return std::nullopt;
    }
    if (auto n = parseSignedField(t.toStdString())) return *n;
    for (const VocabularyEntry& e : v)
        if (t.compare(QString::fromLatin1(e.text), Qt::CaseInsensitive) == 0) return e.code;
    return std::nullopt;
}

QString codeRefusal(const FieldRule& f) {
    return f.check == FieldCheck::AppearanceLow ? appearanceLowChoices() : choices(*f.vocabulary, f.hexCodes);
}

// A value as the field that shows it would read it back: the stored value
// is what the dialog opens with.
std::optional<QString> checkStored(const FieldRule& f, int64_t v) {
    if (f.accepts(v)) return std::nullopt;
    if (f.check == FieldCheck::Code || f.check == FieldCheck::AppearanceLow) return codeRefusal(f);
    return QString::fromStdString(f.rangeText());
}

std::optional<QString> readValue(const FieldRule& f, const QString& text, int64_t& value) {
    if (f.check != FieldCheck::Code && f.check != FieldCheck::AppearanceLow) return readQ(f, text, value);
    const Vocabulary none;
    auto v = parseCode(text, f.vocabulary ? *f.vocabulary : none);
    if (!v && f.check == FieldCheck::AppearanceLow) v = appearanceLowByText(text);
    if (!v || !f.accepts(*v)) return codeRefusal(f);
    value = *v;
    return std::nullopt;
}

// "proficiency.N" and "firstClassProficiency.N": the index, or nothing.
std::optional<int> arrayIndex(const QString& target, const QString& prefix) {
    if (!target.startsWith(prefix)) return std::nullopt;
    bool ok = false;
    const int i = target.mid(prefix.size()).toInt(&ok);
    if (!ok || i < 0 || i >= kProficiencies) return -1;
    return i;
}

const QString kProficiencyPrefix = QStringLiteral("proficiency.");
const QString kFirstClassPrefix = QStringLiteral("firstClassProficiency.");
const QString kItemPrefix = QStringLiteral("item.");
const QString kMemorizedPrefix = QStringLiteral("memorized.");

QString refusal(const QString& label, const QString& text) {
    return label + QLatin1String(": ") + text;
}

QLatin1String nameOf(const FieldRule& f) {
    return QLatin1String(f.name.data(), qsizetype(f.name.size()));
}

QString notDualClassed() {
    return QStringLiteral("the character is not dual-classed, so the editor offers no first class.");
}

bool characteristicsKnown(const CharacterEditState& s) {
    // Only the loaded values count: the dialog refuses to save from the
    // moment it opens on a code it cannot show.
    for (const FieldRule* rule : fieldRulesOf(FieldEditor::Characteristics))
        if (!rule->accepts(stateMember(*rule)->get(s))) return false;
    return true;
}

QString itemName(const ItemCatalogEntry& e) {
    return QString::fromLatin1(e.displayName);
}

std::optional<int> findCatalogItem(const QString& resource) {
    for (const QString& candidate : {resource, resource.toUpper()}) {
        const std::string r = candidate.toStdString();
        if (r.size() < 3) continue;
        if (auto row = findItem(std::string_view(r).substr(0, r.size() - 2),
                                std::string_view(r).substr(r.size() - 2)))
            return row;
    }
    return std::nullopt;
}

int findCatalogSpell(const QString& resource) {
    for (const QString& candidate : {resource, resource.toUpper()}) {
        const int row = findSpell(candidate.toStdString());
        if (row != kSpellCatalogRows) return row;
    }
    return kSpellCatalogRows;
}

QString typeName(int type) {
    for (const auto& t : SpellBook::kMagicTypes)
        if (t.type == type) return QString::fromLatin1(t.label).toLower();
    return QStringLiteral("unknown");
}

bool isIdentifierChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('_');
}

} // namespace

std::vector<SettableName> settableNames() {
    std::vector<SettableName> names;
    auto add = [&](const QString& name) -> SettableName& {
        names.push_back(SettableName{});
        names.back().name = name;
        return names.back();
    };
    auto spellNames = [] {
        QStringList spells;
        for (int row = 0; row < kSpellCatalogRows; ++row) {
            const std::string_view r = spellResource(spellRow(row));
            spells << QString::fromLatin1(r.data(), qsizetype(r.size()));
        }
        return spells;
    };

    for (const FieldRule* rule : fieldRules()) {
        const FieldRule& f = *rule;
        const QString name = nameOf(f);
        if (&f == &fields::item) {
            // The rule is the quantity's; the value names the item.
            SettableName& n = add(kItemPrefix + QLatin1Char('P'));
            for (int row = 0; row < kItemCatalogRows; ++row)
                n.texts << QString::fromStdString(itemResourceName(itemRow(row)));
            n.indexHi = f.count - 1;
            n.note = QStringLiteral("RESREF or RESREF:QTY (QTY %1..%2); empty to clear").arg(f.lo).arg(f.hi);
            continue;
        }
        if (&f == &fields::memorized) {
            add(QStringLiteral("spell+")).texts = spellNames();
            add(QStringLiteral("spell-")).texts = spellNames();
            SettableName& n = add(kMemorizedPrefix + QStringLiteral("RES"));
            n.lo = f.lo;
            n.hi = f.hi;
            continue;
        }
        SettableName& n = add(f.count > 0 ? name + QStringLiteral(".N") : name);
        if (f.count > 0) n.indexHi = f.count - 1;
        switch (f.check) {
        case FieldCheck::Unsigned:
        case FieldCheck::Signed:
            n.lo = f.lo;
            n.hi = f.hi;
            break;
        case FieldCheck::Code:
            for (const VocabularyEntry& e : *f.vocabulary)
                n.texts << QString::fromLatin1(e.text);
            break;
        case FieldCheck::AppearanceLow:
            for (const VocabularyEntry& g : AppearanceGenderVocabulary)
                for (const VocabularyEntry& r : AppearanceRaceVocabulary)
                    n.texts << QString::fromLatin1(g.text) + QLatin1Char(' ') + QString::fromLatin1(r.text);
            break;
        case FieldCheck::Text:
            n.maxLength = int(f.hi);
            break;
        case FieldCheck::AreaName:
            // An area, or one of its locations: the Location dialog takes both.
            for (int row : areaRows()) {
                n.texts << QString::fromLatin1(AreaCatalog[row].resourceName);
                for (int location : locationRowsOf(row))
                    n.texts << QString::fromLatin1(AreaCatalog[location].resourceName);
            }
            n.texts.removeDuplicates();
            break;
        }
    }
    return names;
}

QString Assignment::label() const {
    switch (op) {
    case Op::AddSpell:
        return QStringLiteral("spell+=") + value;
    case Op::RemoveSpell:
        return QStringLiteral("spell-=") + value;
    case Op::Assign:
        break;
    }
    return target;
}

std::optional<QString> nearSetName(const QString& arg) {
    Assignment a;
    const auto refused = parseAssignment(arg, a);
    if (!refused || !refused->endsWith(QLatin1String(kUnknownName))) return std::nullopt;
    QStringList names;
    for (const SettableName& n : settableNames())
        if (!n.name.contains(QLatin1Char('.')) && !n.name.endsWith(QLatin1Char('+')) &&
            !n.name.endsWith(QLatin1Char('-')))
            names << n.name;
    return nearestName(a.target, names);
}

bool isRawAssignment(const QString& arg) {
    return arg.startsWith(QLatin1String("raw."));
}

std::optional<QString> parseRawAssignment(const QString& arg, std::optional<RawAssignment>& out) {
    out.reset();
    const qsizetype eq = arg.indexOf(QLatin1Char('='));
    if (!isRawAssignment(arg) || eq < 0) return std::nullopt;
    const QString label = arg.left(eq), value = arg.mid(eq + 1);
    const QString at = label.mid(4);
    bool ok = false;
    const qulonglong offset = at.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
                                  ? at.mid(2).toULongLong(&ok, 16)
                                  : at.toULongLong(&ok, 10);
    if (!ok) return label + QLatin1String(": the offset is a number, 0x... or decimal.");
    std::string why;
    const RawRow* row = recordHeaderRowAt(size_t(offset), &why);
    if (!row)
        return label + QLatin1String(": no field of the record header starts there (") + fromGame(why) + ").";
    const QString name = row->name.empty()
                             ? QStringLiteral("the unnamed byte")
                             : QString::fromLatin1(row->name.data(), qsizetype(row->name.size()));
    if (row->structural)
        return label + QLatin1String(": ") + name +
               QLatin1String(" is a count, offset or size the editor keeps true; it cannot be set.");
    if (!row->editable())
        return label + QLatin1String(": ") + name + QLatin1String(" is neither a number nor a text.");
    for (QChar c : value)
        if (row->text && c.unicode() > 0xFF)
            return label + QLatin1String(": ") + name + " takes Latin-1 text only.";
    const QByteArray latin1 = value.toLatin1();
    auto bytes = rowBytes(*row, std::string_view(latin1.constData(), size_t(latin1.size())), why);
    if (!bytes) return label + QLatin1String(": ") + name + QLatin1String(" takes ") + fromGame(why);
    out = RawAssignment{label, size_t(offset), std::move(*bytes)};
    return std::nullopt;
}

std::optional<QString> parseAssignment(const QString& arg, Assignment& out) {
    qsizetype eq = arg.indexOf(QLatin1Char('='));
    if (eq <= 0) return arg + QLatin1String(": not an assignment (NAME=VALUE, spell+=RES or spell-=RES).");
    out = Assignment{};
    QString target = arg.left(eq);
    out.value = arg.mid(eq + 1);
    if (target.endsWith(QLatin1Char('+')) || target.endsWith(QLatin1Char('-'))) {
        const bool add = target.endsWith(QLatin1Char('+'));
        target.chop(1);
        if (target != QLatin1String("spell")) return arg + QLatin1String(": only spell takes += and -=.");
        out.op = add ? Assignment::Op::AddSpell : Assignment::Op::RemoveSpell;
        out.target = target;
        if (out.value.trimmed().isEmpty())
            return out.label() + QLatin1String(": a spell resource name is missing.");
        return std::nullopt;
    }
    out.target = target;
    for (QChar c : target)
        if (!isIdentifierChar(c)) return target + QLatin1String(kUnknownName);

    if (editedMember(target) || target == nameOf(fields::areaName) || target == nameOf(fields::name))
        return std::nullopt;
    if (fixedMember(target)) return target + QLatin1String(": no field of the editor changes this value.");
    for (const QString& prefix : {kProficiencyPrefix, kFirstClassPrefix}) {
        if (auto i = arrayIndex(target, prefix)) {
            if (*i < 0)
                return refusal(target, QString::fromStdString(fieldText::between(0, kProficiencies - 1)));
            return std::nullopt;
        }
    }
    if (target.startsWith(kItemPrefix)) {
        int64_t p = 0;
        if (auto bad =
                toQ(readUnsigned(target.mid(kItemPrefix.size()).toStdString(), 0, fields::item.count - 1, p)))
            return refusal(target, *bad);
        return std::nullopt;
    }
    if (target.startsWith(kMemorizedPrefix) && target.size() > kMemorizedPrefix.size()) return std::nullopt;
    return target + QLatin1String(kUnknownName);
}

std::optional<QString> StateEditor::apply(const Assignment& a) {
    auto refused = applyOne(a);
    if (!refused) ++applied_;
    return refused;
}

std::optional<QString> StateEditor::applyOne(const Assignment& a) {
    switch (a.op) {
    case Assignment::Op::AddSpell:
    case Assignment::Op::RemoveSpell:
        return applySpell(a);
    case Assignment::Op::Assign:
        break;
    }
    if (a.target == QLatin1String("name")) return applyName(a);
    if (a.target.startsWith(kItemPrefix)) return applyItem(a, a.target.mid(kItemPrefix.size()).toInt());
    if (a.target.startsWith(kMemorizedPrefix))
        return applyMemorized(a, a.target.mid(kMemorizedPrefix.size()));
    return applyScalar(a);
}

std::optional<QString> StateEditor::applyScalar(const Assignment& a) {
    const QString& t = a.target;

    if (auto i = arrayIndex(t, kProficiencyPrefix)) {
        int64_t v = 0;
        if (auto bad = readQ(fields::proficiency, a.value, v)) return refusal(t, *bad);
        state_.proficiency[size_t(*i)] = int(v);
        used_.insert(fields::proficiency.editor);
        return std::nullopt;
    }
    if (auto i = arrayIndex(t, kFirstClassPrefix)) {
        if (!state_.dualClassEnabled) return refusal(t, notDualClassed());
        int64_t v = 0;
        if (auto bad = readQ(fields::firstClassProficiency, a.value, v)) return refusal(t, *bad);
        state_.firstClassProficiency[size_t(*i)] = int(v);
        used_.insert(fields::firstClassProficiency.editor);
        return std::nullopt;
    }

    const StateMember* m = editedMember(t);
    const FieldRule* f = m ? m->rule : fieldRule(t.toStdString());
    if (f && f->gate == FieldGate::SavedGame && doc_.isExportedCharacter())
        return refusal(t, QStringLiteral("an exported character has no party location."));
    if (f == &fields::areaName) {
        const QString area = a.value.trimmed();
        for (const QString& candidate : {area, area.toUpper()}) {
            if (!candidate.isEmpty() && areaRowOf(candidate.toStdString())) {
                state_.areaName = candidate.toStdString();
                used_.insert(fields::areaName.editor);
                return std::nullopt;
            }
        }
        return refusal(t, area + QLatin1String(" is not an area of the catalog."));
    }

    if (!m) return refusal(t, QStringLiteral("not a value set can change."));

    if (f->gate == FieldGate::DualClassed && !state_.dualClassEnabled) return refusal(t, notDualClassed());
    if (f->editor == FieldEditor::Characteristics && !characteristicsKnown(state_))
        return refusal(t, QStringLiteral("Unknown value, unable to save changes."));
    if (f->gate == FieldGate::Ranger && !openToClass(*f, state_.classId))
        return refusal(t, QStringLiteral("only a Ranger (classId %1) has a racial enemy.").arg(kClassRanger));

    int64_t v = 0;
    if (auto bad = readValue(*f, a.value, v)) return refusal(t, *bad);

    if (f->gate == FieldGate::Mage && !openToClass(*f, state_.classId) && v != kNoSpecialty)
        return refusal(t, QStringLiteral("only a Mage (classId %1) can have a specialty.").arg(kClassMage));

    m->set(state_, v);
    // The class rule of the Characteristics dialog: a class that cannot
    // choose a specialty has "No Specialty".
    if (f == &fields::classId && !openToClass(fields::mageSpecialty, int(v)))
        state_.mageSpecialty = kNoSpecialty;
    used_.insert(f->editor);
    return std::nullopt;
}

std::optional<QString> StateEditor::applyItem(const Assignment& a, int position) {
    const QString& t = a.target;
    InventorySlot& slot = state_.inventory[size_t(position)];
    used_.insert(fields::item.editor);

    if (a.value.trimmed().isEmpty()) {
        slot = InventorySlot{};
        return std::nullopt;
    }
    if (position == kUnusedPosition)
        return refusal(t, QStringLiteral("the \"Unused\" position takes no item; it can only be emptied."));

    const QString resource = a.value.section(QLatin1Char(':'), 0, 0).trimmed();
    const qsizetype colon = a.value.indexOf(QLatin1Char(':'));
    const std::optional<QString> quantityText =
        colon < 0 ? std::nullopt : std::optional<QString>(a.value.mid(colon + 1));

    const auto row = findCatalogItem(resource);
    if (!row) return refusal(t, resource + QLatin1String(" is not an item of the catalog."));
    const ItemCatalogEntry& e = itemRow(*row);

    // The Edit Item dialog reopens on the position's own item with its
    // quantity; a newly chosen item starts from the default quantity.
    const bool sameItem = !slot.empty() && findItem(slot.resPrefix, slot.resSuffix) == row;
    int64_t quantity = 0;
    if (quantityText) {
        if (e.hasQuantity != 1) {
            // Only a zero is taken, the quantity the dialog keeps for it.
            int64_t zero = 0;
            if (readQ(fields::item, *quantityText, zero) || zero != 0)
                return refusal(t, itemName(e) + QLatin1String(" has no quantity."));
        } else if (auto bad = readQ(fields::item, *quantityText, quantity)) {
            return refusal(t, *bad);
        }
    } else if (sameItem) {
        quantity = slot.quantity;
    } else if (e.hasQuantity == 1) {
        quantity = defaultItemQuantity(e.category);
    }

    putCatalogItem(slot, *row, uint32_t(quantity));
    return std::nullopt;
}

std::optional<QString> StateEditor::applySpell(const Assignment& a) {
    const QString label = a.label();
    const QString resource = a.value.trimmed();
    const int row = findCatalogSpell(resource);
    if (row == kSpellCatalogRows)
        return refusal(label, resource + QLatin1String(" is not a spell of the catalog."));
    const SpellCatalogEntry& e = spellRow(row);
    const QString spell = QString::fromLatin1(e.name);

    SpellBook book(state_);
    if (!book.selectFor(row)) {
        return refusal(label,
                       QStringLiteral("the character has no memorization row for %1 spells of level %2.")
                           .arg(typeName(e.type))
                           .arg(SpellLevelOf(spellResource(e)) + 1));
    }
    used_.insert(fields::memorized.editor);
    const auto known = book.knownSpells();
    auto listedSlot = [&]() -> int {
        for (const auto& k : known)
            if (book.spells()[size_t(k.slot)].catalogIndex == row) return k.slot;
        return -1;
    };

    if (a.op == Assignment::Op::AddSpell) {
        if (listedSlot() >= 0) {
            notes_ << label + QLatin1String(": ") + spell +
                          QLatin1String(" is known already; left as it is.");
            return std::nullopt;
        }
        if (book.addSpell(row) < 0) {
            notes_ << label + QLatin1String(": all known-spell slots are used; nothing added.");
            return std::nullopt;
        }
    } else {
        const int slot = listedSlot();
        if (slot < 0)
            return refusal(label, QStringLiteral("the character does not know ") + spell + QLatin1Char('.'));
        book.removeSpell(slot);
    }
    book.applyTo(state_);
    return std::nullopt;
}

std::optional<QString> StateEditor::applyMemorized(const Assignment& a, const QString& resource) {
    const QString& t = a.target;
    const int row = findCatalogSpell(resource);
    SpellBook book(state_);
    int slot = -1;
    if (row != kSpellCatalogRows && book.selectFor(row)) {
        for (const auto& k : book.knownSpells())
            if (book.spells()[size_t(k.slot)].catalogIndex == row) slot = k.slot;
    }
    if (slot < 0) {
        const QString spell = row != kSpellCatalogRows ? QString::fromLatin1(spellRow(row).name) : resource;
        return refusal(t, QStringLiteral("the character does not know ") + spell + QLatin1Char('.'));
    }

    int64_t count = 0;
    if (auto bad = readQ(fields::memorized, a.value, count)) return refusal(t, *bad);
    book.setTimesMemorized(slot, int(count));
    book.applyTo(state_);
    used_.insert(fields::memorized.editor);
    return std::nullopt;
}

std::optional<QString> StateEditor::applyName(const Assignment& a) {
    const QString& t = a.target;
    for (QChar c : a.value)
        if (c.unicode() > 0xFF)
            return refusal(t, QStringLiteral("the game's names hold Latin-1 characters only."));
    if (a.value.size() > fields::name.hi)
        return refusal(t, QString::fromStdString(fieldText::noMoreThan(int(fields::name.hi))));
    const std::string name = a.value.toLatin1().toStdString();

    if (doc_.isExportedCharacter()) {
        auto header = doc_.exportHeader();
        if (!header) return refusal(t, QStringLiteral("the file holds no character to rename."));
        header->setExportName(name);
    } else {
        auto entry = doc_.partyEntry(member_);
        // The player's own character keeps its name in the record, which the
        // editor never renames.
        if (!entry || entry->entryName().empty())
            return refusal(t, QStringLiteral("the player's own character cannot be renamed."));
        entry->setEntryName(name);
    }
    used_.insert(fields::name.editor);
    return std::nullopt;
}

std::optional<QString> StateEditor::finish() const {
    auto checkField = [&](const FieldRule& f) -> std::optional<QString> {
        if (auto bad = checkStored(f, stateMember(f)->get(state_))) return refusal(nameOf(f), *bad);
        return std::nullopt;
    };
    auto checkProficiencies = [&](const FieldRule& f,
                                  const std::array<int, kProficiencies>& values) -> std::optional<QString> {
        for (int i : kProficiencyCheckOrder)
            if (!f.accepts(values[size_t(i)]))
                return refusal(nameOf(f) + QLatin1Char('.') + QString::number(i),
                               QString::fromStdString(f.rangeText()));
        return std::nullopt;
    };
    auto checkEditor = [&](FieldEditor editor) -> std::optional<QString> {
        for (const FieldRule* f : fieldRulesOf(editor)) {
            std::optional<QString> bad;
            if (f == &fields::proficiency)
                bad = checkProficiencies(*f, state_.proficiency);
            else if (f == &fields::firstClassProficiency)
                bad = checkProficiencies(*f, state_.firstClassProficiency);
            else if (f == &fields::areaName) {
                // The Location dialog cannot say OK without an area of the catalog.
                if (!areaRowOf(state_.areaName))
                    bad = refusal(nameOf(*f), fromGame(state_.areaName) +
                                                  QLatin1String(" is not an area of the catalog."));
            } else if (f->editor == FieldEditor::Location) {
                // The quadrants and the catalog's locations are all on the map.
            } else if (openToClass(*f, state_.classId))
                bad = checkField(*f);
            if (bad) return bad;
        }
        return std::nullopt;
    };

    for (FieldEditor editor : used_) {
        switch (editor) {
        case FieldEditor::Appearance:
        case FieldEditor::ThievingSkills:
        case FieldEditor::SavingThrows:
        case FieldEditor::Proficiencies:
        case FieldEditor::WeaponProficiencies:
        case FieldEditor::DualClass:
        case FieldEditor::Location:
            if (auto bad = checkEditor(editor)) return bad;
            break;
        // The form is read at the commit; the others offer no value to refuse.
        case FieldEditor::Form:
        case FieldEditor::Characteristics:
        case FieldEditor::Inventory:
        case FieldEditor::MagicalAbilities:
        case FieldEditor::ChangeName:
            break;
        }
    }
    return std::nullopt;
}

bool CheckingForm::readForm(CharacterEditState& state) {
    for (const FieldRule* f : fieldRulesOf(FieldEditor::Form)) {
        if (auto bad = checkStored(*f, stateMember(*f)->get(state))) {
            complainAbout(path_, refusal(nameOf(*f), *bad));
            return false;
        }
    }
    return true;
}

} // namespace wh::cli
