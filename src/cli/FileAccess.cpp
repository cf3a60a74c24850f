// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/FileAccess.h"

#include "cli/CliMessages.h"
#include "cli/Output.h"
#include "files/System.h"
#include "format/CharacterRecord.h"
#include "format/ExportedCharacter.h"
#include "format/SavedGame.h"
#include "model/FileStore.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace wh::cli {

namespace {

struct Input {
    bool read = false;
    std::string failure; // the reason the read stopped; empty when it did not
    std::vector<uint8_t> bytes;
};

Input& input() {
    static Input in;
    if (in.read) return in;
    in.read = true;
    char buffer[1 << 16];
    for (;;) {
        const size_t n = std::fread(buffer, 1, sizeof buffer, stdin);
        if (n == 0) break;
        if (in.bytes.size() + n > kMaxGameFileSize) {
            in.failure = std::strerror(EFBIG);
            break;
        }
        in.bytes.insert(in.bytes.end(), buffer, buffer + n);
    }
    if (in.failure.empty() && std::ferror(stdin)) in.failure = std::strerror(errno ? errno : EIO);
    if (!in.failure.empty()) in.bytes.clear();
    return in;
}

} // namespace

bool isInput(const std::string& path) {
    return path == "-";
}

std::optional<std::vector<uint8_t>> inputBytes() {
    const Input& in = input();
    if (!in.failure.empty()) {
        complainAbout("-", withReason("Unable to read standard input.", in.failure));
        return std::nullopt;
    }
    return in.bytes;
}

bool isExportedCharacterPath(const std::string& path) {
    if (isInput(path)) {
        const Input& in = input();
        return !checkSavedGame(in.bytes) && checkExportedCharacter(in.bytes) == ExportFault::None;
    }
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    for (char& c : ext)
        c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return ext == ".chr";
}

bool checkFolder(const std::string& path) {
    sys::FileStatus st;
    if (sys::status(path, st) && st.kind == sys::Kind::Directory) return true;
    const int why = sys::status(path, st) ? ENOTDIR : errno;
    complainAbout(path, std::string("Unable to open the folder (") + std::strerror(why) + ").");
    return false;
}

std::optional<std::vector<uint8_t>> readCheckedFile(const std::string& path, bool exported,
                                                    std::optional<FileIdentity>* identity) {
    DiskFileStore files;
    std::vector<uint8_t> bytes;
    if (isInput(path)) {
        auto in = inputBytes();
        if (!in) return std::nullopt;
        bytes = std::move(*in);
    } else if (!files.readFile(path, bytes)) {
        const FileFailure failure = files.lastFailure();
        const std::string text =
            failure.fault == FileFault::TooLarge ? fromGame(kTooLargeText) : "Unable to open the file.";
        complainAbout(path, withReason(text, failure.reason));
        return std::nullopt;
    }
    std::string fault;
    if (exported) {
        fault = describeFault(checkExportedCharacter(bytes));
    } else {
        fault = describeFault(checkSavedGame(bytes));
    }
    if (!fault.empty()) {
        complainAbout(path, fromGame(fault));
        return std::nullopt;
    }
    if (identity) *identity = isInput(path) ? std::nullopt : files.lastReadIdentity();
    return bytes;
}

void ReadOnceStore::hold(std::string path, std::vector<uint8_t> bytes, std::optional<FileIdentity> identity) {
    held_.emplace(std::move(path), std::move(bytes));
    heldIdentity_ = identity;
}

bool ReadOnceStore::readFile(const std::string& path, std::vector<uint8_t>& out) {
    servedHeld_ = held_ && held_->first == path;
    if (!servedHeld_ && isInput(path)) {
        servedHeld_ = true;
        heldIdentity_.reset();
        out = input().bytes;
        return true;
    }
    if (!servedHeld_) return DiskFileStore::readFile(path, out);
    out = std::move(held_->second);
    held_.reset();
    return true;
}

std::optional<FileIdentity> ReadOnceStore::lastReadIdentity() const {
    return servedHeld_ ? heldIdentity_ : DiskFileStore::lastReadIdentity();
}

bool openDocument(CWHEditDoc& doc, ReadOnceStore& files, const std::string& path) {
    const bool exported = isExportedCharacterPath(path);
    // Refuse a broken layout here, with its reason, before the document
    // splits anything out of it.
    std::optional<FileIdentity> identity;
    auto bytes = readCheckedFile(path, exported, &identity);
    if (!bytes) return false;
    files.hold(path, std::move(*bytes), identity);
    const std::string name = path.substr(path.rfind('/') + 1);
    return exported ? doc.openExportedCharacter(path, name) : doc.openSavedGame(path, name);
}

} // namespace wh::cli
