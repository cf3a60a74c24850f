// Placeholders for the dialog commands not built yet; each is removed from
// here when its dialog lands.
#include "ui/EditCommands.h"

namespace wh {

bool editCharacteristics(QWidget*, CharacterEditState&) { return false; }
bool editAppearance(QWidget*, CharacterEditState&) { return false; }
bool editThievingSkills(QWidget*, CharacterEditState&) { return false; }
bool editSavingThrows(QWidget*, CharacterEditState&) { return false; }
bool editProficiencies(QWidget*, CharacterEditState&) { return false; }
bool editWeaponProficiencies(QWidget*, CharacterEditState&) { return false; }
bool editDualClass(QWidget*, CharacterEditState&) { return false; }
bool editMagicalAbilities(QWidget*, CharacterEditState&) { return false; }
bool editLocation(QWidget*, CharacterEditState&) { return false; }
std::optional<QString> askChangeName(QWidget*, const QString&) { return std::nullopt; }

} // namespace wh
