// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/UserFolders.h"

#include "files/System.h"

namespace wh {

namespace {

std::string environment(const char* name) {
    return sys::environment(name).value_or("");
}

std::string absoluteClean(const std::string& path) {
    if (!path.empty() && path.front() == '/') return cleanPath(path);
    const std::string here = sys::currentFolder();
    return cleanPath(here.empty() ? path : here + '/' + path);
}

std::string below(std::string folder, std::string_view organisation, std::string_view name,
                  char separator = '/') {
    folder += separator;
    folder += organisation;
    folder += separator;
    folder += name;
    return folder;
}

std::string configHome() {
    const std::string xdg = environment("XDG_CONFIG_HOME");
    return xdg.empty() ? homeFolder() + "/.config" : xdg;
}

} // namespace

std::string cleanPath(std::string_view path) {
    if (path.empty()) return {};
    const bool absolute = path.front() == '/';
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == ".." && !parts.empty() && parts.back() != "..")
            parts.pop_back();
        else
            parts.push_back(part);
    }
    std::string out = absolute ? "/" : "";
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += '/';
        out += parts[i];
    }
    return out.empty() ? "." : out;
}

std::string homeFolder() {
    const std::string home = environment("HOME");
    return cleanPath(home.empty() ? "/" : home);
}

std::string appDataFolder(std::string_view organisation, std::string_view application) {
    const std::string base = sys::userDataFolder();
    if (base.empty()) return {};
    return below(base, organisation, application, sys::kSeparator);
}

std::string userSettingsFile(std::string_view organisation, std::string_view application) {
    return absoluteClean(below(configHome(), organisation, std::string(application) + ".conf"));
}

std::vector<std::string> settingsFiles(std::string_view organisation, std::string_view application) {
    std::vector<std::string> files{userSettingsFile(organisation, application),
                                   absoluteClean(configHome() + '/' + std::string(organisation) + ".conf")};
    std::string dirs = environment("XDG_CONFIG_DIRS");
    if (dirs.empty()) dirs = "/etc/xdg";
    std::vector<std::string> folders;
    for (size_t at = 0;;) {
        const size_t colon = dirs.find(':', at);
        folders.push_back(dirs.substr(at, colon == std::string::npos ? std::string::npos : colon - at));
        if (colon == std::string::npos) break;
        at = colon + 1;
    }
    for (const std::string& folder : folders)
        files.push_back(absoluteClean(below(folder, organisation, std::string(application) + ".conf")));
    for (const std::string& folder : folders)
        files.push_back(absoluteClean(folder + '/' + std::string(organisation) + ".conf"));
    return files;
}

} // namespace wh
