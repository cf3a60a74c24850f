// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The settings file the editor's QSettings writes on Linux, read and written
// without Qt, so the command line sees the same value the editor does.
//
// Reading follows what QSettings reads from such a file: "[group]" lines
// (percent-encoded, "General" meaning no group), "key=value" lines whose key
// is percent-encoded ("Game%20Path", "%E9", "%U65E5"), ';' comments,
// quoted parts, C escapes (\n, \x41, \101) with a backslash at a line's end
// joining the next line, an unquoted comma making a list, and the '@' forms
// (@@, @Invalid(), @ByteArray(...), @String(...)). A key given twice keeps
// its last value, in one section or in two of the same name. The file is
// UTF-8, a leading byte-order mark skipped, each byte that is no part of
// UTF-8 read as U+FFFD.
//
// The group and key looked up or written are plain names: one level, no '/'
// or '\', not "General".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wh {

class DiskFileStore;
class FileStore;

struct IniValue {
    // False for @Invalid() and the binary forms (@Variant, @DateTime), which
    // the editor never writes for a text.
    bool valid = true;
    // The value as text, UTF-8: empty for a list or a value that is no text.
    std::string text;
};

// The value of group/key in the text of a settings file; nothing when the
// file does not hold the key.
std::optional<IniValue> findIniValue(std::string_view file, std::string_view group, std::string_view key);

// The file's text with group/key set to value (UTF-8; any byte that is no
// part of UTF-8 stored as U+FFFD, as the editor stores such a path), written
// as QSettings writes it. Every other line stays as it was, comments and
// blank lines too: the key's last line is replaced and its other lines
// dropped; a key the group lacks goes after the group's last line; a group
// the file lacks goes at its end.
std::string withIniText(std::string_view file, std::string_view group, std::string_view key,
                        std::string_view value);

// A text as QSettings keeps it where texts are held as they are (the
// Windows registry), read back: the '@' forms as in a file ("@@x" is "@x",
// "@Invalid()" no value). And a text as QSettings puts it there, an '@' at
// its start doubled.
IniValue storedTextValue(std::string_view stored);
std::string storedText(std::string_view value);

// The value's text as the first file of files that holds the key gives it,
// as QSettings looks through its files; empty when none does, when the value
// is invalid, or when it is no text. A file that cannot be read holds nothing.
std::string readSettingText(FileStore& files, const std::vector<std::string>& paths, std::string_view group,
                            std::string_view key);

// Sets group/key to value in the settings file at path, making its folders
// when they are missing, through the store's atomic replace. A file written
// by someone else between the read and the replace is read again, so their
// change is kept. False, with the system's reason in why, when it could not
// be written; the file is then as it was.
bool writeSettingText(DiskFileStore& store, const std::string& path, std::string_view group,
                      std::string_view key, std::string_view value, std::string& why);

} // namespace wh
