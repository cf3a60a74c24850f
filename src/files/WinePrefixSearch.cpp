// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/WinePrefixSearch.h"

#include "files/PathCase.h"
#include "files/System.h"
#include "files/WineRegistry.h"

#include <algorithm>
#include <set>
#include <string_view>

namespace wh {

namespace {

constexpr GameSource kLauncherOrder[] = {GameSource::Steam, GameSource::Lutris, GameSource::Bottles,
                                         GameSource::PlayOnLinux};

bool readBytes(const SearchPlaces& places, const std::string& path, uint64_t maxSize,
               std::vector<uint8_t>& out) {
    const ReadResult r = places.read ? places.read(path, maxSize, out) : readRegularFile(path, maxSize, out);
    return r.ok();
}

std::optional<std::string> readText(const SearchPlaces& places, const std::string& path, uint64_t maxSize) {
    std::vector<uint8_t> bytes;
    if (!readBytes(places, path, maxSize, bytes)) return std::nullopt;
    return std::string(bytes.begin(), bytes.end());
}

// A folder's entries in byte order, so the result does not depend on the
// directory order.
std::vector<std::string> sortedEntries(const std::string& folder) {
    bool listed = false;
    std::vector<std::string> names = sys::folderNames(folder, listed);
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> realPath(const std::string& path) {
    return sys::realPath(path);
}

std::optional<FoundGame> registrationIn(const SearchPlaces& places, const std::string& prefix,
                                        GameSource source) {
    if (prefix.empty()) return std::nullopt;
    std::vector<uint8_t> reg;
    if (!readBytes(places, joinPath(prefix, "system.reg"), kSystemRegMaxSize, reg)) return std::nullopt;
    const auto windowsPath =
        registeredGamePath(std::string_view(reinterpret_cast<const char*>(reg.data()), reg.size()));
    if (!windowsPath) return std::nullopt;
    auto folder = mapWindowsPath(prefix, *windowsPath);
    if (!folder) return std::nullopt;
    return FoundGame{*folder, source, prefix};
}

// ---------------------------------------------------------------- Steam's key-value text

struct VdfNode {
    std::string key;
    std::string value; // when not an object
    bool isObject = false;
    std::vector<VdfNode> children;
};

class VdfParser {
public:
    explicit VdfParser(const std::string& text) : text_(text) {}

    // The top-level pairs; nothing when anything is out of place.
    std::optional<std::vector<VdfNode>> parse() {
        std::vector<VdfNode> nodes;
        if (!pairs(nodes, 0)) return std::nullopt;
        if (next() != Token::End) return std::nullopt;
        return nodes;
    }

private:
    enum class Token { End, Open, Close, Text, Bad };
    static constexpr int kMaxDepth = 32;

    bool pairs(std::vector<VdfNode>& nodes, int depth) {
        if (depth > kMaxDepth) return false;
        for (;;) {
            const size_t mark = pos_;
            const Token t = next();
            if (t == Token::End || t == Token::Close) {
                pos_ = mark;
                return true;
            }
            if (t != Token::Text) return false;
            VdfNode node;
            node.key = token_;
            const Token v = next();
            if (v == Token::Text) {
                node.value = token_;
                skipCondition();
            } else if (v == Token::Open) {
                node.isObject = true;
                if (!pairs(node.children, depth + 1) || next() != Token::Close) return false;
            } else {
                return false;
            }
            nodes.push_back(std::move(node));
        }
    }

    // "[$LINUX]" and the like after a value: platform conditions, not pairs.
    void skipCondition() {
        const size_t mark = pos_;
        skipBlanks();
        if (pos_ < text_.size() && text_[pos_] == '[') {
            const size_t end = text_.find(']', pos_);
            if (end != std::string::npos && text_.find('\n', pos_) > end) {
                pos_ = end + 1;
                return;
            }
        }
        pos_ = mark;
    }

    void skipBlanks() {
        for (;;) {
            while (pos_ < text_.size() &&
                   (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\r' || text_[pos_] == '\n'))
                ++pos_;
            if (text_.compare(pos_, 2, "//") != 0) return;
            pos_ = std::min(text_.find('\n', pos_), text_.size());
        }
    }

    Token next() {
        skipBlanks();
        if (pos_ >= text_.size()) return Token::End;
        const char c = text_[pos_];
        if (c == '{') return ++pos_, Token::Open;
        if (c == '}') return ++pos_, Token::Close;
        token_.clear();
        if (c == '"') {
            ++pos_;
            while (pos_ < text_.size() && text_[pos_] != '"') {
                char ch = text_[pos_++];
                if (ch == '\\' && pos_ < text_.size()) {
                    const char e = text_[pos_++];
                    ch = e == 'n' ? '\n' : e == 't' ? '\t' : e;
                }
                token_ += ch;
            }
            if (pos_ >= text_.size()) return Token::Bad; // no closing quote
            ++pos_;
            return Token::Text;
        }
        while (pos_ < text_.size() &&
               std::string_view(" \t\r\n{}\"").find(text_[pos_]) == std::string_view::npos)
            token_ += text_[pos_++];
        return Token::Text;
    }

    const std::string& text_;
    size_t pos_ = 0;
    std::string token_;
};

bool allDigits(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// ---------------------------------------------------------------- the launchers' folders

void addSteamRoot(std::vector<std::string>& roots, std::set<std::string>& seen, const std::string& folder) {
    if (folder.empty() || folder[0] != '/') return;
    const auto real = realPath(folder);
    // ~/.steam/steam is usually a link to one of the others.
    if (real && seen.insert(*real).second) roots.push_back(folder);
}

std::vector<std::string> steamPrefixes(const SearchPlaces& places) {
    const std::string& home = places.home;
    std::vector<std::string> roots;
    std::set<std::string> seen;
    const std::vector<std::string> steamFolders = {
        joinPath(home, ".steam/steam"),
        joinPath(home, ".local/share/Steam"),
        joinPath(home, ".var/app/com.valvesoftware.Steam/.local/share/Steam"),
    };
    for (const std::string& f : steamFolders)
        addSteamRoot(roots, seen, f);
    const std::vector<std::string> steamRoots = roots;
    for (const std::string& f : steamRoots) {
        const auto vdf =
            readText(places, joinPath(f, "steamapps/libraryfolders.vdf"), kSteamLibraryListMaxSize);
        if (!vdf) continue;
        for (const std::string& library : steamLibraryFolders(*vdf))
            addSteamRoot(roots, seen, library);
    }
    std::vector<std::string> prefixes;
    for (const std::string& root : roots) {
        const std::string compat = joinPath(root, "steamapps/compatdata");
        for (const std::string& app : sortedEntries(compat))
            prefixes.push_back(joinPath(joinPath(compat, app), "pfx"));
    }
    return prefixes;
}

std::vector<std::string> lutrisPrefixes(const SearchPlaces& places) {
    std::vector<std::string> prefixes;
    for (const char* games : {".config/lutris/games", ".var/app/net.lutris.Lutris/config/lutris/games"}) {
        const std::string folder = joinPath(places.home, games);
        for (const std::string& name : sortedEntries(folder)) {
            if (name.size() <= 4 || name.compare(name.size() - 4, 4, ".yml") != 0) continue;
            const auto yml = readText(places, joinPath(folder, name), kLutrisGameMaxSize);
            if (!yml) continue;
            if (auto prefix = lutrisGamePrefix(*yml, places.home)) prefixes.push_back(*prefix);
        }
    }
    return prefixes;
}

std::vector<std::string> everyEntryOf(const std::string& home, std::initializer_list<const char*> folders) {
    std::vector<std::string> prefixes;
    for (const char* f : folders) {
        const std::string folder = joinPath(home, f);
        for (const std::string& name : sortedEntries(folder))
            prefixes.push_back(joinPath(folder, name));
    }
    return prefixes;
}

} // namespace

const char* gameSourceName(GameSource source) {
    switch (source) {
    case GameSource::Settings:
        return "settings";
    case GameSource::Registry:
        return "registry";
    case GameSource::WinePrefixEnv:
        return "winePrefixEnv";
    case GameSource::HomeWine:
        return "homeWine";
    case GameSource::Steam:
        return "steam";
    case GameSource::Lutris:
        return "lutris";
    case GameSource::Bottles:
        return "bottles";
    case GameSource::PlayOnLinux:
        return "playOnLinux";
    }
    return "";
}

const char* gameSourceText(GameSource source) {
    switch (source) {
    case GameSource::Settings:
        return "the settings";
    case GameSource::Registry:
        return "the registry";
    case GameSource::WinePrefixEnv:
        return "the Wine prefix $WINEPREFIX";
    case GameSource::HomeWine:
        return "the Wine prefix ~/.wine";
    case GameSource::Steam:
        return "a Steam Proton prefix";
    case GameSource::Lutris:
        return "a Lutris prefix";
    case GameSource::Bottles:
        return "a Bottles prefix";
    case GameSource::PlayOnLinux:
        return "a PlayOnLinux prefix";
    }
    return "";
}

SearchPlaces searchPlacesFromEnvironment() {
    SearchPlaces places;
    if (auto home = sys::environment("HOME")) places.home = *home;
    if (auto prefix = sys::environment("WINEPREFIX")) places.winePrefix = *prefix;
    return places;
}

std::optional<FoundGame> findGameInStartupPrefixes(const SearchPlaces& places) {
    if (!places.winePrefix.empty())
        return registrationIn(places, places.winePrefix, GameSource::WinePrefixEnv);
    if (places.home.empty()) return std::nullopt;
    return registrationIn(places, joinPath(places.home, ".wine"), GameSource::HomeWine);
}

std::optional<FoundGame> findGameInLauncherPrefixes(const SearchPlaces& places) {
    if (!places.winePrefix.empty() || places.home.empty()) return std::nullopt;
    // Two launchers may share a prefix; one read of a large system.reg is enough.
    std::set<std::string> tried;
    for (GameSource kind : kLauncherOrder) {
        for (const std::string& prefix : launcherPrefixes(places, kind)) {
            const auto real = realPath(prefix);
            if (!real || !tried.insert(*real).second) continue;
            if (auto found = registrationIn(places, prefix, kind)) return found;
        }
    }
    return std::nullopt;
}

std::vector<std::string> launcherPrefixes(const SearchPlaces& places, GameSource kind) {
    if (places.home.empty()) return {};
    switch (kind) {
    case GameSource::Steam:
        return steamPrefixes(places);
    case GameSource::Lutris:
        return lutrisPrefixes(places);
    case GameSource::Bottles:
        return everyEntryOf(places.home, {".local/share/bottles/bottles",
                                          ".var/app/com.usebottles.bottles/data/bottles/bottles"});
    case GameSource::PlayOnLinux:
        return everyEntryOf(places.home, {".PlayOnLinux/wineprefix"});
    default:
        return {};
    }
}

std::vector<std::string> steamLibraryFolders(const std::string& vdfText) {
    const auto nodes = VdfParser(vdfText).parse();
    std::vector<std::string> folders;
    if (!nodes) return folders;
    for (const VdfNode& top : *nodes) {
        if (!top.isObject || !equalsIgnoringCase(top.key, "libraryfolders")) continue;
        for (const VdfNode& entry : top.children) {
            if (!allDigits(entry.key)) continue;
            std::string path;
            if (!entry.isObject) {
                path = entry.value; // the older form: "1" "/path"
            } else {
                for (const VdfNode& field : entry.children)
                    if (!field.isObject && equalsIgnoringCase(field.key, "path")) path = field.value;
            }
            // A relative path would be taken from wherever the editor runs.
            if (!path.empty() && path[0] == '/') folders.push_back(path);
        }
    }
    return folders;
}

std::optional<std::string> lutrisGamePrefix(const std::string& ymlText, const std::string& home) {
    size_t start = 0;
    while (start < ymlText.size()) {
        size_t end = ymlText.find('\n', start);
        if (end == std::string::npos) end = ymlText.size();
        std::string line = ymlText.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t key = line.find_first_not_of(" \t");
        if (key == std::string::npos || line.compare(key, 7, "prefix:") != 0) continue;
        size_t i = line.find_first_not_of(" \t", key + 7);
        if (i == std::string::npos) continue;
        std::string value;
        const char quote = line[i];
        if (quote == '"' || quote == '\'') {
            bool closed = false;
            for (++i; i < line.size(); ++i) {
                char c = line[i];
                if (c == quote) {
                    // A single-quoted text writes its quote twice.
                    if (quote == '\'' && i + 1 < line.size() && line[i + 1] == '\'') {
                        value += c, ++i;
                        continue;
                    }
                    closed = true;
                    break;
                }
                if (quote == '"' && c == '\\' && i + 1 < line.size()) c = line[++i];
                value += c;
            }
            if (!closed) return std::nullopt;
        } else {
            const size_t comment = line.find(" #", i);
            value = line.substr(i, comment == std::string::npos ? std::string::npos : comment - i);
            value.erase(value.find_last_not_of(" \t") + 1);
        }
        if (value.compare(0, 2, "~/") == 0 && !home.empty()) value = joinPath(home, value.substr(2));
        if (value.empty() || value[0] != '/') return std::nullopt;
        return value;
    }
    return std::nullopt;
}

} // namespace wh
