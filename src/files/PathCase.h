// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace wh {

// The game's own platform ignores the letter case of file names, and users
// copy game folders over from it ("Save", "WYRMHOLD.GAM"). These find the
// name as it is on disk.

// name when folder holds it as spelled; otherwise the folder's entry that
// equals it ignoring ASCII case (the smallest in byte order when several
// do, so the answer does not depend on the directory order); otherwise name.
std::string nameOnDisk(const std::string& folder, const std::string& name);

// The names of one folder, listed once, for many lookups in it: a picker
// resolves a path for each of thousands of rows.
class FolderNames {
public:
    explicit FolderNames(const std::string& folder);
    // The same from the folder's entries as already listed.
    explicit FolderNames(std::vector<std::string> entries);
    // What nameOnDisk(folder, name) answers, as the folder was when listed.
    std::string onDisk(const std::string& name) const;

private:
    bool listed_ = false;
    std::vector<std::string> entries_; // sorted
    // folded name -> smallest entry; made at the first name not spelled as on disk
    mutable std::optional<std::map<std::string, std::string>> byFolded_;
};

// folder followed by each component as it is on disk, joined with '/'.
// Components below one that does not exist are kept as spelled.
std::string pathOnDisk(const std::string& folder, const std::vector<std::string>& components);

// folder with exactly one '/' between it and name (none when folder is empty).
std::string joinPath(const std::string& folder, const std::string& name);

// The folder of a path ("." when it has none, "/" at the root) and its last component.
std::string folderOf(const std::string& path);
std::string baseName(const std::string& path);

// A path as the programs print it: on Windows, where '/' separates too,
// every separator a backslash; elsewhere as it is.
std::string shownPath(std::string path);

// shownPath with each run of separators made one (the pickers build a
// harmless doubled one); the two a network path starts with stay.
std::string tidiedPath(std::string path);

// True when both are equal ignoring ASCII letter case.
bool equalsIgnoringCase(const std::string& a, const std::string& b);

} // namespace wh
