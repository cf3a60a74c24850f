// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/PathCase.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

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

bool exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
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
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string nameOnDisk(const std::string& folder, const std::string& name) {
    if (name.empty() || name == "." || name == ".." || exists(joinPath(folder, name))) return name;
    return FolderNames(folder).onDisk(name);
}

FolderNames::FolderNames(const std::string& folder) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return;
    listed_ = true;
    while (dirent* e = ::readdir(dir))
        entries_.emplace_back(e->d_name);
    ::closedir(dir);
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

std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string baseName(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace wh
