// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Assignments.h"

#include "catalog/AreaCatalog.h"
#include "catalog/ItemCatalog.h"
#include "catalog/SpellCatalog.h"
#include "catalog/Vocabularies.h"
#include "cli/Arguments.h"
#include "cli/CliMessages.h"
#include "cli/Output.h"
#include "files/UnicodeText.h"
#include "format/RawFields.h"
#include "model/FieldRules.h"
#include "model/Inventory.h"
#include "model/SpellBook.h"
#include "model/StateMembers.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <set>

namespace wh::cli {

namespace {

constexpr const char* kUnknownName = ": not a value set can change.";

// Blanks, an optional sign, digits, blanks: a number, however large.
bool wellFormedNumber(std::string_view text, bool allowMinus) {
    const std::string t = trimmedText(text);
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || (allowMinus && t[i] == '-'))) ++i;
    if (i == t.size()) return false;
    for (; i < t.size(); ++i)
        if (t[i] < '0' || t[i] > '9') return false;
    return true;
}

// A number too large for 32 bits is still a number: the field's range says
// what it takes, where a dialog's box could never hold so many digits.
std::optional<std::string> readNumber(const FieldRule& rule, std::string_view text, int64_t& value) {
    auto bad = rule.read(text, value);
    if (bad && wellFormedNumber(text, rule.check == FieldCheck::Signed)) return rule.rangeText();
    return bad;
}

// Members the edit state carries that no field of the editor changes, besides
// the number members without a field.
const char* const kComputedMembers[] = {"dualClassEnabled", "memorizationRowCount"};

// A number member that a field edits, or null.
const StateMember* editedMember(std::string_view name) {
    const StateMember* m = stateMember(std::string(name));
    return m && m->rule ? m : nullptr;
}

bool fixedMember(std::string_view name) {
    if (const StateMember* m = stateMember(std::string(name)); m && !m->rule) return true;
    for (const char* computed : kComputedMembers)
        if (name == computed) return true;
    return false;
}

std::string codeText(uint16_t code, bool hex) {
    if (!hex) return std::to_string(code);
    char text[16];
    std::snprintf(text, sizeof text, "0x%02x", unsigned(code));
    return text;
}

std::string joined(const std::vector<std::string>& parts, std::string_view between) {
    std::string all;
    for (const std::string& p : parts) {
        if (&p != &parts.front()) all += between;
        all += p;
    }
    return all;
}

std::string codeList(Vocabulary v, bool hex) {
    std::vector<std::string> all;
    for (const VocabularyEntry& e : v)
        all.push_back(codeText(e.code, hex) + ' ' + fromGame(e.text));
    return joined(all, ", ");
}

std::string choices(Vocabulary v, bool hex) {
    return "Please choose one of: " + codeList(v, hex) + '.';
}

std::string appearanceLowChoices() {
    return "Please choose a gender (" + codeList(AppearanceGenderVocabulary, true) + ") plus a race (" +
           codeList(AppearanceRaceVocabulary, false) + ").";
}

// "GENDER RACE" as the Appearance dialog's two lists name the low byte.
std::optional<int64_t> appearanceLowByText(std::string_view text) {
    const std::string t = simplifiedText(text);
    for (const VocabularyEntry& g : AppearanceGenderVocabulary)
        for (const VocabularyEntry& r : AppearanceRaceVocabulary)
            if (equalIgnoringCase(t, fromGame(g.text) + ' ' + fromGame(r.text)))
                return int64_t(g.code | r.code);
    return std::nullopt;
}

bool startsWithHexMark(std::string_view t) {
    return t.size() >= 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X');
}

// A code by number (decimal, or hexadecimal after 0x) or by its text.
std::optional<int64_t> parseCode(std::string_view text, Vocabulary v) {
    const std::string t = trimmedText(text);
    if (startsWithHexMark(t)) return parseSigned(std::string_view(t).substr(2), 16);
    if (auto n = parseSignedField(t)) return *n;
    for (const VocabularyEntry& e : v)
        if (equalIgnoringCase(t, fromGame(e.text))) return e.code;
    return std::nullopt;
}

std::string codeRefusal(const FieldRule& f) {
    return f.check == FieldCheck::AppearanceLow ? appearanceLowChoices() : choices(*f.vocabulary, f.hexCodes);
}

// A value as the field that shows it would read it back: the stored value
// is what the dialog opens with.
std::optional<std::string> checkStored(const FieldRule& f, int64_t v) {
    if (f.accepts(v)) return std::nullopt;
    if (f.check == FieldCheck::Code || f.check == FieldCheck::AppearanceLow) return codeRefusal(f);
    return f.rangeText();
}

std::optional<std::string> readValue(const FieldRule& f, std::string_view text, int64_t& value) {
    if (f.check != FieldCheck::Code && f.check != FieldCheck::AppearanceLow)
        return readNumber(f, text, value);
    const Vocabulary none;
    auto v = parseCode(text, f.vocabulary ? *f.vocabulary : none);
    if (!v && f.check == FieldCheck::AppearanceLow) v = appearanceLowByText(text);
    if (!v || !f.accepts(*v)) return codeRefusal(f);
    value = *v;
    return std::nullopt;
}

// "proficiency.N" and "firstClassProficiency.N": the index, or nothing.
std::optional<int> arrayIndex(std::string_view target, std::string_view prefix) {
    if (!target.starts_with(prefix)) return std::nullopt;
    const auto i = parseInt(target.substr(prefix.size()));
    if (!i || *i < 0 || *i >= kProficiencies) return -1;
    return *i;
}

constexpr std::string_view kProficiencyPrefix = "proficiency.";
constexpr std::string_view kFirstClassPrefix = "firstClassProficiency.";
constexpr std::string_view kItemPrefix = "item.";
constexpr std::string_view kMemorizedPrefix = "memorized.";

std::string refusal(std::string_view label, std::string_view text) {
    return std::string(label) + ": " + std::string(text);
}

std::string nameOf(const FieldRule& f) {
    return std::string(f.name);
}

std::string notDualClassed() {
    return "the character is not dual-classed, so the editor offers no first class.";
}

bool characteristicsKnown(const CharacterEditState& s) {
    // Only the loaded values count: the dialog refuses to save from the
    // moment it opens on a code it cannot show.
    for (const FieldRule* rule : fieldRulesOf(FieldEditor::Characteristics))
        if (!rule->accepts(stateMember(*rule)->get(s))) return false;
    return true;
}

template <size_t N> std::string catalogText(const char (&text)[N]) {
    return fromGame(std::string_view(text, strnlen(text, N)));
}

std::optional<int> findCatalogItem(const std::string& resource) {
    for (const std::string& r : {resource, upperText(resource)}) {
        if (r.size() < 3) continue;
        if (auto row = findItem(std::string_view(r).substr(0, r.size() - 2),
                                std::string_view(r).substr(r.size() - 2)))
            return row;
    }
    return std::nullopt;
}

int findCatalogSpell(const std::string& resource) {
    for (const std::string& candidate : {resource, upperText(resource)}) {
        const int row = findSpell(candidate);
        if (row != kSpellCatalogRows) return row;
    }
    return kSpellCatalogRows;
}

std::string typeName(int type) {
    for (const auto& t : SpellBook::kMagicTypes)
        if (t.type == type) return lowerText(fromGame(t.label));
    return "unknown";
}

// The value's text after the first ':', or nothing without one.
std::optional<std::string> afterColon(std::string_view value) {
    const size_t colon = value.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    return std::string(value.substr(colon + 1));
}

} // namespace

std::vector<SettableName> settableNames() {
    std::vector<SettableName> names;
    auto add = [&](std::string name) -> SettableName& {
        names.push_back(SettableName{});
        names.back().name = std::move(name);
        return names.back();
    };
    auto spellNames = [] {
        std::vector<std::string> spells;
        for (int row = 0; row < kSpellCatalogRows; ++row)
            spells.push_back(fromGame(spellResource(spellRow(row))));
        return spells;
    };

    for (const FieldRule* rule : fieldRules()) {
        const FieldRule& f = *rule;
        const std::string name = nameOf(f);
        if (&f == &fields::item) {
            // The rule is the quantity's; the value names the item.
            SettableName& n = add(std::string(kItemPrefix) + 'P');
            for (int row = 0; row < kItemCatalogRows; ++row)
                n.texts.push_back(itemResourceName(itemRow(row)));
            n.indexHi = f.count - 1;
            n.note = "RESREF or RESREF:QTY (QTY " + std::to_string(f.lo) + ".." + std::to_string(f.hi) +
                     "); empty to clear";
            continue;
        }
        if (&f == &fields::memorized) {
            add("spell+").texts = spellNames();
            add("spell-").texts = spellNames();
            SettableName& n = add(std::string(kMemorizedPrefix) + "RES");
            n.lo = f.lo;
            n.hi = f.hi;
            continue;
        }
        SettableName& n = add(f.count > 0 ? name + ".N" : name);
        if (f.count > 0) n.indexHi = f.count - 1;
        switch (f.check) {
        case FieldCheck::Unsigned:
        case FieldCheck::Signed:
            n.lo = f.lo;
            n.hi = f.hi;
            break;
        case FieldCheck::Code:
            for (const VocabularyEntry& e : *f.vocabulary)
                n.texts.push_back(fromGame(e.text));
            break;
        case FieldCheck::AppearanceLow:
            for (const VocabularyEntry& g : AppearanceGenderVocabulary)
                for (const VocabularyEntry& r : AppearanceRaceVocabulary)
                    n.texts.push_back(fromGame(g.text) + ' ' + fromGame(r.text));
            break;
        case FieldCheck::Text:
            n.maxLength = int(f.hi);
            break;
        case FieldCheck::AreaName:
            // An area, or one of its locations: the Location dialog takes both.
            for (int row : areaRows()) {
                n.texts.push_back(fromGame(AreaCatalog[row].resourceName));
                for (int location : locationRowsOf(row))
                    n.texts.push_back(fromGame(AreaCatalog[location].resourceName));
            }
            // Each name once, where it first comes.
            std::set<std::string> seen;
            std::erase_if(n.texts, [&](const std::string& t) { return !seen.insert(t).second; });
            break;
        }
    }
    return names;
}

std::string Assignment::label() const {
    switch (op) {
    case Op::AddSpell:
        return "spell+=" + value;
    case Op::RemoveSpell:
        return "spell-=" + value;
    case Op::Assign:
        break;
    }
    return target;
}

std::optional<std::string> nearSetName(std::string_view arg) {
    Assignment a;
    const auto refused = parseAssignment(arg, a);
    if (!refused || !refused->ends_with(kUnknownName)) return std::nullopt;
    std::vector<std::string> names;
    for (const SettableName& n : settableNames())
        if (n.name.find('.') == std::string::npos && !n.name.ends_with('+') && !n.name.ends_with('-'))
            names.push_back(n.name);
    return nearestName(a.target, names);
}

bool isRawAssignment(std::string_view arg) {
    return arg.starts_with("raw.");
}

std::optional<std::string> parseRawAssignment(std::string_view arg, std::optional<RawAssignment>& out) {
    out.reset();
    const size_t eq = arg.find('=');
    if (!isRawAssignment(arg) || eq == std::string_view::npos) return std::nullopt;
    const std::string label(arg.substr(0, eq));
    const std::string_view value = arg.substr(eq + 1);
    const std::string_view at = std::string_view(label).substr(4);
    const auto offset = startsWithHexMark(at) ? parseUnsigned(at.substr(2), 16) : parseUnsigned(at, 10);
    if (!offset) return label + ": the offset is a number, 0x... or decimal.";
    std::string why;
    const RawRow* row = recordHeaderRowAt(size_t(*offset), &why);
    if (!row) return label + ": no field of the record header starts there (" + fromGame(why) + ").";
    const std::string name = row->name.empty() ? std::string("the unnamed byte") : fromGame(row->name);
    if (row->structural)
        return label + ": " + name + " is a count, offset or size the editor keeps true; it cannot be set.";
    if (!row->editable()) return label + ": " + name + " is neither a number nor a text.";
    // A number's text is ASCII or refused, however its other characters are held.
    std::string given(value);
    if (row->text) {
        const auto latin1 = latin1FromUtf8(value);
        if (!latin1) return label + ": " + name + " takes Latin-1 text only.";
        given = *latin1;
    }
    auto bytes = rowBytes(*row, given, why);
    if (!bytes) return label + ": " + name + " takes " + fromGame(why);
    out = RawAssignment{label, size_t(*offset), std::move(*bytes)};
    return std::nullopt;
}

std::optional<std::string> parseAssignment(std::string_view arg, Assignment& out) {
    const size_t eq = arg.find('=');
    if (eq == std::string_view::npos || eq == 0)
        return std::string(arg) + ": not an assignment (NAME=VALUE, spell+=RES or spell-=RES).";
    out = Assignment{};
    std::string target(arg.substr(0, eq));
    out.value = arg.substr(eq + 1);
    if (target.ends_with('+') || target.ends_with('-')) {
        const bool add = target.ends_with('+');
        target.pop_back();
        if (target != "spell") return std::string(arg) + ": only spell takes += and -=.";
        out.op = add ? Assignment::Op::AddSpell : Assignment::Op::RemoveSpell;
        out.target = target;
        if (trimmedText(out.value).empty()) return out.label() + ": a spell resource name is missing.";
        return std::nullopt;
    }
    out.target = target;
    if (!isAssignmentName(target)) return target + kUnknownName;

    if (editedMember(target) || target == nameOf(fields::areaName) || target == nameOf(fields::name))
        return std::nullopt;
    if (fixedMember(target)) return target + ": no field of the editor changes this value.";
    for (const std::string_view prefix : {kProficiencyPrefix, kFirstClassPrefix}) {
        if (auto i = arrayIndex(target, prefix)) {
            if (*i < 0) return refusal(target, fieldText::between(0, kProficiencies - 1));
            return std::nullopt;
        }
    }
    if (target.starts_with(kItemPrefix)) {
        int64_t p = 0;
        if (auto bad = readUnsigned(std::string_view(target).substr(kItemPrefix.size()), 0,
                                    fields::item.count - 1, p))
            return refusal(target, *bad);
        return std::nullopt;
    }
    if (target.starts_with(kMemorizedPrefix) && target.size() > kMemorizedPrefix.size()) return std::nullopt;
    return target + kUnknownName;
}

std::optional<std::string> StateEditor::apply(const Assignment& a) {
    auto refused = applyOne(a);
    if (!refused) ++applied_;
    return refused;
}

std::optional<std::string> StateEditor::applyOne(const Assignment& a) {
    switch (a.op) {
    case Assignment::Op::AddSpell:
    case Assignment::Op::RemoveSpell:
        return applySpell(a);
    case Assignment::Op::Assign:
        break;
    }
    const std::string_view t = a.target;
    if (t == "name") return applyName(a);
    if (t.starts_with(kItemPrefix)) return applyItem(a, parseInt(t.substr(kItemPrefix.size())).value_or(0));
    if (t.starts_with(kMemorizedPrefix)) return applyMemorized(a, t.substr(kMemorizedPrefix.size()));
    return applyScalar(a);
}

std::optional<std::string> StateEditor::applyScalar(const Assignment& a) {
    const std::string& t = a.target;

    if (auto i = arrayIndex(t, kProficiencyPrefix)) {
        int64_t v = 0;
        if (auto bad = readNumber(fields::proficiency, a.value, v)) return refusal(t, *bad);
        state_.proficiency[size_t(*i)] = int(v);
        used_.insert(fields::proficiency.editor);
        return std::nullopt;
    }
    if (auto i = arrayIndex(t, kFirstClassPrefix)) {
        if (!state_.dualClassEnabled) return refusal(t, notDualClassed());
        int64_t v = 0;
        if (auto bad = readNumber(fields::firstClassProficiency, a.value, v)) return refusal(t, *bad);
        state_.firstClassProficiency[size_t(*i)] = int(v);
        used_.insert(fields::firstClassProficiency.editor);
        return std::nullopt;
    }

    const StateMember* m = editedMember(t);
    const FieldRule* f = m ? m->rule : fieldRule(t);
    if (f && f->gate == FieldGate::SavedGame && doc_.isExportedCharacter())
        return refusal(t, "an exported character has no party location.");
    if (f == &fields::areaName) {
        const std::string area = trimmedText(a.value);
        for (const std::string& candidate : {area, upperText(area)}) {
            if (!candidate.empty() && areaRowOf(candidate)) {
                state_.areaName = candidate;
                used_.insert(fields::areaName.editor);
                return std::nullopt;
            }
        }
        return refusal(t, area + " is not an area of the catalog.");
    }

    if (!m) return refusal(t, "not a value set can change.");

    if (f->gate == FieldGate::DualClassed && !state_.dualClassEnabled) return refusal(t, notDualClassed());
    if (f->editor == FieldEditor::Characteristics && !characteristicsKnown(state_))
        return refusal(t, "Unknown value, unable to save changes.");
    if (f->gate == FieldGate::Ranger && !openToClass(*f, state_.classId))
        return refusal(t, "only a Ranger (classId " + std::to_string(kClassRanger) + ") has a racial enemy.");

    int64_t v = 0;
    if (auto bad = readValue(*f, a.value, v)) return refusal(t, *bad);

    if (f->gate == FieldGate::Mage && !openToClass(*f, state_.classId) && v != kNoSpecialty)
        return refusal(t, "only a Mage (classId " + std::to_string(kClassMage) + ") can have a specialty.");

    m->set(state_, v);
    // The class rule of the Characteristics dialog: a class that cannot
    // choose a specialty has "No Specialty".
    if (f == &fields::classId && !openToClass(fields::mageSpecialty, int(v)))
        state_.mageSpecialty = kNoSpecialty;
    used_.insert(f->editor);
    return std::nullopt;
}

std::optional<std::string> StateEditor::applyItem(const Assignment& a, int position) {
    const std::string& t = a.target;
    InventorySlot& slot = state_.inventory[size_t(position)];
    used_.insert(fields::item.editor);

    if (trimmedText(a.value).empty()) {
        slot = InventorySlot{};
        return std::nullopt;
    }
    if (position == kUnusedPosition)
        return refusal(t, "the \"Unused\" position takes no item; it can only be emptied.");

    const std::string resource = trimmedText(std::string_view(a.value).substr(0, a.value.find(':')));
    const std::optional<std::string> quantityText = afterColon(a.value);

    const auto row = findCatalogItem(resource);
    if (!row) return refusal(t, resource + " is not an item of the catalog.");
    const ItemCatalogEntry& e = itemRow(*row);

    // The Edit Item dialog reopens on the position's own item with its
    // quantity; a newly chosen item starts from the default quantity.
    const bool sameItem = !slot.empty() && findItem(slot.resPrefix, slot.resSuffix) == row;
    int64_t quantity = 0;
    if (quantityText) {
        if (e.hasQuantity != 1) {
            // Only a zero is taken, the quantity the dialog keeps for it.
            int64_t zero = 0;
            if (readNumber(fields::item, *quantityText, zero) || zero != 0)
                return refusal(t, catalogText(e.displayName) + " has no quantity.");
        } else if (auto bad = readNumber(fields::item, *quantityText, quantity)) {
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

std::optional<std::string> StateEditor::applySpell(const Assignment& a) {
    const std::string label = a.label();
    const std::string resource = trimmedText(a.value);
    const int row = findCatalogSpell(resource);
    if (row == kSpellCatalogRows) return refusal(label, resource + " is not a spell of the catalog.");
    const SpellCatalogEntry& e = spellRow(row);
    const std::string spell = catalogText(e.name);

    SpellBook book(state_);
    if (!book.selectFor(row)) {
        return refusal(label, "the character has no memorization row for " + typeName(e.type) +
                                  " spells of level " + std::to_string(SpellLevelOf(spellResource(e)) + 1) +
                                  ".");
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
            notes_.push_back(label + ": " + spell + " is known already; left as it is.");
            return std::nullopt;
        }
        if (book.addSpell(row) < 0) {
            notes_.push_back(label + ": all known-spell slots are used; nothing added.");
            return std::nullopt;
        }
    } else {
        const int slot = listedSlot();
        if (slot < 0) return refusal(label, "the character does not know " + spell + ".");
        book.removeSpell(slot);
    }
    book.applyTo(state_);
    return std::nullopt;
}

std::optional<std::string> StateEditor::applyMemorized(const Assignment& a, std::string_view resource) {
    const std::string& t = a.target;
    const int row = findCatalogSpell(std::string(resource));
    SpellBook book(state_);
    int slot = -1;
    if (row != kSpellCatalogRows && book.selectFor(row)) {
        for (const auto& k : book.knownSpells())
            if (book.spells()[size_t(k.slot)].catalogIndex == row) slot = k.slot;
    }
    if (slot < 0) {
        const std::string spell =
            row != kSpellCatalogRows ? catalogText(spellRow(row).name) : std::string(resource);
        return refusal(t, "the character does not know " + spell + ".");
    }

    int64_t count = 0;
    if (auto bad = readNumber(fields::memorized, a.value, count)) return refusal(t, *bad);
    book.setTimesMemorized(slot, int(count));
    book.applyTo(state_);
    used_.insert(fields::memorized.editor);
    return std::nullopt;
}

std::optional<std::string> StateEditor::applyName(const Assignment& a) {
    const std::string& t = a.target;
    const auto name = latin1FromUtf8(a.value);
    if (!name) return refusal(t, "the game's names hold Latin-1 characters only.");
    if (int64_t(name->size()) > fields::name.hi)
        return refusal(t, fieldText::noMoreThan(int(fields::name.hi)));

    if (doc_.isExportedCharacter()) {
        auto header = doc_.exportHeader();
        if (!header) return refusal(t, "the file holds no character to rename.");
        header->setExportName(*name);
    } else {
        auto entry = doc_.partyEntry(member_);
        // The player's own character keeps its name in the record, which the
        // editor never renames.
        if (!entry || entry->entryName().empty())
            return refusal(t, "the player's own character cannot be renamed.");
        entry->setEntryName(*name);
    }
    used_.insert(fields::name.editor);
    return std::nullopt;
}

std::optional<std::string> StateEditor::finish() const {
    auto checkField = [&](const FieldRule& f) -> std::optional<std::string> {
        if (auto bad = checkStored(f, stateMember(f)->get(state_))) return refusal(nameOf(f), *bad);
        return std::nullopt;
    };
    auto checkProficiencies =
        [&](const FieldRule& f, const std::array<int, kProficiencies>& values) -> std::optional<std::string> {
        for (int i : kProficiencyCheckOrder)
            if (!f.accepts(values[size_t(i)]))
                return refusal(nameOf(f) + '.' + std::to_string(i), f.rangeText());
        return std::nullopt;
    };
    auto checkEditor = [&](FieldEditor editor) -> std::optional<std::string> {
        for (const FieldRule* f : fieldRulesOf(editor)) {
            std::optional<std::string> bad;
            if (f == &fields::proficiency)
                bad = checkProficiencies(*f, state_.proficiency);
            else if (f == &fields::firstClassProficiency)
                bad = checkProficiencies(*f, state_.firstClassProficiency);
            else if (f == &fields::areaName) {
                // The Location dialog cannot say OK without an area of the catalog.
                if (!areaRowOf(state_.areaName))
                    bad = refusal(nameOf(*f), fromGame(state_.areaName) + " is not an area of the catalog.");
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
