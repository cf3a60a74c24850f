// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "format/SavedGame.h" // kMaxPartyEntries

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace wh {

// What a step puts back: the file image, the party records and the member shown.
struct DocumentState {
    std::vector<uint8_t> image;
    std::array<std::vector<uint8_t>, kMaxPartyEntries> buffers;
    int member = 0;
};

// The undo history of one open file. A step keeps only the byte range that
// differs in each of the image and the party records, and at most kMaxSteps
// steps are kept: the oldest goes first.
class EditHistory {
public:
    static constexpr size_t kMaxSteps = 100;

    // A finished action; nothing is kept when before and after hold the same bytes.
    // Returns whether a step was kept. Steps that could be redone are dropped.
    bool record(std::string name, const DocumentState& before, const DocumentState& after);

    bool canUndo() const { return at_ > 0; }
    bool canRedo() const { return at_ < steps_.size(); }
    const std::string& undoName() const;
    const std::string& redoName() const;

    // state holds what the history last left; it takes the state before
    // (undo) or after (redo) the step. Returns the member the step was made on.
    int undo(DocumentState& state);
    int redo(DocumentState& state);

    // The file was written: where the history is now is what is on disk.
    void markSaved() { saved_ = long(at_); }
    bool atSaved() const { return saved_ == long(at_); }
    void clear();

    size_t stepCount() const { return steps_.size(); }
    // The bytes the kept steps hold.
    size_t bytesHeld() const;

private:
    // One changed range: [at, size - tail) of the vector, before and after.
    struct Span {
        int which = 0; // 0 the image, 1 + i party record i
        size_t at = 0, tail = 0;
        std::vector<uint8_t> before, after;
    };
    struct Step {
        std::string name;
        int member = 0;
        std::vector<Span> spans;
    };

    std::deque<Step> steps_;
    size_t at_ = 0;  // steps_[0, at_) are done
    long saved_ = 0; // the position on disk; -1 when no longer reachable
};

} // namespace wh
