// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/EditHistory.h"

#include <algorithm>

namespace wh {

namespace {

std::vector<uint8_t>& part(DocumentState& s, int which) {
    return which == 0 ? s.image : s.buffers[size_t(which - 1)];
}

const std::vector<uint8_t>& part(const DocumentState& s, int which) {
    return which == 0 ? s.image : s.buffers[size_t(which - 1)];
}

// v keeps [0, at) and its last tail bytes; the middle becomes mid.
void splice(std::vector<uint8_t>& v, size_t at, size_t tail, const std::vector<uint8_t>& mid) {
    std::vector<uint8_t> out;
    out.reserve(at + mid.size() + tail);
    out.insert(out.end(), v.begin(), v.begin() + ptrdiff_t(at));
    out.insert(out.end(), mid.begin(), mid.end());
    out.insert(out.end(), v.end() - ptrdiff_t(tail), v.end());
    v = std::move(out);
}

} // namespace

bool EditHistory::record(std::string name, const DocumentState& before, const DocumentState& after) {
    Step step{std::move(name), after.member, {}};
    for (int which = 0; which <= kMaxPartyEntries; ++which) {
        const std::vector<uint8_t>& a = part(before, which);
        const std::vector<uint8_t>& b = part(after, which);
        if (a == b) continue;
        const size_t shorter = std::min(a.size(), b.size());
        size_t at = 0;
        while (at < shorter && a[at] == b[at])
            ++at;
        size_t tail = 0;
        while (tail < shorter - at && a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
            ++tail;
        step.spans.push_back({which, at, tail,
                              std::vector<uint8_t>(a.begin() + ptrdiff_t(at), a.end() - ptrdiff_t(tail)),
                              std::vector<uint8_t>(b.begin() + ptrdiff_t(at), b.end() - ptrdiff_t(tail))});
    }
    if (step.spans.empty()) return false;

    steps_.erase(steps_.begin() + ptrdiff_t(at_), steps_.end());
    if (saved_ > long(at_)) saved_ = -1;
    steps_.push_back(std::move(step));
    ++at_;
    if (steps_.size() > kMaxSteps) {
        steps_.pop_front();
        --at_;
        if (saved_ >= 0) --saved_;
    }
    return true;
}

const std::string& EditHistory::undoName() const {
    static const std::string none;
    return canUndo() ? steps_[at_ - 1].name : none;
}

const std::string& EditHistory::redoName() const {
    static const std::string none;
    return canRedo() ? steps_[at_].name : none;
}

int EditHistory::undo(DocumentState& state) {
    if (!canUndo()) return state.member;
    const Step& step = steps_[--at_];
    for (const Span& s : step.spans)
        splice(part(state, s.which), s.at, s.tail, s.before);
    state.member = step.member;
    return step.member;
}

int EditHistory::redo(DocumentState& state) {
    if (!canRedo()) return state.member;
    const Step& step = steps_[at_++];
    for (const Span& s : step.spans)
        splice(part(state, s.which), s.at, s.tail, s.after);
    state.member = step.member;
    return step.member;
}

void EditHistory::clear() {
    steps_.clear();
    at_ = 0;
    saved_ = 0;
}

size_t EditHistory::bytesHeld() const {
    size_t n = 0;
    for (const Step& step : steps_)
        for (const Span& s : step.spans)
            n += s.before.size() + s.after.size();
    return n;
}

} // namespace wh
