// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// set --from: the object show prints, applied as the assignments that turn
// the member into it.

#include "cli/Assignments.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace wh::cli {

// The state file as a JSON object; nothing (the reason printed) when it
// cannot be read or is not one.
std::optional<QJsonObject> readStateFile(const QString& path);

// Applies, through edits, every member of wanted that differs from live:
// scalars (by code, or by text where only the text was edited), the
// proficiencies, the name, the inventory positions, the known spells and
// their memorized counts. The first refusal as "LABEL: TEXT", or nothing.
std::optional<QString> applyState(const QJsonObject& wanted, StateEditor& edits,
                                  const CharacterEditState& live, bool savedGame, const QString& currentName);

} // namespace wh::cli
