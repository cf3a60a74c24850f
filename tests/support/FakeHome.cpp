// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeHome.h"

#include "support/FreshFolder.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace wh::test {

namespace {

// As the registry file writes names: every backslash doubled.
std::string escaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    return out;
}

} // namespace

std::string systemRegText(const std::optional<std::string>& gamePath, size_t padBytes) {
    std::string text = "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n\n";
    // Keys of the shape a real prefix holds by the ten thousand.
    for (unsigned n = 0; text.size() < padBytes; ++n) {
        text += "[Software\\\\Classes\\\\CLSID\\\\{" + std::to_string(100000000u + n) +
                "-0000-0000-C000-000000000046}\\\\InprocServer32] 1700000000\n#time=1da0000000000000\n"
                "@=\"C:\\\\windows\\\\system32\\\\ole32.dll\"\n\"ThreadingModel\"=\"Both\"\n\n";
    }
    if (gamePath)
        text += "[Software\\\\Microsoft\\\\DirectPlay\\\\Applications\\\\Wyrmhold] 1700000000\n"
                "#time=1da0000000000000\n\"Guid\"=\"{0}\"\n\"Path\"=\"" +
                escaped(*gamePath) + "\"\n\n";
    return text;
}

FakeHome::FakeHome() {
    root_ = makeTempFolder("saveforge-home-").string();
    home_ = root_ + "/home";
    fs::create_directories(home_);
}

FakeHome::~FakeHome() {
    std::error_code ec;
    fs::remove_all(root_, ec);
}

std::string FakeHome::outside(const std::string& rel) const {
    return root_ + "/" + rel;
}

std::string FakeHome::at(const std::string& rel) const {
    return !rel.empty() && rel[0] == '/' ? rel : home_ + "/" + rel;
}

void FakeHome::file(const std::string& rel, const std::string& text) const {
    const fs::path p = at(rel);
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

std::string FakeHome::prefix(const std::string& rel, const std::optional<std::string>& game,
                             size_t padBytes) const {
    const fs::path pfx = at(rel);
    fs::create_directories(pfx / "dosdevices");
    fs::create_directories(pfx / "drive_c/Games");
    std::error_code ec;
    fs::create_directory_symlink("../drive_c", pfx / "dosdevices/c:", ec);
    file(pfx.string() + "/system.reg",
         systemRegText(game ? std::optional<std::string>("C:\\Games\\" + *game) : std::nullopt, padBytes));
    if (!game) return {};
    fs::create_directories(pfx / "drive_c/Games" / *game);
    return (fs::canonical(pfx / "drive_c") / "Games" / *game).string();
}

void FakeHome::lutrisGame(const std::string& ymlRel, const std::string& prefixRel) const {
    file(ymlRel, "game:\n  exe: " + at(prefixRel) + "/drive_c/Games/game.exe\n  prefix: " + at(prefixRel) +
                     "\ngame_slug: wyrmhold\nname: Wyrmhold\nrunner: wine\nsystem: {}\nwine:\n  version: "
                     "wine-8.0\n");
}

} // namespace wh::test
