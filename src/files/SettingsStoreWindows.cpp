// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/IniSettings.h"
#include "files/SettingsStore.h"
#include "files/System.h"
#include "files/WindowsText.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace wh {

namespace {

using win::narrow;
using win::wide;

std::wstring keyPath(std::string_view organisation, std::string_view application, std::string_view group) {
    return L"Software\\" + wide(organisation) + L"\\" + wide(application) + L"\\" + wide(group);
}

// The value as QSettings reads it from one key: a string (up to its first
// NUL) or UTF-16 bytes (a string that holds NULs) through its '@' forms, a
// list of one string as that string, a number as its digits; nothing when
// the key lacks it.
std::optional<std::string> valueAt(HKEY root, const std::wstring& path, const std::wstring& name) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, path.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return std::nullopt;
    DWORD type = 0, size = 0;
    std::optional<std::string> out;
    if (RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
        std::vector<BYTE> data(size + sizeof(wchar_t));
        if (RegQueryValueExW(key, name.c_str(), nullptr, &type, data.data(), &size) == ERROR_SUCCESS) {
            const std::wstring_view all(reinterpret_cast<const wchar_t*>(data.data()),
                                        size / sizeof(wchar_t));
            const auto asText = [](std::wstring_view text) {
                const IniValue value = storedTextValue(narrow(text));
                return value.valid ? value.text : std::string();
            };
            if (type == REG_SZ || type == REG_EXPAND_SZ) {
                out = asText(all.substr(0, all.find(L'\0')));
            } else if (type == REG_BINARY) {
                out = asText(all);
            } else if (type == REG_MULTI_SZ) {
                std::vector<std::wstring_view> items;
                for (std::wstring_view rest = all; !rest.empty() && rest.front() != L'\0';) {
                    const size_t end = std::min(rest.find(L'\0'), rest.size());
                    items.push_back(rest.substr(0, end));
                    rest.remove_prefix(std::min(end + 1, rest.size()));
                }
                out = items.size() == 1 ? asText(items.front()) : std::string();
            } else if (type == REG_DWORD && size >= 4) {
                out = std::to_string(*reinterpret_cast<const int32_t*>(data.data()));
            } else if (type == REG_QWORD && size >= 8) {
                out = std::to_string(*reinterpret_cast<const int64_t*>(data.data()));
            } else {
                out = std::string(); // no text
            }
        }
    }
    RegCloseKey(key);
    return out;
}

} // namespace

std::string readUserSetting(FileStore&, std::string_view organisation, std::string_view application,
                            std::string_view group, std::string_view key) {
    // Where QSettings looks, in its order.
    const std::wstring name = wide(key);
    const std::pair<HKEY, std::wstring> places[] = {
        {HKEY_CURRENT_USER, keyPath(organisation, application, group)},
        {HKEY_CURRENT_USER, keyPath(organisation, "OrganizationDefaults", group)},
        {HKEY_LOCAL_MACHINE, keyPath(organisation, application, group)},
        {HKEY_LOCAL_MACHINE, keyPath(organisation, "OrganizationDefaults", group)},
    };
    for (const auto& [root, path] : places)
        if (auto value = valueAt(root, path, name)) return *value;
    return {};
}

bool writeUserSetting(DiskFileStore&, std::string_view organisation, std::string_view application,
                      std::string_view group, std::string_view key, std::string_view value,
                      std::string& why) {
    HKEY handle = nullptr;
    LSTATUS rc = RegCreateKeyExW(HKEY_CURRENT_USER, keyPath(organisation, application, group).c_str(), 0,
                                 nullptr, 0, KEY_SET_VALUE, nullptr, &handle, nullptr);
    if (rc == ERROR_SUCCESS) {
        // As QSettings writes it: a string that holds a NUL as its UTF-16
        // bytes, since a registry string ends at the first.
        const std::wstring text = wide(storedText(value));
        const bool binary = text.find(L'\0') != std::wstring::npos;
        rc = RegSetValueExW(handle, wide(key).c_str(), 0, binary ? REG_BINARY : REG_SZ,
                            reinterpret_cast<const BYTE*>(text.c_str()),
                            DWORD((text.size() + (binary ? 0 : 1)) * sizeof(wchar_t)));
        RegCloseKey(handle);
    }
    if (rc == ERROR_SUCCESS) return true;
    SetLastError(DWORD(rc));
    why = rc == ERROR_ACCESS_DENIED ? sys::errorText(EACCES) : sys::errorText(EIO);
    return false;
}

} // namespace wh
