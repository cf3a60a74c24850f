// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/GamePath.h"

namespace wh {

std::string gameFolderPrefix(const std::string& gamePath) {
    static constexpr const char* kBlank = " \t\r\n\v\f";
    size_t first = gamePath.find_first_not_of(kBlank);
    if (first == std::string::npos) return {};
    size_t last = gamePath.find_last_not_of(kBlank);
    std::string prefix = gamePath.substr(first, last - first + 1);
    if (!sys::isSeparator(prefix.back())) prefix += kPathSeparator;
    return prefix;
}

std::string startupGamePath(const std::string& storedSetting, const RegistrationLookup& registration) {
    if (!storedSetting.empty()) return storedSetting;
    if (!registration) return {};
    return registration().value_or(std::string());
}

} // namespace wh
