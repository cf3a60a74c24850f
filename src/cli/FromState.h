// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// set --from: the object show prints, applied as the assignments that turn
// the member into it. Read with a JSON library of its own and knowing
// nothing of the edit state, so it needs no Qt: what it asks of the member
// goes through StateTarget.

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace wh::cli {

using StateJson = nlohmann::json;

// Why a state file was not taken: where (the file, or "standard input")
// and the complaint to print about it.
struct StateFileRefusal {
    std::string where, why;
};

// The state file ("-" for standard input) as a JSON object. Nothing, with
// the refusal, when it cannot be read, is not JSON, gives a key twice in one
// object (which would leave one of them silently unused) or a text with a
// NUL in it (game texts end at their first NUL), or is no object.
std::optional<StateJson> readStateFile(const std::string& path, StateFileRefusal& refusal);

// What applying a state asks of the member. Texts are UTF-8.
struct StateTarget {
    // The member as show prints it, now.
    std::function<StateJson()> current;
    // NAME=VALUE through set's own parse and checks, applied; the refusal as
    // "LABEL: TEXT", or nothing.
    std::function<std::optional<std::string>(const std::string& assignment)> assign;
    // The same parse without applying anything; on success target gets the
    // name it sets ("item.13").
    std::function<std::optional<std::string>(const std::string& assignment, std::string& target)> parse;
    // The scalar names set takes, in its own order.
    std::vector<std::string> scalarNames;
    // The member's name as shown.
    std::string currentName;
};

// Applies every member of wanted that differs from the member's: scalars
// (by code, or by text where only the text was edited), the proficiencies,
// the name, the inventory positions, the known spells and their memorized
// counts. The first refusal as "LABEL: TEXT", or nothing.
std::optional<std::string> applyState(const StateJson& wanted, const StateTarget& target);

} // namespace wh::cli
