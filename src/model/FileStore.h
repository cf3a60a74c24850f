#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace wh {

struct DirEntry {
    std::string name; // as the file system spells it
    bool isDirectory = false;
    int64_t lastWriteUtc = 0; // seconds since 1970-01-01 UTC
};

// Whole-file access. Replacing is atomic: the old file survives any failure.
class FileStore {
public:
    virtual ~FileStore() = default;

    // False when the file cannot be opened or read; out is then left empty.
    virtual bool readFile(const std::string& path, std::vector<uint8_t>& out) = 0;

    // Writes a temporary file beside path, flushes it to disk and renames it
    // over path. False on any failure, with path untouched.
    virtual bool replaceFile(const std::string& path, std::span<const uint8_t> data) = 0;

    // Entries of folder whose names match pattern ('*' and '?' wildcards,
    // letter case ignored). False when the folder cannot be read.
    virtual bool listFolder(const std::string& folder, const std::string& pattern,
                            std::vector<DirEntry>& out) = 0;
};

} // namespace wh
