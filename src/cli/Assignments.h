// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The NAME=VALUE edits of `set`, applied to the decoded member the way the
// editor's form, dialogs and rename would apply them.

#include "model/CWHEditDoc.h"
#include "model/CharacterEditState.h"
#include "model/CharacterEditor.h"
#include "model/FieldRules.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace wh::cli {

struct Assignment {
    enum class Op { Assign, AddSpell, RemoveSpell };
    Op op = Op::Assign;
    std::string target; // "strength", "proficiency.2", "item.4", "memorized.SPWI112", "name", "spell"
    std::string value;

    // How messages name it: the target, or "spell+=RES" / "spell-=RES".
    std::string label() const;
};

// Syntax and name only; values are checked against the character later.
// The complaint, or nothing when the argument is an assignment set knows.
std::optional<std::string> parseAssignment(std::string_view arg, Assignment& out);

// raw.OFFSET=VALUE: the record-header field that starts at OFFSET (0x... or
// decimal) given VALUE in its width. Checked against the layout alone, so a
// refusal comes before any file is opened.
struct RawAssignment {
    std::string label; // "raw.0x238"
    size_t offset = 0;
    std::vector<uint8_t> bytes;
};
// Nothing when arg is no raw.* assignment; otherwise out holds it or the
// refusal names the field.
std::optional<std::string> parseRawAssignment(std::string_view arg, std::optional<RawAssignment>& out);
bool isRawAssignment(std::string_view arg);

// For an assignment to a name set does not know: the one it most likely
// meant, if any.
std::optional<std::string> nearSetName(std::string_view arg);

// A name set accepts and what it takes: a range (lo..hi), a list of texts
// (codes are taken too; UTF-8), or a free text of at most maxLength
// characters. Names with an index (proficiency.N, item.P) give its highest
// value.
struct SettableName {
    std::string name;
    std::optional<int64_t> lo, hi;
    std::vector<std::string> texts;
    std::optional<int> maxLength;
    std::optional<int> indexHi;
    std::string note;
};

// Every name, from the rules the checks read.
std::vector<SettableName> settableNames();

class StateEditor {
public:
    StateEditor(CWHEditDoc& doc, CharacterEditState& state, int member)
        : doc_(doc), state_(state), member_(member) {}

    // The refusal as "LABEL: TEXT", or nothing when applied.
    std::optional<std::string> apply(const Assignment& a);

    // As each used dialog's OK would, every field of it must hold a value
    // it accepts, stored ones included. The first refusal, in the dialog's
    // own checking order.
    std::optional<std::string> finish() const;

    // What was left as it was, as the dialogs silently do (a spell already
    // known): worth telling, not an error.
    const std::vector<std::string>& notes() const { return notes_; }

    // How many assignments were applied.
    int applied() const { return applied_; }

private:
    std::optional<std::string> applyOne(const Assignment& a);
    std::optional<std::string> applyScalar(const Assignment& a);
    std::optional<std::string> applyItem(const Assignment& a, int position);
    std::optional<std::string> applySpell(const Assignment& a);
    std::optional<std::string> applyMemorized(const Assignment& a, std::string_view resource);
    std::optional<std::string> applyName(const Assignment& a);

    CWHEditDoc& doc_;
    CharacterEditState& state_;
    int member_;
    std::set<FieldEditor> used_;
    std::vector<std::string> notes_;
    int applied_ = 0;
};

// The form view's read-back at a commit: the ten values in the form's
// order, each in its field's range. A refusal is printed about the file as
// "NAME: TEXT".
class CheckingForm : public NullForm {
public:
    explicit CheckingForm(std::string path) : path_(std::move(path)) {}
    bool readForm(CharacterEditState& state) override;

private:
    std::string path_;
};

} // namespace wh::cli
