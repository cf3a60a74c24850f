// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/EditSession.h"

#include "catalog/CoreText.h"
#include "format/CharacterRecord.h"

#include <algorithm>
#include <utility>

namespace wh {

DocumentState EditSession::capture() {
    const int member = view_.shownMember();
    // The state is the truth here: a box's value counts once the box is left.
    // A record the rebuild would refuse (and say so) is taken as it stands.
    const EditBuffer& shown = doc_.partyBuffers()[size_t(std::clamp(member, 0, kMaxPartyEntries - 1))];
    if (RecordLength(Bytes(shown.data)) == shown.size()) {
        CharacterForm& form = editor_.form();
        editor_.setForm(noForm_);
        editor_.RebuildCharacter(member);
        editor_.setForm(form);
    }
    DocumentState s;
    // Only the part the editor changes in place: a copy of a large file per
    // step would double the editor's memory for a moment.
    const std::vector<uint8_t>& image = doc_.image();
    s.image.assign(image.begin(), image.begin() + std::ptrdiff_t(doc_.editedImageLength()));
    for (size_t i = 0; i < s.buffers.size(); ++i)
        s.buffers[i] = doc_.partyBuffers()[i].data;
    s.member = member;
    return s;
}

bool EditSession::record(const std::string& name, const std::function<void()>& change) {
    if (!doc_.isOpen()) {
        change();
        return false;
    }
    const DocumentState before = capture();
    change();
    return record(name, before);
}

bool EditSession::record(const std::string& name, const DocumentState& before) {
    const bool kept = history_.record(name, before, capture());
    view_.historyChanged();
    return kept;
}

std::string EditSession::undoText() const {
    return canUndo() ? "&Undo " + history_.undoName() : "&Undo";
}

std::string EditSession::redoText() const {
    return canRedo() ? "&Redo " + history_.redoName() : "&Redo";
}

bool EditSession::step(bool back) {
    if (!(back ? canUndo() : canRedo())) return false;
    DocumentState s = capture();
    const int member = back ? history_.undo(s) : history_.redo(s);
    if (!doc_.restoreState(s.image, s.buffers)) return false;

    // The names and the gold may be the step's; the step's member is shown.
    view_.showMember(member);
    if (history_.atSaved())
        editor_.markSaved();
    else
        editor_.noteEdit();
    view_.historyChanged();
    return true;
}

void EditSession::saved() {
    editor_.markSaved();
    history_.markSaved();
    view_.historyChanged();
}

void EditSession::clear() {
    history_.clear();
    importBefore_.reset();
    view_.historyChanged();
}

void EditSession::aboutToImport() {
    importBefore_ = capture();
}

void EditSession::imported() {
    // The shown member is someone else now.
    editor_.noteEdit();
    if (const auto before = std::exchange(importBefore_, std::nullopt))
        record(QT_TRANSLATE_NOOP("wh::EditSteps", "Import"), *before);
}

} // namespace wh
