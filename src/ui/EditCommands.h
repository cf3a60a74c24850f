// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The form's dialog commands. Each copies the members its dialog edits out of
// the state, runs the dialog modally and copies them back only on OK; the
// return value says whether the state changed hands (OK).

#include "model/CharacterEditState.h"

#include <QString>

#include <optional>

class QWidget;

namespace wh {

bool editCharacteristics(QWidget* parent, CharacterEditState& state);
bool editAppearance(QWidget* parent, CharacterEditState& state);
bool editThievingSkills(QWidget* parent, CharacterEditState& state);
bool editSavingThrows(QWidget* parent, CharacterEditState& state);
bool editProficiencies(QWidget* parent, CharacterEditState& state);
bool editWeaponProficiencies(QWidget* parent, CharacterEditState& state);
bool editDualClass(QWidget* parent, CharacterEditState& state);
bool editMagicalAbilities(QWidget* parent, CharacterEditState& state);
bool editLocation(QWidget* parent, CharacterEditState& state);

// The Change Name dialog with the current name; the new name (Latin-1, no
// longer than the name field's rule allows) on OK.
std::optional<QString> askChangeName(QWidget* parent, const QString& current);

} // namespace wh
