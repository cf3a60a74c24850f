// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#ifndef _WIN32
#include <unistd.h>
#endif

namespace wh::test {

// A new folder named stem and six random characters under the system's
// temporary folder, only its owner's where the system has modes.
inline std::filesystem::path makeTempFolder(const std::string& stem) {
    const std::filesystem::path temp = std::filesystem::temp_directory_path();
#ifdef _WIN32
    static std::mt19937_64 random{std::random_device{}()};
    for (;;) {
        std::string name = stem;
        for (uint64_t bits = random(), i = 0; i < 6; ++i, bits /= 36)
            name += "abcdefghijklmnopqrstuvwxyz0123456789"[bits % 36];
        std::error_code ec;
        if (std::filesystem::create_directory(temp / name, ec)) return temp / name;
        if (ec) return {};
    }
#else
    std::string pattern = (temp / (stem + "XXXXXX")).string();
    return ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
#endif
}

// A path from UTF-8 bytes on every system: from a plain string Windows'
// std::filesystem reads its own 8-bit code page instead.
inline std::filesystem::path utf8Path(const std::string& s) {
    return std::filesystem::path(std::u8string(s.begin(), s.end()));
}

} // namespace wh::test
