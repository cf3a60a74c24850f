// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/CWHEditDoc.h"
#include "model/CharacterEditor.h"
#include "model/EditHistory.h"

#include <functional>
#include <optional>
#include <string>

namespace wh {

// Whoever shows the open document to the session: the member whose edit
// state the editor holds, and what to do when a step moved the document.
class SessionView {
public:
    virtual ~SessionView() = default;
    virtual int shownMember() const = 0;
    // The document holds a step's bytes now: show member, decoded from them.
    virtual void showMember(int member) = 0;
    // A step was taken, undone or redone, or the history began again.
    virtual void historyChanged() {}
};

// The editing of one open document. Every finished action is a step of its
// history, taken as the document's bytes before and after it with the shown
// member's state committed. It undoes and redoes them, knows the step that
// is on disk, names the Edit menu's entries, and holds the document as it
// was before an import until the import is done.
class EditSession {
public:
    EditSession(CWHEditDoc& doc, CharacterEditor& editor, SessionView& view)
        : doc_(doc), editor_(editor), view_(view) {}

    // One action on the shown member: change runs between the two captures,
    // and what it changed is the step called name ("Strength"). With no file
    // open change runs alone. Whether a step was kept: not when nothing changed.
    bool record(const std::string& name, const std::function<void()>& change);

    bool canUndo() const { return doc_.isOpen() && history_.canUndo(); }
    bool canRedo() const { return doc_.isOpen() && history_.canRedo(); }
    // The entries' texts: "&Undo Strength", or "&Undo" with nothing to undo.
    std::string undoText() const;
    std::string redoText() const;
    // The names alone ("Strength"), for a window that words the entries itself.
    const std::string& undoName() const { return history_.undoName(); }
    const std::string& redoName() const { return history_.redoName(); }
    // One step back or forward: the document takes its bytes, its member is
    // shown, and the document counts as unchanged when that is what was last
    // saved. False when there was nothing to move.
    bool undo() { return step(true); }
    bool redo() { return step(false); }

    // The document was written: where the history is now is what is on disk.
    void saved();
    // A file was opened, or the document emptied: no step before this.
    void clear();
    // An import into the shown member is about to change the document...
    void aboutToImport();
    // ...and has: it is one step.
    void imported();

    const EditHistory& history() const { return history_; }

private:
    // The document as it stands, with the shown member's state committed.
    DocumentState capture();
    bool record(const std::string& name, const DocumentState& before);
    bool step(bool back);

    CWHEditDoc& doc_;
    CharacterEditor& editor_;
    SessionView& view_;
    EditHistory history_;
    NullForm noForm_;
    std::optional<DocumentState> importBefore_;
};

} // namespace wh
