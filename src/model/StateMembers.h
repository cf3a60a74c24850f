// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The number members of the edit state by name: where the record keeps each
// one, and the field that edits it. The decode, the rebuild and the command
// line's show and set all walk this one table.

#include "model/CharacterEditState.h"
#include "model/FieldRules.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace wh {

struct StateMember {
    std::string_view name;
    const FieldRule* rule; // null when no field of the editor changes it
    int CharacterEditState::*member;
    uint32_t CharacterEditState::*wide; // instead of member, for 32-bit values
    size_t offset;                      // in the record
    int width;                          // bytes at offset; 0 when kept elsewhere

    int64_t get(const CharacterEditState& s) const { return wide ? int64_t(s.*wide) : int64_t(s.*member); }
    void set(CharacterEditState& s, int64_t v) const {
        if (wide)
            s.*wide = uint32_t(v);
        else
            s.*member = int(v);
    }
};

std::span<const StateMember> stateMembers();
// The member of that name, or null.
const StateMember* stateMember(std::string_view name);
// The member a field edits, or null.
const StateMember* stateMember(const FieldRule& rule);

} // namespace wh
