// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Fakes.h"

#include <algorithm>

namespace wh::test {

MsgAnswer RecordingMessages::show(const std::string& text, const std::string& title, MsgButtons buttons,
                                  MsgIcon icon) {
    return showWithDetail(text, "", title, buttons, icon);
}

MsgAnswer RecordingMessages::showWithDetail(const std::string& text, const std::string& detail,
                                            const std::string& title, MsgButtons buttons, MsgIcon icon) {
    shown.push_back({text, title, buttons, icon, detail});
    if (!script.empty()) {
        MsgAnswer a = script.front();
        script.pop_front();
        return a;
    }
    if (buttons == MsgButtons::SaveDiscardCancel) return unsavedFallback;
    return buttons == MsgButtons::Ok ? MsgAnswer::Ok : fallback;
}

std::vector<std::string> RecordingMessages::texts() const {
    std::vector<std::string> out;
    for (auto& s : shown)
        out.push_back(s.text);
    return out;
}

bool RecordingMessages::saw(const std::string& text) const {
    return std::any_of(shown.begin(), shown.end(), [&](auto& s) { return s.text == text; });
}

bool MemoryFileStore::readFile(const std::string& path, std::vector<uint8_t>& out) {
    out.clear();
    if (failAllReads || failReadOf.count(path)) return false;
    auto it = files.find(path);
    if (it == files.end()) return false;
    out = it->second;
    return true;
}

bool MemoryFileStore::replaceFile(const std::string& path, std::span<const uint8_t> data) {
    if (failAllReplaces || failReplaceOf.count(path)) return false;
    files[path].assign(data.begin(), data.end());
    ++replaces;
    return true;
}

namespace {

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool wildcard(std::string_view pattern, std::string_view name) {
    if (pattern.empty()) return name.empty();
    if (pattern[0] == '*')
        return wildcard(pattern.substr(1), name) || (!name.empty() && wildcard(pattern, name.substr(1)));
    if (name.empty()) return false;
    if (pattern[0] != '?' && lower(pattern[0]) != lower(name[0])) return false;
    return wildcard(pattern.substr(1), name.substr(1));
}

} // namespace

bool MemoryFileStore::listFolder(const std::string& folder, const std::string& pattern,
                                 std::vector<DirEntry>& out) {
    out.clear();
    std::string prefix = folder;
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    bool exists = false;
    std::set<std::string> seen;
    for (auto& [path, bytes] : files) {
        if (path.compare(0, prefix.size(), prefix) != 0) continue;
        exists = true;
        std::string rest = path.substr(prefix.size());
        size_t slash = rest.find('/');
        std::string name = rest.substr(0, slash);
        if (name.empty() || !seen.insert(name).second || !wildcard(pattern, name)) continue;
        auto t = lastWrite.find(prefix + name);
        out.push_back({name, slash != std::string::npos, t == lastWrite.end() ? 0 : t->second});
    }
    return exists;
}

bool ScriptedHost::pickSavedGame(std::string& path, std::string& name) {
    ++picks;
    if (!next.ok) return false;
    path = next.path;
    name = next.name;
    return true;
}

bool ScriptedHost::pickExportedCharacter(std::string& path, std::string& name) {
    return pickSavedGame(path, name);
}

bool ScriptedHost::updateViews(UpdateHint hint) {
    hints.push_back(hint);
    return onHint ? onHint(hint) : true;
}

} // namespace wh::test
