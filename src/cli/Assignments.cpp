#include "cli/Assignments.h"

#include "cli/CliCommon.h"
#include "model/FieldRules.h"

#include "catalog/AreaCatalog.h"
#include "catalog/ItemCatalog.h"
#include "catalog/SpellCatalog.h"
#include "catalog/Vocabularies.h"
#include "model/Inventory.h"
#include "model/SpellBook.h"

#include <array>
#include <cstring>

namespace wh::cli {

namespace {

std::optional<QString> toQ(std::optional<std::string> text) {
    if (!text) return std::nullopt;
    return QString::fromStdString(*text);
}
std::optional<QString> readUnsignedQ(const QString& text, int64_t lo, int64_t hi, int64_t& value) {
    return toQ(readUnsigned(text.toStdString(), lo, hi, value));
}
std::optional<QString> readSignedQ(const QString& text, int64_t lo, int64_t hi, int64_t& value) {
    return toQ(readSigned(text.toStdString(), lo, hi, value));
}

constexpr int kNameMaxChars = 20;
constexpr int kLastPosition = kInventorySlots - 1;
constexpr int kUnusedPosition = 16;
constexpr int kMaxMemorizeCount = 15;
// The Location dialog's map grid: 4 x 4 quadrants of 1280 x 960.
constexpr int64_t kGridWidth = 4 * 1280;
constexpr int64_t kGridHeight = 4 * 960;
// Weapon categories in the order both proficiency dialogs check them:
// Axe, Blunt, Bow, Lg Sword, Missile, Sm Sword, Spear, Spiked.
constexpr std::array<int, kProficiencies> kProficiencyCheckOrder{6, 4, 2, 0, 7, 1, 3, 5};
constexpr int64_t kProficiencyMax = 5;

enum class Kind { Unsigned, Signed, Code, AppearanceLow };

struct ScalarField {
    const char* name;
    Editor editor;
    Kind kind;
    int64_t lo, hi;
    const Vocabulary* vocab;
    bool hexCodes;
    int64_t (*get)(const CharacterEditState&);
    void (*set)(CharacterEditState&, int64_t);
};

#define MEMBER(m)                                                                                            \
    [](const CharacterEditState& s) -> int64_t { return int64_t(s.m); },                                     \
        [](CharacterEditState& s, int64_t v) { s.m = decltype(s.m)(v); }

// clang-format off
const ScalarField kScalars[] = {
    {"strength",        Editor::Form, Kind::Unsigned, 3, 25, nullptr, false, MEMBER(strength)},
    {"strengthBonus",   Editor::Form, Kind::Unsigned, 0, 100, nullptr, false, MEMBER(strengthBonus)},
    {"dexterity",       Editor::Form, Kind::Unsigned, 3, 25, nullptr, false, MEMBER(dexterity)},
    {"charisma",        Editor::Form, Kind::Unsigned, 3, 25, nullptr, false, MEMBER(charisma)},
    {"constitution",    Editor::Form, Kind::Unsigned, 3, 25, nullptr, false, MEMBER(constitution)},
    {"intelligence",    Editor::Form, Kind::Unsigned, 3, 25, nullptr, false, MEMBER(intelligence)},
    {"wisdom",          Editor::Form, Kind::Unsigned, 3, 25, nullptr, false, MEMBER(wisdom)},
    {"experience",      Editor::Form, Kind::Unsigned, 0, 100000000, nullptr, false, MEMBER(experience)},
    {"gold",            Editor::Form, Kind::Unsigned, 0, 5000000, nullptr, false, MEMBER(gold)},
    {"hitPoints",       Editor::Form, Kind::Unsigned, 1, 32000, nullptr, false, MEMBER(hitPoints)},

    {"sex",             Editor::Characteristics, Kind::Code, 0, 0, &SexVocabulary, false, MEMBER(sex)},
    {"race",            Editor::Characteristics, Kind::Code, 0, 0, &RaceVocabulary, false, MEMBER(race)},
    {"alignment",       Editor::Characteristics, Kind::Code, 0, 0, &AlignmentVocabulary, true, MEMBER(alignment)},
    {"classId",         Editor::Characteristics, Kind::Code, 0, 0, &ClassVocabulary, false, MEMBER(classId)},
    {"mageSpecialty",   Editor::Characteristics, Kind::Code, 0, 0, &MageSpecialtyVocabulary, true, MEMBER(mageSpecialty)},

    {"animationLow",    Editor::Appearance, Kind::AppearanceLow, 0, 0, nullptr, true, MEMBER(animationLow)},
    {"animationHigh",   Editor::Appearance, Kind::Code, 0, 0, &AppearanceClassVocabulary, true, MEMBER(animationHigh)},

    {"findTraps",       Editor::ThievingSkills, Kind::Unsigned, 0, 100, nullptr, false, MEMBER(findTraps)},
    {"openLocks",       Editor::ThievingSkills, Kind::Unsigned, 0, 100, nullptr, false, MEMBER(openLocks)},
    {"pickPockets",     Editor::ThievingSkills, Kind::Unsigned, 0, 100, nullptr, false, MEMBER(pickPockets)},
    {"moveSilently",    Editor::ThievingSkills, Kind::Unsigned, 0, 100, nullptr, false, MEMBER(moveSilently)},

    {"saveBreath",      Editor::SavingThrows, Kind::Unsigned, 1, 20, nullptr, false, MEMBER(saveBreath)},
    {"savePolymorph",   Editor::SavingThrows, Kind::Unsigned, 1, 20, nullptr, false, MEMBER(savePolymorph)},
    {"saveDeath",       Editor::SavingThrows, Kind::Unsigned, 1, 20, nullptr, false, MEMBER(saveDeath)},
    {"saveWands",       Editor::SavingThrows, Kind::Unsigned, 1, 20, nullptr, false, MEMBER(saveWands)},
    {"saveSpells",      Editor::SavingThrows, Kind::Unsigned, 1, 20, nullptr, false, MEMBER(saveSpells)},

    {"racialEnemy",     Editor::Proficiencies, Kind::Code, 0, 0, &RacialEnemyVocabulary, false, MEMBER(racialEnemy)},
    {"attacks",         Editor::Proficiencies, Kind::Code, 0, 0, &AttacksVocabulary, false, MEMBER(attacks)},
    {"thac0",           Editor::Proficiencies, Kind::Unsigned, 1, 20, nullptr, false, MEMBER(thac0)},
    {"armorClass",      Editor::Proficiencies, Kind::Signed, 0, 10, nullptr, false, MEMBER(armorClass)},
    {"magicResistance", Editor::Proficiencies, Kind::Unsigned, 0, 100, nullptr, false, MEMBER(magicResistance)},

    {"level1",          Editor::DualClass, Kind::Unsigned, 1, 50, nullptr, false, MEMBER(level1)},
    {"positionX",       Editor::Location, Kind::Unsigned, 0, kGridWidth - 1, nullptr, false, MEMBER(positionX)},
    {"positionY",       Editor::Location, Kind::Unsigned, 0, kGridHeight - 1, nullptr, false, MEMBER(positionY)},
};
// clang-format on
#undef MEMBER

// Members the state carries that no field of the editor changes.
const char* const kFixedMembers[] = {"lore", "level2", "level3", "dualClassEnabled", "memorizationRowCount"};

const ScalarField* scalarField(const QString& name) {
    for (const ScalarField& f : kScalars)
        if (name == QLatin1String(f.name)) return &f;
    return nullptr;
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

bool appearanceLowValid(int64_t v) {
    return v >= 0 && v <= 0xFF && vocabularyHas(AppearanceGenderVocabulary, uint16_t(v & 0xF0)) &&
           vocabularyHas(AppearanceRaceVocabulary, uint16_t(v & 0x0F));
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

bool codeValid(const ScalarField& f, int64_t v) {
    if (f.kind == Kind::AppearanceLow) return appearanceLowValid(v);
    return v >= 0 && v <= 0xFFFF && vocabularyHas(*f.vocab, uint16_t(v));
}

QString codeRefusal(const ScalarField& f) {
    return f.kind == Kind::AppearanceLow ? appearanceLowChoices() : choices(*f.vocab, f.hexCodes);
}

// A value as the field that shows it would read it back: the stored value
// is what the dialog opens with.
std::optional<QString> checkStored(const ScalarField& f, int64_t v) {
    switch (f.kind) {
    case Kind::Unsigned:
    case Kind::Signed:
        if (v < f.lo || v > f.hi) return QString::fromStdString(fieldText::between(f.lo, f.hi));
        return std::nullopt;
    case Kind::Code:
    case Kind::AppearanceLow:
        if (!codeValid(f, v)) return codeRefusal(f);
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<QString> readValue(const ScalarField& f, const QString& text, int64_t& value) {
    switch (f.kind) {
    case Kind::Unsigned:
        return readUnsignedQ(text, f.lo, f.hi, value);
    case Kind::Signed:
        return readSignedQ(text, f.lo, f.hi, value);
    case Kind::Code:
    case Kind::AppearanceLow: {
        const Vocabulary none;
        const auto v = parseCode(text, f.vocab ? *f.vocab : none);
        if (!v || !codeValid(f, *v)) return codeRefusal(f);
        value = *v;
        return std::nullopt;
    }
    }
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

bool characteristicsKnown(const CharacterEditState& s) {
    // Only the loaded values count: the dialog refuses to save from the
    // moment it opens on a code it cannot show.
    return vocabularyHas(SexVocabulary, uint16_t(s.sex)) && vocabularyHas(RaceVocabulary, uint16_t(s.race)) &&
           vocabularyHas(AlignmentVocabulary, uint16_t(s.alignment)) &&
           vocabularyHas(ClassVocabulary, uint16_t(s.classId)) &&
           vocabularyHas(MageSpecialtyVocabulary, uint16_t(s.mageSpecialty)) && s.sex >= 0 && s.sex <= 0xFF &&
           s.race >= 0 && s.race <= 0xFF && s.alignment >= 0 && s.alignment <= 0xFF && s.classId >= 0 &&
           s.classId <= 0xFF && s.mageSpecialty >= 0 && s.mageSpecialty <= 0xFFFF;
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
        if (!isIdentifierChar(c)) return target + QLatin1String(": not a value set can change.");

    if (scalarField(target) || target == QLatin1String("areaName") || target == QLatin1String("name"))
        return std::nullopt;
    for (const char* fixed : kFixedMembers)
        if (target == QLatin1String(fixed))
            return target + QLatin1String(": no field of the editor changes this value.");
    for (const QString& prefix : {kProficiencyPrefix, kFirstClassPrefix}) {
        if (auto i = arrayIndex(target, prefix)) {
            if (*i < 0)
                return refusal(target, QString::fromStdString(fieldText::between(0, kProficiencies - 1)));
            return std::nullopt;
        }
    }
    if (target.startsWith(kItemPrefix)) {
        int64_t p = 0;
        if (auto bad = readUnsignedQ(target.mid(kItemPrefix.size()), 0, kLastPosition, p))
            return refusal(target, *bad);
        return std::nullopt;
    }
    if (target.startsWith(kMemorizedPrefix) && target.size() > kMemorizedPrefix.size()) return std::nullopt;
    return target + QLatin1String(": not a value set can change.");
}

std::optional<QString> StateEditor::apply(const Assignment& a) {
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
        if (auto bad = readUnsignedQ(a.value, 0, kProficiencyMax, v)) return refusal(t, *bad);
        state_.proficiency[size_t(*i)] = int(v);
        used_.insert(Editor::WeaponProficiencies);
        return std::nullopt;
    }
    if (auto i = arrayIndex(t, kFirstClassPrefix)) {
        if (!state_.dualClassEnabled)
            return refusal(
                t, QStringLiteral("the character is not dual-classed, so the editor offers no first class."));
        int64_t v = 0;
        if (auto bad = readUnsignedQ(a.value, 0, kProficiencyMax, v)) return refusal(t, *bad);
        state_.firstClassProficiency[size_t(*i)] = int(v);
        used_.insert(Editor::DualClass);
        return std::nullopt;
    }

    const bool location =
        t == QLatin1String("areaName") || t == QLatin1String("positionX") || t == QLatin1String("positionY");
    if (location && doc_.isExportedCharacter)
        return refusal(t, QStringLiteral("an exported character has no party location."));
    if (t == QLatin1String("areaName")) {
        const QString area = a.value.trimmed();
        for (const QString& candidate : {area, area.toUpper()}) {
            if (!candidate.isEmpty() && areaRowOf(candidate.toStdString())) {
                state_.areaName = candidate.toStdString();
                used_.insert(Editor::Location);
                return std::nullopt;
            }
        }
        return refusal(t, area + QLatin1String(" is not an area of the catalog."));
    }

    const ScalarField* f = scalarField(t);
    if (!f) return refusal(t, QStringLiteral("not a value set can change."));

    if (f->editor == Editor::DualClass && !state_.dualClassEnabled)
        return refusal(
            t, QStringLiteral("the character is not dual-classed, so the editor offers no first class."));
    if (f->editor == Editor::Characteristics && !characteristicsKnown(state_))
        return refusal(t, QStringLiteral("Unknown value, unable to save changes."));
    if (t == QLatin1String("racialEnemy") && state_.classId != kClassRanger)
        return refusal(t, QStringLiteral("only a Ranger (classId %1) has a racial enemy.").arg(kClassRanger));

    int64_t v = 0;
    if (auto bad = readValue(*f, a.value, v)) return refusal(t, *bad);

    if (t == QLatin1String("mageSpecialty") && state_.classId != kClassMage && v != kNoSpecialty)
        return refusal(t, QStringLiteral("only a Mage (classId %1) can have a specialty.").arg(kClassMage));

    f->set(state_, v);
    // The class rule of the Characteristics dialog: every class but Mage
    // has "No Specialty".
    if (t == QLatin1String("classId") && v != kClassMage) state_.mageSpecialty = kNoSpecialty;
    used_.insert(f->editor);
    return std::nullopt;
}

std::optional<QString> StateEditor::applyItem(const Assignment& a, int position) {
    const QString& t = a.target;
    InventorySlot& slot = state_.inventory[size_t(position)];
    used_.insert(Editor::Inventory);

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
            int64_t zero = 0;
            if (readUnsignedQ(*quantityText, 0, 0, zero))
                return refusal(t, itemName(e) + QLatin1String(" has no quantity."));
        } else if (auto bad = readUnsignedQ(*quantityText, 0, 0xFFFFFFFF, quantity)) {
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
    used_.insert(Editor::MagicalAbilities);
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
    if (auto bad = readSignedQ(a.value, 0, kMaxMemorizeCount, count)) return refusal(t, *bad);
    book.setTimesMemorized(slot, int(count));
    book.applyTo(state_);
    used_.insert(Editor::MagicalAbilities);
    return std::nullopt;
}

std::optional<QString> StateEditor::applyName(const Assignment& a) {
    const QString& t = a.target;
    for (QChar c : a.value)
        if (c.unicode() > 0xFF)
            return refusal(t, QStringLiteral("the game's names hold Latin-1 characters only."));
    if (a.value.size() > kNameMaxChars)
        return refusal(t, QString::fromStdString(fieldText::noMoreThan(kNameMaxChars)));
    const std::string name = a.value.toLatin1().toStdString();

    if (doc_.isExportedCharacter) {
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
    used_.insert(Editor::ChangeName);
    return std::nullopt;
}

std::optional<QString> StateEditor::finish() const {
    auto checkField = [&](const char* name) -> std::optional<QString> {
        const ScalarField* f = scalarField(QLatin1String(name));
        if (auto bad = checkStored(*f, f->get(state_))) return refusal(QLatin1String(name), *bad);
        return std::nullopt;
    };
    auto checkProficiencies = [&](const std::array<int, kProficiencies>& values,
                                  const QString& prefix) -> std::optional<QString> {
        for (int i : kProficiencyCheckOrder)
            if (values[size_t(i)] < 0 || values[size_t(i)] > kProficiencyMax)
                return refusal(prefix + QString::number(i),
                               QString::fromStdString(fieldText::between(0, kProficiencyMax)));
        return std::nullopt;
    };

    for (Editor editor : used_) {
        std::optional<QString> bad;
        switch (editor) {
        case Editor::Appearance:
            for (const char* n : {"animationLow", "animationHigh"})
                if (!bad) bad = checkField(n);
            break;
        case Editor::ThievingSkills:
            for (const char* n : {"findTraps", "openLocks", "pickPockets", "moveSilently"})
                if (!bad) bad = checkField(n);
            break;
        case Editor::SavingThrows:
            for (const char* n : {"saveBreath", "savePolymorph", "saveDeath", "saveWands", "saveSpells"})
                if (!bad) bad = checkField(n);
            break;
        case Editor::Proficiencies:
            if (state_.classId == kClassRanger) bad = checkField("racialEnemy");
            for (const char* n : {"attacks", "thac0", "armorClass", "magicResistance"})
                if (!bad) bad = checkField(n);
            break;
        case Editor::WeaponProficiencies:
            bad = checkProficiencies(state_.proficiency, kProficiencyPrefix);
            break;
        case Editor::DualClass:
            bad = checkField("level1");
            if (!bad) bad = checkProficiencies(state_.firstClassProficiency, kFirstClassPrefix);
            break;
        case Editor::Location:
            // The Location dialog cannot say OK without an area of the catalog.
            if (!areaRowOf(state_.areaName))
                bad = refusal(QStringLiteral("areaName"),
                              fromGame(state_.areaName) + QLatin1String(" is not an area of the catalog."));
            break;
        case Editor::Form:
        case Editor::Characteristics:
        case Editor::Inventory:
        case Editor::MagicalAbilities:
        case Editor::ChangeName:
            break;
        }
        if (bad) return bad;
    }
    return std::nullopt;
}

bool CheckingForm::readForm(CharacterEditState& state) {
    for (const ScalarField& f : kScalars) {
        if (f.editor != Editor::Form) continue;
        if (auto bad = checkStored(f, f.get(state))) {
            err(refusal(QLatin1String(f.name), *bad) + QLatin1Char('\n'));
            return false;
        }
    }
    return true;
}

} // namespace wh::cli
