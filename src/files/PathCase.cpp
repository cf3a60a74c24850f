// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/PathCase.h"

#include "files/System.h"

#include <algorithm>

namespace wh {

namespace {

char foldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

std::string folded(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        c = foldAscii(c);
    return out;
}

} // namespace

bool equalsIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (foldAscii(a[i]) != foldAscii(b[i])) return false;
    return true;
}

std::string joinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    // "C:" names the drive's working folder: "C:x" is in it, "C:\x" is not.
    if (sys::isSeparator(folder.back()) || sys::rootLength(folder) == folder.size()) return folder + name;
    return folder + sys::kSeparator + name;
}

std::string nameOnDisk(const std::string& folder, const std::string& name) {
    if (name.empty() || name == "." || name == ".." || sys::exists(joinPath(folder, name))) return name;
    return FolderNames(folder).onDisk(name);
}

FolderNames::FolderNames(const std::string& folder) {
    entries_ = sys::folderNames(folder.empty() ? "." : folder, listed_);
    std::sort(entries_.begin(), entries_.end());
}

FolderNames::FolderNames(std::vector<std::string> entries) : listed_(true), entries_(std::move(entries)) {
    std::sort(entries_.begin(), entries_.end());
}

std::string FolderNames::onDisk(const std::string& name) const {
    if (!listed_ || name.empty() || name == "." || name == ".." ||
        std::binary_search(entries_.begin(), entries_.end(), name))
        return name;
    if (!byFolded_) {
        // In byte order, so the first entry of each folded name is the smallest.
        byFolded_.emplace();
        for (const std::string& entry : entries_)
            byFolded_->try_emplace(folded(entry), entry);
    }
    auto it = byFolded_->find(folded(name));
    return it == byFolded_->end() ? name : it->second;
}

std::string pathOnDisk(const std::string& folder, const std::vector<std::string>& components) {
    std::string path = folder;
    for (const std::string& c : components)
        path = joinPath(path, nameOnDisk(path, c));
    return path;
}

std::string shownPath(std::string path) {
    for (char& c : path)
        if (sys::isSeparator(c)) c = sys::kSeparator;
    return path;
}

std::string tidiedPath(std::string path) {
    path = shownPath(std::move(path));
    // "\\server\share" keeps its two; "//" on Linux is "/".
    const size_t keep =
        sys::kSeparator == '\\' && path.size() >= 2 && path[0] == '\\' && path[1] == '\\' ? 2 : 0;
    std::string out = path.substr(0, keep);
    out.reserve(path.size());
    for (size_t i = keep; i < path.size(); ++i)
        if (path[i] != sys::kSeparator || out.empty() || out.back() != sys::kSeparator) out += path[i];
    return out;
}

std::string folderOf(const std::string& path) {
    const size_t root = sys::rootLength(path);
    for (size_t i = path.size(); i > root; --i)
        if (sys::isSeparator(path[i - 1])) return path.substr(0, i - 1 > root ? i - 1 : root);
    return root ? path.substr(0, root) : ".";
}

std::string baseName(const std::string& path) {
    for (size_t i = path.size(); i > 0; --i)
        if (sys::isSeparator(path[i - 1])) return path.substr(i);
    return path.substr(sys::rootLength(path));
}

} // namespace wh
