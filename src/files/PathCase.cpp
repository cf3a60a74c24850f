#include "files/PathCase.h"

#include <dirent.h>
#include <optional>
#include <sys/stat.h>

namespace wh {

namespace {

char foldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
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
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return name;
    std::optional<std::string> best;
    while (dirent* e = ::readdir(dir)) {
        std::string entry = e->d_name;
        if (equalsIgnoringCase(entry, name) && (!best || entry < *best)) best = entry;
    }
    ::closedir(dir);
    return best ? *best : name;
}

std::string pathOnDisk(const std::string& folder, const std::vector<std::string>& components) {
    std::string path = folder;
    for (const std::string& c : components)
        path = joinPath(path, nameOnDisk(path, c));
    return path;
}

} // namespace wh
