// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Pieces of the editing dialogs that know the game: drop-down lists filled
// from the attribute vocabularies and the weapon-category fields.

#include "catalog/Vocabularies.h"
#include "model/FieldRules.h"
#include "ui/widgets/FormControls.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>

class QComboBox;
class QLineEdit;

namespace wh {

class DialogUnits;

// Adds every row in table order, each at its alphabetical place with its code
// as item data, and selects the item of each row whose code equals current,
// so the last such row wins. Leaves the list without a selection when no row
// matches; answers whether one did.
bool fillVocabularyList(QComboBox* list, Vocabulary vocabulary, unsigned current);

// Code of the chosen item. An editable list counts as chosen only while its
// text is an item's text.
std::optional<uint16_t> selectedCode(const QComboBox* list);

// The eight weapon categories in record order, each a field with a spin
// button over the rule's range: Lg Sword, Sm Sword, Bow, Spear down the left
// column from (x, y), Blunt, Spiked, Axe, Missile down the right one.
constexpr int kWeaponCategories = kProficiencies;
using WeaponFields = std::array<QLineEdit*, kWeaponCategories>;
WeaponFields addWeaponFields(QWidget* parent, const DialogUnits& du, int x, int y, const FieldRule& rule);
void showWeaponFields(const WeaponFields& fields, const std::array<uint32_t, kWeaponCategories>& values);
// Reads them in the proficiency checking order; false at the first refusal.
bool readWeaponFields(const WeaponFields& fields, const FieldRule& rule,
                      std::array<uint32_t, kWeaponCategories>& values);

} // namespace wh
