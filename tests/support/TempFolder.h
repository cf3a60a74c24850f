// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A fresh folder under the system's temporary folder, removed with
// everything in it afterwards.

#include "support/FreshFolder.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace wh::test {

class TempFolder {
public:
    TempFolder() : path_(makeTempFolder("saveforge-test-")) {}
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string at(const std::string& rel) const { return (path_ / rel).string(); }

    // Writes text to rel, making the folders on the way; returns its path.
    std::string file(const std::string& rel, const std::string& text) const {
        const std::filesystem::path p = path_ / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }
    std::string read(const std::string& rel) const {
        std::ifstream in(path_ / rel, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path path_;
};

} // namespace wh::test
