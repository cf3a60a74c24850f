// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one way this program reads a file: only regular files, opened without
// blocking (a FIFO would wait for a writer for ever), the kind and size
// checked with fstat before anything is allocated, read once into a buffer
// of that size.

#include "files/System.h"

#include <cstdint>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace wh {

enum class ReadFault {
    None,
    CannotOpen, // missing, no permission, a dangling link...
    NotRegular, // folder, FIFO, device, socket
    TooLarge,   // larger than the caller's limit
    ReadFailed, // an error, or the file ended before its size or changed while it was read
};

struct ReadResult {
    ReadFault fault = ReadFault::None;
    int error = 0; // errno of the failing call, 0 when there was none
    bool ok() const { return fault == ReadFault::None; }
};

// The system's reason for a result ("No such file or directory"); empty when ok.
std::string describeRead(const ReadResult& result);

// Reads the whole of path into out (cleared first, left empty on failure).
ReadResult readRegularFile(const std::string& path, uint64_t maxSize, std::vector<uint8_t>& out);

// The same with readCall standing in for read(2), so a test can fail a read
// partway; seen, when given, gets what fstat said of the file before the read.
using ReadCall = std::function<ssize_t(int fd, void* buf, size_t count)>;
ReadResult readRegularFile(const std::string& path, uint64_t maxSize, std::vector<uint8_t>& out,
                           const ReadCall& readCall, sys::FileStatus* seen = nullptr);

enum class Copied {
    Done,
    NotRegular, // a link (followed nowhere), folder, FIFO, socket or device: not opened
    Gone,       // not there (any more)
    Failed,     // why says why; nothing is left at to
};

// A copy of the regular file from as the new file to (which must not exist),
// with from's permission bits, flushed to disk, read in steps through
// readCall. A file written while it is copied fails, as readRegularFile does.
Copied copyRegularFile(const std::string& from, const std::string& to, std::string& why,
                       const ReadCall& readCall = sys::readSome);

// Opens path for reading as above: the descriptor and its size, or -1.
int openRegularFile(const std::string& path, uint64_t maxSize, uint64_t& size, ReadResult& result,
                    sys::FileStatus* seen = nullptr);

} // namespace wh
